#pragma once
// "Lest...": the lead that brings the CG measured on the real glider to the CG of the last
// computation. Live: every change of its fields, of the mass or of the computation updates it.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace app {

class BallastDialog final : public QDialog {
    Q_OBJECT

public:
    // What the main window knows: the mass text, and the CG of the last computation if any.
    struct Context {
        std::string massText;
        std::optional<double> targetMm;
    };

    BallastDialog(std::function<Context()> context, QWidget* parent);

    void refresh();
    void present();

protected:
    // A new language: every text again in it.
    void changeEvent(QEvent* event) override;

private:
    std::function<Context()> context_;
    QLineEdit* measured_;
    QLineEdit* place_;
    QLabel* massTitle_;
    QLabel* mass_;
    QLabel* targetTitle_;
    QLabel* target_;
    QLabel* result_;
    QLabel* warning_;
};

}  // namespace app
