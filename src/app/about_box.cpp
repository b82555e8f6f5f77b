/*
 * Builds one small fixed-size dialog in the constructor, then only shows and hides it. The fixed
 * texts go through keep(), so that changeEvent() can have them set again when the language
 * changes; the title is kept apart in title_ and written into its label at every show. present()
 * is the way in, and placed_ limits the centring to the first call, so that a box the user has
 * moved stays where it was put.
 */
#include "app/about_box.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>

#include "app/artwork.h"
#include "app/platform.h"
#include "app/translated.h"

namespace app {

namespace {

// The class name serves as the translation context: QT_TR_NOOP leaves its text unchanged and only
// marks it for extraction, under the class whose code contains it. A source passed here without
// that macro would not be collected for translation.
void keep(QObject* object, Shown kind, const char* source) {
    Translate(object, kind, AboutBox::staticMetaObject.className(), source);
}

}  // namespace

AboutBox::AboutBox(const QString& title, QWidget* parent) : QDialog(parent), title_(title) {
    setObjectName(QStringLiteral("FAboutTarvik"));
    keep(this, Shown::Title, QT_TR_NOOP("A propos"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(298, 213);
    setModal(false);
    setFont(WindowFont());  // a window of its own: the main window's font does not reach it

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(8, 8, 281, 161);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(8, 8, 32, 32);
    icon->setPixmap(GliderIcon());

    // A placeholder: showEvent() replaces it with title_ before the label is seen.
    productName_ = new QLabel(QStringLiteral("Nom du produit"), panel);
    productName_->setObjectName(QStringLiteral("ProductName"));
    QFont bold = productName_->font();
    bold.setBold(true);
    bold.setPointSize(12);
    productName_->setFont(bold);
    productName_->move(88, 16);
    productName_->setMinimumWidth(180);

    auto* memo = new QPlainTextEdit(panel);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(8, 48, 265, 81);
    QFont memoFont = memo->font();
    memoFont.setPointSize(10);
    memo->setFont(memoFont);
    // Four short lines, each whole on one line of the memo at 10 pt.
    keep(memo, Shown::Text,
         QT_TR_NOOP("Références:\n"
                    "Géométrie : Thalès, Pythagore\n"
                    "Aérodynamique : Model Aircraft\n"
                    "Aerodynamics, de Martin Simons"));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A plain text edit otherwise takes Tab as a character; here Tab leaves the memo, for OK in
    // the order set below.
    memo->setTabChangesFocus(true);
    // The plain-text layout aligns by the document's option, not by block formats.
    QTextOption centred = memo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    // defaultTextOption() gave a copy, so the alignment counts only once the option is set back.
    memo->document()->setDefaultTextOption(centred);

    auto* credit = new QLabel(panel);
    keep(credit, Shown::Text, QT_TR_NOOP("L'équipe Tarvik, décembre 2026"));
    credit->setObjectName(QStringLiteral("Label1"));
    QFont italic = credit->font();
    italic.setItalic(true);
    italic.setPointSize(8);
    credit->setFont(italic);
    // Centred across the panel, so that the whole line shows.
    credit->setGeometry(8, 144, 265, 14);
    credit->setAlignment(Qt::AlignCenter);

    auto* ok = new QPushButton(this);
    keep(ok, Shown::Text, QT_TR_NOOP("OK"));
    ok->setObjectName(QStringLiteral("OKButton"));
    // Centred in the dialog: (298 - 75) / 2 = 111.5, cut to 111.
    ok->setGeometry(111, 180, 75, 25);
    ok->setDefault(true);
    // Hiding, not deleting, keeps the object and its position for the next present().
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    setTabOrder(memo, ok);
}

void AboutBox::present() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // The move comes before show(), so the box does not appear elsewhere first. On a screen whose
    // available area is 1920 x 1080 from 0,0 the centre is (959, 539), half the box is (148, 106),
    // and it goes to (811, 433). With no primary screen the move is skipped, yet the flag is set
    // all the same.
    if (!placed_) {
        // Centred on the screen the first time; afterwards it comes back where it was left.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void AboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate(this);
    QDialog::changeEvent(event);
}

void AboutBox::showEvent(QShowEvent* event) {
    productName_->setText(title_);
    QDialog::showEvent(event);
}

}  // namespace app
