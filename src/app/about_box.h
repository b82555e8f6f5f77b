#pragma once
// FAboutTarvik: title, references and credits. Created once, hidden, at start-up; shown without
// blocking the main window, and found again as it was left.

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace app {

class AboutBox final : public QDialog {
    Q_OBJECT

public:
    AboutBox(const QString& title, QWidget* parent);

    // Shows the box, or brings it to the front when it is already shown.
    void present();

protected:
    void showEvent(QShowEvent* event) override;
    // A new language: every text again in it.
    void changeEvent(QEvent* event) override;

private:
    QString title_;
    QLabel* productName_;
    bool placed_ = false;
};

}  // namespace app
