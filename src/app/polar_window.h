#pragma once
// "Polaire des vitesses": how the glider flies over the whole trim range. Sink rate and longitudinal
// dihedral against speed, with the slider's own position, the best glide and the minimum sink marked.
// A window of its own that does not block the main one; the main window hands it every new polar.

#include <QWidget>
#include <memory>
#include <optional>

#include "app/polar_view.h"
#include "calc/polar.h"

class QLabel;
class QChart;
class QGraphicsEllipseItem;
class QGraphicsRectItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace app {

class LinesBox;

// A mark over a chart's curve. Qt Charts repaints a scatter series' whole plot, and makes its
// markers anew, whenever its points change: at every slider step. So the mark's series stays empty,
// for its legend entry, and an item drawn as the series would draw the point repaints only where
// the mark was and where it goes.
class PolarMark {
public:
    PolarMark(QChart* chart, QGraphicsRectItem* plot, const QColor& colour);
    // Its legend entry's.
    void setName(const QString& name);
    // In the axes' units; none hides the mark.
    void show(const std::optional<QPointF>& value);
    const std::optional<QPointF>& value() const { return value_; }
    // Again, after the axes or the plot area moved.
    void place();

private:
    QChart* chart_;
    QScatterSeries* series_;
    QGraphicsEllipseItem* item_;
    std::optional<QPointF> value_;
};

class PolarWindow final : public QWidget, public PolarView {
    Q_OBJECT

public:
    explicit PolarWindow(QWidget* parent);
    ~PolarWindow() override;

    QWidget* widget() override { return this; }
    void showPolar(const calc::Polar& polar) override;
    void present() override;
    // The slider's own marks, on the sink chart and on the dihedral chart.
    const PolarMark& markOfTheSlider(bool onSink) const { return onSink ? *current_ : *currentDihedral_; }

signals:
    // Each polar shown, once its charts and texts are updated.
    void polarShown();

protected:
    // A new language: its titles and names again in it.
    void changeEvent(QEvent* event) override;

private:
    void showTexts();

    QChart* sinkChart_;
    QChart* dihedralChart_;
    QLineSeries* sink_;
    QLineSeries* dihedral_;
    std::unique_ptr<PolarMark> current_;
    std::unique_ptr<PolarMark> bestGlide_;
    std::unique_ptr<PolarMark> minSink_;
    std::unique_ptr<PolarMark> currentDihedral_;
    LinesBox* marks_;  // the label "LMarques"
    QLabel* skipped_;
};

// The texts under the charts, one line a mark: "Finesse max : 16.2 à 31.5 km/h, Vé 1.1 °".
QString PolarMarksText(const calc::Polar& polar);
// Empty when every position gave a result.
QString PolarSkippedText(const calc::Polar& polar);

}  // namespace app
