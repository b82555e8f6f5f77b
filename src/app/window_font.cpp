/*
 * Builds a font by family name, with a sans-serif hint for the fallback.
 */
#include "app/platform.h"

namespace app {

QFont WindowFont(int pointSize) {
    QFont font(QStringLiteral("Liberation Sans"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace app
