/*
 * Shows how much ballast to add, recomputed in full at each refresh. The window keeps no copy of
 * the glider's data: it asks the context function for mass and target each time, reads its own two
 * fields, and gives all four to calc::ComputeBallast. Typing triggers refresh() by itself, but a
 * change outside the dialog shows only when the owner calls refresh() or present().
 */
#include "app/ballast_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/texts.h"
#include "calc/ballast.h"

namespace app {

// The context function is called before the constructor returns, through refresh(), so it must be
// set and what it reads must already be usable.
BallastDialog::BallastDialog(std::function<Context()> context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("FLest"));
    setWindowTitle(QStringLiteral("Lest"));
    // Not modal, so the main window can still be used while the ballast is displayed.
    setModal(false);

    measured_ = new QLineEdit(this);
    measured_->setObjectName(QStringLiteral("E_CdGMesure"));
    measured_->setToolTip(QStringLiteral(
        "Le C.G. trouvé en posant le planeur sur deux doigts, en mm derrière le B.A. à l'emplanture"));
    place_ = new QLineEdit(this);
    place_->setObjectName(QStringLiteral("E_PlaceLest"));
    place_->setToolTip(QStringLiteral(
        "Où le lest sera fixé, en mm derrière le B.A. à l'emplanture ; négatif devant (le nez)"));
    mass_ = new QLabel(this);
    mass_->setObjectName(QStringLiteral("LMasse"));
    target_ = new QLabel(this);
    target_->setObjectName(QStringLiteral("LCdGVise"));
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("LLest"));
    result_->setWordWrap(true);
    result_->setMinimumWidth(320);
    QFont bold = result_->font();
    bold.setBold(true);
    result_->setFont(bold);

    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("LAvertissement"));
    warning_->setWordWrap(true);
    QPalette red = warning_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warning_->setPalette(red);
    warning_->hide();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("C.G. mesuré [mm] :"), measured_);
    form->addRow(QStringLiteral("Position du lest [mm] :"), place_);
    form->addRow(QStringLiteral("Masse du planeur :"), mass_);
    form->addRow(QStringLiteral("C.G. visé :"), target_);
    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    // Hiding keeps the dialog and its typed values for the next present().
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(result_);
    layout->addWidget(warning_);
    layout->addWidget(close, 0, Qt::AlignRight);

    for (QLineEdit* field : {measured_, place_})
        connect(field, &QLineEdit::textChanged, this, &BallastDialog::refresh);
    refresh();
}

void BallastDialog::refresh() {
    // Taken once, so that the labels and the computation use the same mass and target.
    const Context c = context_();
    mass_->setText(QString::fromStdString(c.massText) + QStringLiteral(" g"));
    target_->setText(c.targetMm ? number(*c.targetMm, 3) + QStringLiteral(" mm derrière le B.A.")
                                : QStringLiteral("-"));
    const calc::Ballast b = calc::ComputeBallast(measured_->text().toStdString(),
                                                 place_->text().toStdString(), c.massText, c.targetMm);
    // `totalMass` is read on the strength of `grams` alone, so ComputeBallast must set them
    // together. Without grams, its message takes the place of the result.
    if (b.grams)
        result_->setText(QStringLiteral("Lest : %1 g   Masse totale : %2 g")
                             .arg(number(*b.grams, 3), number(*b.totalMass, 4)));
    else
        result_->setText(QString::fromStdString(b.message));
    // The warning is handled apart from the result and can accompany a computed ballast. An empty
    // one hides the label.
    warning_->setText(QString::fromStdString(b.warning));
    warning_->setVisible(!b.warning.empty());
}

// Refreshes first, since mass or target may have changed while the dialog was hidden. raise() and
// activateWindow() matter when it is already open behind another window.
void BallastDialog::present() {
    refresh();
    show();
    raise();
    activateWindow();
}

}  // namespace app
