#include "app/polar_window.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/texts.h"

namespace app {

namespace {

QString markLine(const QString& name, const calc::PolarPoint& p) {
    return PolarWindow::tr("%1 : finesse %2 à %3 km/h, chute %4 m/s, Vé %5 °")
        .arg(name, number(p.glideRatio, 3), number(p.speedKmh, 3), number(p.sinkMs, 2),
             number(p.dihedralDeg, 2));
}

QScatterSeries* mark(QChart* chart, const QColor& colour, qreal size) {
    auto* series = new QScatterSeries;
    series->setColor(colour);
    series->setMarkerSize(size);
    chart->addSeries(series);
    return series;
}

void attach(QChart* chart, QValueAxis* x, QValueAxis* y) {
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

// A range with a little room around the values, never empty, widened to round numbers that the
// ticks fall on, 1, 2 or 5 times a power of ten apart (20, 30, 40 km/h rather than 21.9, 36.6, 51.2).
void fit(QAbstractAxis* a, double low, double high) {
    const double room = std::max((high - low) * 0.05, 1e-6);
    low -= room;
    high += room;
    const double rough = (high - low) / 5;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * decade;
    for (double mantissa : {1.0, 2.0, 5.0})
        if (mantissa * decade >= rough) {
            step = mantissa * decade;
            break;
        }
    const double first = std::floor(low / step) * step;
    const double last = std::ceil(high / step) * step;
    auto* values = static_cast<QValueAxis*>(a);
    values->setRange(first, last);
    values->setTickCount(static_cast<int>(std::lround((last - first) / step)) + 1);
    values->setLabelFormat(QStringLiteral("%g"));
}

// Exactly, where QPointF's own comparison allows for rounding.
bool same(QPointF a, QPointF b) { return a.x() == b.x() && a.y() == b.y(); }

// A curve replaced, even by the same points, redraws its whole chart: a lift-slider step moves the
// marks alone.
void replaceIfChanged(QLineSeries* series, const QList<QPointF>& points) {
    const QList<QPointF> shown = series->points();
    if (!std::equal(shown.begin(), shown.end(), points.begin(), points.end(), same)) series->replace(points);
}

// Room for a chart's titles, legend and tick labels in the fonts it has: the vertical axis's title
// runs along the plot's height, which must hold it whole.
QSize chartMinimum(QChart* chart) {
    const QFontMetrics title(chart->titleFont());
    const QFontMetrics legend(chart->legend()->font());
    int legendWidth = 0;
    for (QAbstractSeries* series : chart->series()) legendWidth += legend.horizontalAdvance(series->name()) + 3 * legend.height();
    int width = legendWidth + 40;
    // Title, legend and margins take about two title lines, three legend lines and 60 pixels.
    int height = 2 * title.height() + 3 * legend.height() + 60;
    for (QAbstractAxis* axis : chart->axes()) {
        const QFontMetrics axisTitle(axis->titleFont());
        const QFontMetrics labels(axis->labelsFont());
        if (axis->orientation() == Qt::Vertical)
            height += axisTitle.horizontalAdvance(axis->titleText()) + 2 * labels.height();
        else
            height += 2 * (axisTitle.height() + labels.height());
        width = std::max(width, axisTitle.horizontalAdvance(axis->titleText()) + 12 * labels.averageCharWidth() + 60);
    }
    return {width, height};
}

}  // namespace

QString PolarMarksText(const calc::Polar& polar) {
    QStringList lines;
    if (polar.current) lines << markLine(PolarWindow::tr("Curseur"), polar.points[*polar.current]);
    if (polar.bestGlide) lines << markLine(PolarWindow::tr("Finesse max"), polar.points[*polar.bestGlide]);
    if (polar.minSink) lines << markLine(PolarWindow::tr("Chute mini"), polar.points[*polar.minSink]);
    return lines.join(QLatin1Char('\n'));
}

QString PolarSkippedText(const calc::Polar& polar) {
    if (polar.skipped == 0) return {};
    QStringList reasons;
    for (const std::string& reason : polar.skipReasons) reasons << QString::fromStdString(reason);
    return PolarWindow::tr("%n position(s) du curseur laissée(s) de côté : %1", nullptr, polar.skipped)
        .arg(reasons.join(QStringLiteral(" ; ")));
}

PolarWindow::PolarWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FPolaire"));
    // Escape closes it, as it does a dialog: without a window manager there is no other way out.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);
    resize(640, 720);
    // The charts follow the theme: white plots in a dark desktop glare, and the other way round.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
    auto markColour = [dark](QColor colour) { return dark ? colour.lighter(180) : colour; };

    sinkChart_ = new QChart;
    sinkChart_->setTheme(theme);
    sink_ = new QLineSeries;
    sinkChart_->addSeries(sink_);
    current_ = mark(sinkChart_, markColour(Qt::blue), 11);
    bestGlide_ = mark(sinkChart_, markColour(Qt::darkGreen), 11);
    minSink_ = mark(sinkChart_, QColor(230, 120, 0), 11);
    auto* sinkAxis = new QValueAxis;
    sinkAxis->setReverse(true);  // falling downwards, as polars are drawn
    attach(sinkChart_, new QValueAxis, sinkAxis);

    dihedralChart_ = new QChart;
    dihedralChart_->setTheme(theme);
    dihedral_ = new QLineSeries;
    dihedralChart_->addSeries(dihedral_);
    currentDihedral_ = mark(dihedralChart_, markColour(Qt::blue), 11);
    attach(dihedralChart_, new QValueAxis, new QValueAxis);

    auto* layout = new QVBoxLayout(this);
    for (QChart* chart : {sinkChart_, dihedralChart_}) {
        auto* view = new QChartView(chart, this);
        view->setRenderHint(QPainter::Antialiasing);
        layout->addWidget(view, 1);
    }
    showTexts();

    marks_ = new QLabel(this);
    marks_->setObjectName(QStringLiteral("LMarques"));
    skipped_ = new QLabel(this);
    skipped_->setObjectName(QStringLiteral("LLaisses"));
    skipped_->setWordWrap(true);
    QPalette red = skipped_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    skipped_->setPalette(red);
    layout->addWidget(marks_);
    layout->addWidget(skipped_);
}

void PolarWindow::showTexts() {
    setWindowTitle(tr("Polaire des vitesses"));
    sinkChart_->setTitle(tr("Taux de chute selon la vitesse"));
    sink_->setName(tr("Chute [m/s]"));
    for (QScatterSeries* mark : {current_, currentDihedral_}) mark->setName(tr("Curseur"));
    bestGlide_->setName(tr("Finesse max"));
    minSink_->setName(tr("Chute mini"));
    sinkChart_->axes(Qt::Vertical).constFirst()->setTitleText(tr("Taux de chute [m/s]"));
    for (QChart* chart : {sinkChart_, dihedralChart_})
        chart->axes(Qt::Horizontal).constFirst()->setTitleText(tr("Vitesse [km/h]"));
    dihedralChart_->setTitle(tr("Vé longitudinal selon la vitesse"));
    dihedral_->setName(tr("Vé longitudinal [°]"));
    dihedralChart_->axes(Qt::Vertical).constFirst()->setTitleText(tr("Vé longitudinal [°]"));

    // No smaller than its charts can be read at, in whatever font the desktop gives them.
    const QSize sink = chartMinimum(sinkChart_), dihedral = chartMinimum(dihedralChart_);
    QSize least(std::max(sink.width(), dihedral.width()),
                sink.height() + dihedral.height() + 5 * fontMetrics().height());
    if (const QScreen* shown = screen()) least = least.boundedTo(shown->availableSize());
    setMinimumSize(least);
}

void PolarWindow::changeEvent(QEvent* event) {
    // The marks and the positions left out come with the next polar, which the main window sends.
    if (event->type() == QEvent::LanguageChange) showTexts();
    QWidget::changeEvent(event);
}

void PolarWindow::showPolar(const calc::Polar& polar) {
    QList<QPointF> sink;
    QList<QPointF> dihedral;
    for (const calc::PolarPoint& p : polar.points) {
        sink << QPointF(p.speedKmh, p.sinkMs);
        dihedral << QPointF(p.speedKmh, p.dihedralDeg);
    }
    replaceIfChanged(sink_, sink);
    replaceIfChanged(dihedral_, dihedral);
    auto markAt = [&polar](QScatterSeries* series, const std::optional<std::size_t>& index, bool onSink) {
        series->clear();
        if (!index) return;
        const calc::PolarPoint& p = polar.points[*index];
        series->append(p.speedKmh, onSink ? p.sinkMs : p.dihedralDeg);
    };
    markAt(current_, polar.current, true);
    markAt(bestGlide_, polar.bestGlide, true);
    markAt(minSink_, polar.minSink, true);
    markAt(currentDihedral_, polar.current, false);

    if (!polar.points.empty()) {
        auto [slow, fast] = std::minmax_element(
            sink.begin(), sink.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        auto [least, most] = std::minmax_element(
            sink.begin(), sink.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        auto [low, high] =
            std::minmax_element(dihedral.begin(), dihedral.end(),
                                [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        // Refitting an axis lays its labels out again, the costliest part of a redraw by far: only
        // when the extent of its values changed (a lift-slider step moves the marks alone).
        const auto refit = [](QAbstractAxis* a, double from, double to) {
            const QPointF extent(from, to);
            if (const QVariant was = a->property("extent"); was.isValid() && same(was.toPointF(), extent)) return;
            a->setProperty("extent", extent);
            fit(a, from, to);
        };
        for (QChart* chart : {sinkChart_, dihedralChart_})
            refit(chart->axes(Qt::Horizontal).constFirst(), slow->x(), fast->x());
        refit(sinkChart_->axes(Qt::Vertical).constFirst(), least->y(), most->y());
        refit(dihedralChart_->axes(Qt::Vertical).constFirst(), low->y(), high->y());
    }
    marks_->setText(PolarMarksText(polar));
    skipped_->setText(PolarSkippedText(polar));
}

void PolarWindow::present() {
    show();
    raise();
    activateWindow();
}

}  // namespace app

app::PolarView* tarvik_new_polar_view(QWidget* parent) {
    return new app::PolarWindow(parent);
}
