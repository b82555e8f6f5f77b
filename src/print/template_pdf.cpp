#include "print/template_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSaveFile>

#include "aero/error.h"
#include "model/text_file.h"

namespace print {

namespace {

QPointF device(view::MmPoint p) { return {DeviceUnits(p.x), DeviceUnits(p.y)}; }

QPen penFor(view::Stroke stroke) {
    QColor colour = Qt::black;
    double widthMm = 0.3;
    switch (stroke) {
        case view::Stroke::Outline:
        case view::Stroke::ScaleBar:
            break;
        case view::Stroke::Cg:
            colour = Qt::blue;
            break;
        case view::Stroke::NeutralPoint:
            colour = Qt::red;
            widthMm = 0.25;
            break;
        case view::Stroke::Cross:
            widthMm = 0.2;
            break;
    }
    // Flat ends: a line ends where its points say, so the scale bar measures its 100 mm and no more.
    QPen pen(colour, DeviceUnits(widthMm), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // In pen widths: 3 mm dashes and 0.5 mm dots, as the screen's dash-dot line but readable on paper.
    if (stroke == view::Stroke::NeutralPoint) pen.setDashPattern({12, 6, 2, 6});
    return pen;
}

QFont fontOf(double heightMm) {
    QFont font;
    // Points are 1/72 inch on the writer's own resolution, so the size holds on paper.
    font.setPointSizeF(heightMm / 25.4 * 72);
    return font;
}

template <class ToPaper>
void drawLines(QPainter& painter, const std::vector<view::MmLine>& lines, ToPaper toPaper) {
    for (const view::MmLine& line : lines) {
        QPolygonF points;
        for (const view::MmPoint& p : line.points) points << device(toPaper(p));
        painter.setPen(penFor(line.stroke));
        painter.drawPolyline(points);
    }
}

template <class ToPaper>
void drawTexts(QPainter& painter, const std::vector<view::MmText>& texts, ToPaper toPaper) {
    painter.setPen(QPen(Qt::black));
    for (const view::MmText& text : texts) {
        painter.setFont(fontOf(text.heightMm));
        painter.drawText(device(toPaper(text.at)), QString::fromStdString(text.text));
    }
}

void drawPage(QPainter& painter, const view::Template& t, const view::TemplatePage& page) {
    painter.save();
    const view::MmPoint corner{view::PageMarginMm, view::PageMarginMm};
    painter.setClipRect(QRectF(device(corner), device({view::WindowWidthMm, view::WindowHeightMm})));
    const auto onPaper = [&page](view::MmPoint p) { return view::OnPaper(page, p); };
    drawLines(painter, t.lines, onPaper);
    drawTexts(painter, t.texts, onPaper);
    painter.restore();

    const auto asIs = [](view::MmPoint p) { return p; };
    drawLines(painter, page.lines, asIs);
    drawTexts(painter, page.texts, asIs);
}

// The whole document into the device; false when the writer or the painter fails.
bool writePdf(QIODevice& device, const view::Template& t) {
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Tarvik"));
    writer.setTitle(QStringLiteral("Gabarit 1:1"));
    writer.setResolution(PdfResolution);
    // No margins of the writer's own: the template keeps its margin inside the page.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    for (std::size_t i = 0; i < t.pages.size(); ++i) {
        if (i > 0) writer.newPage();
        drawPage(painter, t, t.pages[i]);
    }
    return painter.end();
}

}  // namespace

void WriteTemplatePdf(const std::filesystem::path& path, const view::Template& t) {
    const auto fail = [&path] { return aero::Error(words::Id::FileUnwritable, {path.string()}); };
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) throw fail();
    if (!writePdf(file, t)) throw fail();
    // Qt 6.4's commit() does not look at whether flushing its last buffered bytes failed (a full
    // disk): it would replace the old file by a cut one. Flushed and checked here first.
    if (!file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        file.cancelWriting();
        throw fail();
    }
}

std::string TemplatePdf(const view::Template& t) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writePdf(buffer, t)) throw aero::Error(words::Id::FileUnwritable, {"PDF"});
    return buffer.data().toStdString();
}

}  // namespace print
