/*
 * Keeps a ballast form in step with data supplied by its owner. The constructor builds the
 * widgets, then refresh() asks the context function for the current mass and target, runs the
 * calculation on the typed texts and writes the wording into the labels. The same refresh() runs
 * after each edit, on a language change and before the dialog is presented. Fixed texts are
 * registered for translation through keep() and rowTitle().
 */
#include "app/ballast_dialog.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/texts.h"
#include "app/translated.h"
#include "calc/ballast.h"
#include "session/tool_texts.h"

namespace app {

namespace {

// The class name is the context under which lupdate files the QT_TR_NOOP texts of the member
// functions; with a different one the lookup would miss them.
void keep(QObject* object, Shown kind, const char* source) {
    Translate(object, kind, BallastDialog::staticMetaObject.className(), source);
}

QLabel* rowTitle(QWidget* parent, const char* source) {
    return TranslatedLabel(parent, BallastDialog::staticMetaObject.className(), source);
}

}  // namespace

// The context function is first called before this constructor returns, through refresh(), so
// whatever it reads has to be ready by then.
BallastDialog::BallastDialog(std::function<Context()> context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("FLest"));
    keep(this, Shown::Title, QT_TR_NOOP("Lest"));
    setModal(false);

    measured_ = new QLineEdit(this);
    measured_->setObjectName(QStringLiteral("E_CdGMesure"));
    keep(measured_, Shown::ToolTip,
         QT_TR_NOOP(
             "Le C.G. trouvé en posant le planeur sur deux doigts, en mm derrière le B.A. à l'emplanture"));
    place_ = new QLineEdit(this);
    place_->setObjectName(QStringLiteral("E_PlaceLest"));
    keep(place_, Shown::ToolTip,
         QT_TR_NOOP("Où le lest sera fixé, en mm derrière le B.A. à l'emplanture ; négatif devant (le nez)"));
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
    form->addRow(rowTitle(this, QT_TR_NOOP("C.G. mesuré [mm] :")), measured_);
    form->addRow(rowTitle(this, QT_TR_NOOP("Position du lest [mm] :")), place_);
    massTitle_ = new QLabel(this);
    targetTitle_ = new QLabel(this);
    form->addRow(massTitle_, mass_);
    form->addRow(targetTitle_, target_);
    auto* close = new QPushButton(this);
    keep(close, Shown::Text, QT_TR_NOOP("Fermer"));
    // Hides the dialog rather than destroying it, so both typed values are still there at the next
    // present().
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
    const Context c = context_();
    // Worded as the page words them.
    const words::Language language = InstalledLanguage();
    // Read by position: the mass line has to come first and the target line second.
    const std::vector<session::ToolLine> inputs = session::BallastInputLines(c.massText, c.targetMm, language, {});
    massTitle_->setText(qt(inputs[0].label));
    mass_->setText(qt(inputs[0].value));
    targetTitle_->setText(qt(inputs[1].label));
    target_->setText(qt(inputs[1].value));
    const calc::Ballast b =
        calc::ComputeBallast(str(measured_->text()), str(place_->text()), c.massText, c.targetMm, language);
    result_->setText(qt(session::BallastResultText(b, language, {})));
    warning_->setText(QString::fromStdString(b.warning));
    warning_->setVisible(!b.warning.empty());
}

// Retranslate() deals with the registered texts and refresh() rewords the computed ones;
// GrowToTexts() follows because the texts are final only then.
void BallastDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate(this);
        refresh();
        GrowToTexts(this);
    }
    QDialog::changeEvent(event);
}

// Refreshes first, since the context may have changed while the dialog was hidden. show() does
// nothing for a dialog already visible, so raise() and activateWindow() bring it forward.
void BallastDialog::present() {
    refresh();
    show();
    raise();
    activateWindow();
}

}  // namespace app
