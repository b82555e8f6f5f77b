#pragma once
// Qt 6.4's text control reads the first format of the clipboard's data without looking whether it has
// any: pasting into a text box while the clipboard holds nothing crashes the program. The guard drops
// every paste, middle-click insertion and drop whose data holds no text before a text widget sees it;
// such an insertion would add nothing anyway.

class QMimeData;

namespace app {

// Installs the guard on the application, once; later calls do nothing.
void GuardTextPasting();

// Whether `data` may be inserted into one of our text widgets: it holds text.
bool HoldsText(const QMimeData* data);

}  // namespace app
