#pragma once
// The program's own pictures, drawn in code so they stay sharp and need no resource files.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "words/words.h"

namespace app {

// Image1: how one half of a wing or tailplane is measured, and the distance BA-BA. 500 x 417 at
// device pixel ratio 1; `ratio` times as many pixels each way for a dense screen. Texts in the
// application's font and in the language installed.
QImage MeasuringPicture(qreal ratio = 1);
// The same picture as drawn when the program was built, in each language, at ratio 1 or, for any
// denser screen, 2; the file it was drawn into.
QPixmap MeasuringPixmap(qreal ratio, words::Language language = words::Language::French);
QString MeasuringFileName(qreal ratio, words::Language language);
// The window's icon: a balance beam with a weight on each arm. 32 x 32.
QIcon BalanceIcon();
// The about box's picture: a glider outline in red. 32 x 32.
QPixmap GliderIcon();

}  // namespace app
