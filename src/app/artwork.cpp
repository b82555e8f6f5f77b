#include "app/artwork.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QResource>
#include <algorithm>

namespace app {

namespace {

// The size in logical pixels, for both the drawing and the stored pixels. The drawing's
// coordinates are written for it, and the stored data is checked against it.
constexpr QSize MeasuringSize(500, 417);

// The picture's texts, in the language installed where it is drawn.
QString said(const char* text) { return QCoreApplication::translate("app::Artwork", text); }

// A measure line with an arrow head at each end and its text beside it.
void measure(QPainter& p, QPoint from, QPoint to, const QString& text, QPoint textAt) {
    p.drawLine(from, to);
    const QLineF line(from, to);
    // QLineF angles are in degrees, counter-clockwise. The head at `to` points along the line and
    // the one at `from` the opposite way. For a line drawn left to right the angle is 0, so the
    // wings at `to` leave at 155 and 205 degrees, back towards the left.
    for (const auto& [tip, angle] :
         {std::pair{QPointF(from), line.angle() + 180.0}, std::pair{QPointF(to), line.angle()}}) {
        // fromPolar gives a line starting at the origin, 7 long, which is then moved to the tip.
        QLineF wing1 = QLineF::fromPolar(7, angle + 180 - 25).translated(tip);
        QLineF wing2 = QLineF::fromPolar(7, angle + 180 + 25).translated(tip);
        p.drawLine(wing1);
        p.drawLine(wing2);
    }
    p.drawText(textAt, text);
}

}  // namespace

QImage MeasuringPicture(qreal ratio) {
    QImage image(MeasuringSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);

    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(14);
    p.setFont(bold);
    p.drawText(QRect(0, 6, 500, 20), Qt::AlignHCenter,
               said(QT_TRANSLATE_NOOP("app::Artwork", "Une demi-aile (ou un demi-stab), vue de dessus")));
    p.setFont(font);

    // Leading-edge line of the root, from which every sweep is measured.
    const int le = 70;
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(40, le, 470, le);
    p.drawText(300, le - 6, said(QT_TRANSLATE_NOOP("app::Artwork", "ligne du B.A. à l'emplanture")));

    // Three panels: span x, leading edge and trailing edge y at each end.
    struct Station {
        int x, leading, trailing;
    };
    const Station stations[] = {
        {40, le, le + 120}, {200, le + 10, le + 110}, {330, le + 30, le + 100}, {440, le + 60, le + 100}};
    QPolygon outline;
    for (const Station& s : stations) outline << QPoint(s.x, s.leading);
    for (int i = 3; i >= 0; --i) outline << QPoint(stations[i].x, stations[i].trailing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawPolygon(outline);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 1; i < 3; ++i)
        p.drawLine(stations[i].x, stations[i].leading, stations[i].x, stations[i].trailing);
    for (int i = 0; i < 3; ++i) {
        const int x = (stations[i].x + stations[i + 1].x) / 2 - 4;
        p.drawText(x, le + 60, QString::number(i + 1));
    }

    p.setPen(QPen(Qt::darkBlue, 1));
    measure(p, {40, le - 22}, {200, le - 22}, said(QT_TRANSLATE_NOOP("app::Artwork", "Long. 1")),
            {95, le - 28});
    measure(p, {200, le - 22}, {330, le - 22}, said(QT_TRANSLATE_NOOP("app::Artwork", "Long. 2")),
            {240, le - 28});
    measure(p, {28, le}, {28, le + 120}, said(QT_TRANSLATE_NOOP("app::Artwork", "Corde E")), {2, le + 138});
    measure(p, {212, le + 10}, {212, le + 110},
            said(QT_TRANSLATE_NOOP("app::Artwork", "Corde S 1 = Corde E 2")), {150, le + 128});
    p.setPen(QPen(Qt::darkRed, 1));
    measure(p, {452, le}, {452, le + 60}, said(QT_TRANSLATE_NOOP("app::Artwork", "Flèche 3")),
            {400, le + 50});
    measure(p, {342, le}, {342, le + 30}, said(QT_TRANSLATE_NOOP("app::Artwork", "Flèche 2")),
            {280, le + 22});

    p.setPen(Qt::black);
    p.drawText(
        QRect(165, 226, 330, 190), Qt::TextWordWrap,
        said(QT_TRANSLATE_NOOP("app::Artwork",
                               "Toutes les mesures en mm, nombres entiers.\n"
                               "5 panneaux au plus, numérotés de l'emplanture (à gauche) vers le bout.\n"
                               "Long. : longueur du panneau le long de l'envergure.\n"
                               "Corde E / Corde S : corde à l'entrée / à la sortie du panneau ; la "
                               "Corde S d'un panneau est la Corde E du suivant.\n"
                               "Flèche : recul du B.A. en bout de panneau, toujours mesuré depuis la "
                               "ligne du B.A. à l'emplanture.\n"
                               "Distance BA-BA : du B.A. de l'aile au B.A. du stab, à l'emplanture.")));

    // The distance BA-BA, on the root chords of wing and tailplane.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawRect(60, 240, 70, 40);  // wing root
    p.drawRect(75, 360, 40, 22);  // tail root
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(95, 280, 95, 360);  // fuselage
    p.setPen(QPen(Qt::darkGreen, 1));
    measure(p, {40, 240}, {40, 360}, said(QT_TRANSLATE_NOOP("app::Artwork", "Distance BA-BA")), {6, 400});
    // Clear of the notes on its right, whatever the word's length.
    const QString wing = said(QT_TRANSLATE_NOOP("app::Artwork", "aile"));
    p.drawText(std::min(140, 161 - p.fontMetrics().horizontalAdvance(wing)), 262, wing);
    p.drawText(122, 375, said(QT_TRANSLATE_NOOP("app::Artwork", "stab")));
    return image;
}

QString MeasuringFileName(qreal ratio, words::Language language) {
    return QStringLiteral("measuring%1%2.rgb32")
        .arg(language == words::Language::French ? QString() : QStringLiteral("-en"),
             ratio > 1 ? QStringLiteral("@2x") : QString());
}

QPixmap MeasuringPixmap(qreal ratio, words::Language language) {
    // Drawn at build time: drawing it here would cost the start-up as much as all the other
    // controls' texts together.
    const int drawnAt = ratio > 1 ? 2 : 1;
    const QResource resource(QStringLiteral(":/artwork/") + MeasuringFileName(drawnAt, language));
    const QSize size = MeasuringSize * drawnAt;
    const QByteArray pixels = resource.uncompressedData();
    if (pixels.size() != qsizetype(size.width()) * size.height() * 4) return {};
    QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size.width(), size.height(),
                 QImage::Format_RGB32);
    // Stored uncompressed, the pixels lie in the program file as long as it runs, and the pixmap
    // shows them from there; decompressed, they last only as long as `pixels`.
    if (resource.compressionAlgorithm() != QResource::NoCompression) image = image.copy();
    image.setDevicePixelRatio(drawnAt);
    return QPixmap::fromImage(std::move(image));
}

QIcon BalanceIcon() {
    QPixmap pixmap(32, 32);
    // New pixmaps start with undefined content; the transparent fill lets the background show
    // around the shapes.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(3, 10, 29, 10);  // beam
    p.setBrush(Qt::darkGray);
    p.drawPolygon(QPolygon({QPoint(16, 11), QPoint(10, 29), QPoint(22, 29)}));  // fulcrum
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::blue);
    p.drawRect(3, 4, 6, 6);  // weights
    p.setBrush(Qt::red);
    p.drawRect(23, 4, 6, 6);
    return QIcon(pixmap);
}

QPixmap GliderIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(16, 2, 16, 30);                                                                  // fuselage
    // The wing and tail are thin trapezoids, symmetrical about the fuselage at x = 16. The brush
    // is left unset, so only their outlines are drawn.
    p.drawPolygon(QPolygon({QPoint(1, 12), QPoint(31, 12), QPoint(30, 15), QPoint(2, 15)}));    // wing
    p.drawPolygon(QPolygon({QPoint(10, 27), QPoint(22, 27), QPoint(21, 29), QPoint(11, 29)}));  // tail
    return pixmap;
}

}  // namespace app
