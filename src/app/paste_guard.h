#pragma once
// Qt 6.4's text control reads the first format of the clipboard's data without looking whether it has
// any: pasting into a text box while the clipboard holds nothing crashes the program. The guard drops
// every paste, middle-click insertion and drop whose data holds no text before a text widget sees it;
// such an insertion would add nothing anyway.
//
// It also keeps a one-line field on one line: text pasted (keys, middle click, context menu) or dropped
// into a line edit has its line breaks and tabs turned to spaces, as the field shows them. Kept, a
// break would split the report's first line and make Save refuse the model.

class QMimeData;
class QString;

namespace app {

// Installs the guard on the application, once; later calls do nothing.
void GuardTextPasting();

// Whether `data` may be inserted into one of our text widgets: it holds text.
bool HoldsText(const QMimeData* data);

// The text with each line break (CR LF, CR, LF, vertical tab, form feed, NEL, line and paragraph
// separators) and each tab turned to one space.
QString OneLine(const QString& text);

}  // namespace app
