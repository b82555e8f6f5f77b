// "Outils" > "Importer un profil…": a ".dat" file read, the user's entry checked, its line added to
// the catalogue file, and the airfoil made current as a pick in the list makes it.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "aero/error.h"
#include "app/main_window.h"
#include "app/texts.h"
#include "catalogue/airfoil_entry.h"
#include "catalogue/airfoil_messages.h"
#include "catalogue/catalogue.h"
#include "model/text_file.h"

namespace app {

void MainWindow::MImportProfilClick() {
    const QString path = dialogs_.openFileName(this, startDir_, msg::shown(msg::ImportFilter));
    if (path.isEmpty()) return;
    importAirfoil(path);
}

// The menu's file, or one dropped on the window.
void MainWindow::importAirfoil(const QString& path) {
    namespace airfoil = catalogue::airfoil;
    if (QFileInfo(path).size() > static_cast<qint64>(airfoil::MaxFileBytes))
        throw aero::Error(words::Id::AirfoilTooLarge);
    const airfoil::Imported imported = airfoil::ImportAirfoil(model::ReadFileBytes(fsPath(path), airfoil::MaxFileBytes), str(path));

    model::ProfileRecord entry = session::ProposedAirfoilEntry(imported);
    // A refused entry, or one the catalogue could not take, comes back to the dialog as the user left
    // it, until it is written or cancelled.
    const QString cataloguePath = QDir(startDir_).filePath(qt(catalogue::FileName));
    for (;;) {
        const std::optional<model::ProfileRecord> answer = airfoilImport_.dialog(this, imported, entry);
        if (!answer) return;
        entry = *answer;
        const model::ProfileRecord typed = airfoil::TypedEntry(entry);
        if (const std::optional<aero::Error> refusal = airfoil::EntryRefusalError(session_.catalogue, typed)) {
            dialogs_.message(this, title_, ErrorText(*refusal));
            continue;
        }
        // Every byte already there stays: the new line goes after them, and the file is replaced only
        // once all of it is written.
        try {
            const std::string before =
                QFileInfo::exists(cataloguePath)
                    ? model::ReadFileBytes(fsPath(cataloguePath), catalogue::MaxCatalogueBytes)
                    : std::string();
            SaveFileBytes(cataloguePath, airfoil::WithEntryAppended(before, typed), airfoilImport_.write);
        } catch (const aero::Error& e) {
            dialogs_.error(this, title_, ErrorText(e));
            continue;
        }
        entry = typed;
        break;
    }

    act([&] { session_.takeAirfoil(entry); }, [this] { CBProfils->setCurrentIndex(CBProfils->count() - 1); });
}

}  // namespace app
