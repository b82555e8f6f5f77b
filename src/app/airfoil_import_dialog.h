#pragma once
// "Outils" > "Importer un profil…": the small dialog that shows what was read from a ".dat" file (with
// the chord's angle to the file's axis and the import's remarks) and takes the catalogue line to add
// (name, alpha0 and cm0 as computed but editable, czmax to fill in).
// The main window asks for it through AirfoilImportSeam, so tests answer in place of a user, and
// writes the catalogue through the seam's write function, so tests make it fail.

#include <QDialog>
#include <functional>
#include <optional>

#include "app/platform.h"
#include "app/texts.h"
#include "catalogue/airfoil_coordinates.h"
#include "model/profile.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

namespace msg {
inline constexpr const char* ImportFilter = QT_TRANSLATE_NOOP("app::msg", "Coordonnées de profil (*.dat)");
inline constexpr const char* CzMaxHint = QT_TRANSLATE_NOOP(
    "app::msg",
    "cZ max : à lire sur la polaire du profil, au nombre de Reynolds du modèle (indiqué dans le rapport)");
}  // namespace msg

// The entry to add, or nothing when the user cancelled. `proposal` fills the fields.
using AirfoilDialogFunction = std::function<std::optional<model::ProfileRecord>(
    QWidget* parent, const catalogue::airfoil::Imported& imported, const model::ProfileRecord& proposal)>;

std::optional<model::ProfileRecord> RunAirfoilDialog(QWidget* parent,
                                                     const catalogue::airfoil::Imported& imported,
                                                     const model::ProfileRecord& proposal);

struct AirfoilImportSeam {
    AirfoilDialogFunction dialog = RunAirfoilDialog;
    WriteFunction write;  // SaveFileBytes's own when empty
};

class AirfoilImportDialog final : public QDialog {
    Q_OBJECT

public:
    AirfoilImportDialog(const catalogue::airfoil::Imported& imported, const model::ProfileRecord& proposal,
                        QWidget* parent);

    // The fields' texts, name first, trimmed.
    model::ProfileRecord entry() const;

private:
    QLineEdit* name_;
    QLineEdit* alpha0_;
    QLineEdit* cm0_;
    QLineEdit* czMax_;
    QPushButton* add_;
};

}  // namespace app
