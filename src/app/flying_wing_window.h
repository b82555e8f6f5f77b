#pragma once
// "Aile volante…": the neutral point, the CG and the washout of a tailless wing, from the wing panels
// of the last full update. A window of its own that does not block the main one and follows every
// recompute. The airfoils and the design lift coefficient follow the main window (its current
// airfoil, its lift slider) until the user picks or types his own here.

#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "model/panels.h"
#include "model/profile.h"
#include "words/words.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace app {

class FlyingWingWindow final : public QWidget {
    Q_OBJECT

public:
    // What the main window knows.
    struct Context {
        model::PanelTable wing;
        model::ProfileRecord currentAirfoil;
        int liftSliderPosition = 0;  // the airfoil lift coefficient x 100
    };

    FlyingWingWindow(std::vector<model::ProfileRecord> catalogue, std::function<Context()> context,
                     QWidget* parent);

    void refresh();
    // Shows the window, or brings it to the front.
    void present();

protected:
    // A new language: every text again in it.
    void changeEvent(QEvent* event) override;

private:
    void showInputTitles();
    void choose(QComboBox* box, bool& chosen, const model::ProfileRecord& airfoil);
    model::ProfileRecord airfoilOf(const QComboBox* box) const;

    std::vector<model::ProfileRecord> airfoils_;  // item k of both lists
    std::function<Context()> context_;
    bool rootChosen_ = false;
    bool tipChosen_ = false;
    QComboBox* root_;
    QComboBox* tip_;
    QLineEdit* margin_;
    QLineEdit* lift_;
    QLabel* message_;
    QLabel* image_;
    std::vector<std::pair<QLabel*, const words::Both*>> inputTitles_;  // each in the language shown
    std::vector<std::pair<QLabel*, QLabel*>> lines_;                  // title and value of each result
};

}  // namespace app
