#pragma once
// "Polaire des vitesses": how the glider flies over the whole trim range. Sink rate and longitudinal
// dihedral against speed, with the slider's own position, the best glide and the minimum sink marked.
// A window of its own that does not block the main one; the main window hands it every new polar.

#include <QWidget>

#include "app/polar_view.h"
#include "calc/polar.h"

class QLabel;
class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace app {

class PolarWindow final : public QWidget, public PolarView {
    Q_OBJECT

public:
    explicit PolarWindow(QWidget* parent);

    QWidget* widget() override { return this; }
    void showPolar(const calc::Polar& polar) override;
    void present() override;

protected:
    // A new language: its titles and names again in it.
    void changeEvent(QEvent* event) override;

private:
    void showTexts();

    QChart* sinkChart_;
    QChart* dihedralChart_;
    QLineSeries* sink_;
    QLineSeries* dihedral_;
    QScatterSeries* current_;
    QScatterSeries* bestGlide_;
    QScatterSeries* minSink_;
    QScatterSeries* currentDihedral_;
    QLabel* marks_;
    QLabel* skipped_;
};

// The texts under the charts, one line a mark: "Finesse max : 16.2 à 31.5 km/h, Vé 1.1 °".
QString PolarMarksText(const calc::Polar& polar);
// Empty when every position gave a result.
QString PolarSkippedText(const calc::Polar& polar);

}  // namespace app
