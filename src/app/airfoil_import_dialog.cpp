/*
 * Shows an imported airfoil in a form and hands back the catalogue record the user settles on.
 * RunAirfoilDialog runs the dialog modally and turns its outcome into a record or nullopt; the
 * constructor fills the editable fields from the proposal and the read-only labels from the
 * imported values. The fields are the only store of the user's entries: entry() reads them after
 * acceptance. The add button stays disabled while the lift coefficient field is blank.
 */
#include "app/airfoil_import_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/platform.h"
#include "app/texts.h"
#include "session/tool_texts.h"

namespace app {

namespace {

// One remark a line, in the window's language when each comes with its message.
QString joined(const catalogue::airfoil::Imported& imported) {
    // The messages serve only when there is exactly one for each remark. With 3 remarks and 2
    // messages, the plain strings are taken for all 3 lines, so index i is valid in whichever list
    // is read.
    const bool said = imported.remarkMessages.size() == imported.remarks.size();
    QStringList lines;
    for (std::size_t i = 0; i < imported.remarks.size(); ++i)
        lines << qt(said ? imported.remarkMessages[i].text(InstalledLanguage()) : imported.remarks[i]);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

AirfoilImportDialog::AirfoilImportDialog(const catalogue::airfoil::Imported& imported,
                                         const model::ProfileRecord& proposal, QWidget* parent)
    : QDialog(parent) {
    using model::ProfileRecord;
    const catalogue::airfoil::Values& values = imported.values;
    setObjectName(QStringLiteral("FImportProfil"));
    setWindowTitle(tr("Importer un profil"));

    auto field = [this](const char* name, const std::string& text) {
        auto* edit = new QLineEdit(qt(text), this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    name_ = field("ENomProfil", proposal[ProfileRecord::Name]);
    alpha0_ = field("EAlpha0", proposal[ProfileRecord::Alpha0]);
    cm0_ = field("ECm0", proposal[ProfileRecord::Cm0]);
    czMax_ = field("ECzMax", proposal[ProfileRecord::CzMax]);
    // Camber and thickness, worded as the page words them.
    const std::vector<session::ToolLine> facts = session::ImportedAirfoilLines(values, InstalledLanguage());
    // Found by position: ImportedAirfoilLines has to return at least two lines, camber first and
    // thickness second. Their values go here, their labels into the form below.
    auto* camber = new QLabel(qt(facts[0].value), this);
    camber->setObjectName(QStringLiteral("LCambrure"));
    auto* thickness = new QLabel(qt(facts[1].value), this);
    thickness->setObjectName(QStringLiteral("LEpaisseur"));
    // Why alpha0 differs from a published polar's, which measures from the file's axis.
    auto* chord = new QLabel(qt(catalogue::airfoil::ChordMessage(values).text(InstalledLanguage())), this);
    chord->setObjectName(QStringLiteral("LCorde"));
    chord->setWordWrap(true);
    auto* remarks = new QLabel(joined(imported), this);
    remarks->setObjectName(QStringLiteral("LRemarques"));
    remarks->setWordWrap(true);
    remarks->setVisible(!imported.remarks.empty());
    auto* hint = new QLabel(msg::shown(msg::CzMaxHint), this);
    hint->setObjectName(QStringLiteral("LAideCzMax"));

    auto* form = new QFormLayout;
    form->addRow(tr("Nom :"), name_);
    form->addRow(qt(facts[0].label), camber);
    form->addRow(qt(facts[1].label), thickness);
    form->addRow(tr("Alpha 0 [°] :"), alpha0_);
    form->addRow(tr("cMo :"), cm0_);
    form->addRow(tr("cZ max :"), czMax_);
    auto* buttons = new QDialogButtonBox(this);
    add_ = buttons->addButton(tr("Ajouter"), QDialogButtonBox::AcceptRole);
    add_->setObjectName(QStringLiteral("BAjouter"));
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(chord);
    layout->addWidget(remarks);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    // The lift coefficient comes from the builder, never from a default.
    auto enable = [this] { add_->setEnabled(!czMax_->text().trimmed().isEmpty()); };
    // textChanged reports only later edits, so enable() also runs once by hand for the text the
    // proposal brought. A field holding only spaces counts as empty.
    connect(czMax_, &QLineEdit::textChanged, this, enable);
    enable();
    (proposal[ProfileRecord::CzMax].empty() ? czMax_ : name_)->setFocus();
}

// The texts are placed by position, so their order has to match the indexes Name, Alpha0, Cm0 and
// CzMax that the constructor reads. Nothing is parsed here: "abc" typed as a coefficient comes out
// as "abc".
model::ProfileRecord AirfoilImportDialog::entry() const {
    return {{str(name_->text().trimmed()), str(alpha0_->text().trimmed()), str(cm0_->text().trimmed()),
             str(czMax_->text().trimmed())}};
}

std::optional<model::ProfileRecord> RunAirfoilDialog(QWidget* parent,
                                                     const catalogue::airfoil::Imported& imported,
                                                     const model::ProfileRecord& proposal) {
    // Declared before the dialog and so destroyed after it, whether the user accepts or cancels.
    GiveKeyboardBack back(parent);
    AirfoilImportDialog dialog(imported, proposal, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.entry();
}

}  // namespace app
