// Names and descriptions that screen readers speak for the window's controls, all in one place.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "app/main_window.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"

namespace app {

namespace {

// Sets both texts in one call, so a control is not left with a name but no description. The widget
// is dereferenced at once and must exist. An empty tooltip passed as description leaves the
// description empty.
void name(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// Names every cell of a panel grid: "Voilure, panneau 2, corde à l'emplanture".
void nameCells(PanelGridWidget& grid, const QString& surface) {
    struct Column {
        const char* name;
        const char* description;
    };
    // Indexed by the grid's column number minus one, so the rows must stay in the order of the
    // grid's columns. The texts are UTF-8 bytes, which is why they go through QString::fromUtf8
    // before use.
    static const Column columns[] = {
        {"longueur", "Longueur du panneau selon l'envergure, en mm entiers"},
        {"corde à l'emplanture", "Corde à l'emplanture du panneau, en mm entiers"},
        {"corde au saumon", "Corde au saumon du panneau, en mm entiers"},
        {"flèche", "Recul du bord d'attaque au saumon par rapport à l'emplanture, en mm entiers"},
    };
    // Rows and columns of the grid count from 1, the table from 0, and editor() takes the column
    // first. For the tailplane, r = 3 and c = 4 read columns[3] and give "Stabilisateur, panneau
    // 3, flèche".
    for (int r = 1; r <= model::MaxPanels; ++r)
        for (int c = 1; c <= 4; ++c)
            name(grid.editor(c, r),
                 QStringLiteral("%1, panneau %2, %3")
                     .arg(surface)
                     .arg(r)
                     .arg(QString::fromUtf8(columns[c - 1].name)),
                 QString::fromUtf8(columns[c - 1].description));
}

}  // namespace

// Call it once the controls exist and have their tooltips: several descriptions are copies of a
// tooltip taken at this moment, and a tooltip changed later does not reach the screen reader by
// itself.
void MainWindow::nameForScreenReaders() {
    // The cells are named one by one with their surface, because both grids have the same columns
    // and a cell's position alone would not tell wing from tailplane. The grids themselves get
    // their own names just below.
    nameCells(*GAile, QStringLiteral("Voilure"));
    nameCells(*GStab, QStringLiteral("Stabilisateur"));
    name(GAile, QStringLiteral("Panneaux de la voilure"),
         QStringLiteral("Une ligne par panneau, de l'emplanture vers le saumon"));
    name(GStab, QStringLiteral("Panneaux du stabilisateur"),
         QStringLiteral("Une ligne par panneau, de l'emplanture vers le saumon"));
    name(BFinA, QStringLiteral("OK voilure"),
         QStringLiteral("Valide les panneaux de la voilure et recalcule"));
    name(BFinS, QStringLiteral("OK stabilisateur"),
         QStringLiteral("Valide les panneaux du stabilisateur et recalcule"));
    name(RBStabT, QStringLiteral("Stab T"), QStringLiteral("Type de stabilisateur : en T"));
    name(RBStabCroix, QStringLiteral("Stab Croix"), QStringLiteral("Type de stabilisateur : en croix"));
    name(RBStabV, QStringLiteral("Stab V"), QStringLiteral("Type de stabilisateur : en V"));
    name(E_AngleStab, QStringLiteral("Angle du V, en degrés"), E_AngleStab->toolTip());
    name(E_BaBa, QStringLiteral("Distance BA-BA, en mm"), E_BaBa->toolTip());
    name(ENomPlaneur, QStringLiteral("Nom du planeur"), QStringLiteral("Le nom enregistré avec le modèle"));
    name(E_Masse, QStringLiteral("Masse, en grammes"), QStringLiteral("Masse du planeur en ordre de vol"));
    name(SBCdG, QStringLiteral("Position du CG"),
         QStringLiteral("Marge statique : vers le haut hyperstable, vers le bas indifférent"));
    name(SBcZ, QStringLiteral("Trim profondeur, cZ profil"), SBcZ->toolTip());
    name(EVe, QStringLiteral("Vé longitudinal"), EVe->toolTip());
    name(ETas, QStringLiteral("Vitesse vraie"), ETas->toolTip());
    name(EFinesse, QStringLiteral("Finesse"), EFinesse->toolTip());
    // The gauge borrows the tooltip of the EFinesse field, since both are about the same figure;
    // changing that tooltip changes both descriptions.
    name(PBFinesse, QStringLiteral("Jauge de finesse"), EFinesse->toolTip());
    name(PPremier, QStringLiteral("1er Vol"), PPremier->toolTip());
    name(SGProfils, QStringLiteral("Profil courant"),
         QStringLiteral("Nom, alpha 0, cMo et cZ max du profil utilisé"));
    name(CBProfils, QStringLiteral("Profil de la voilure"), CBProfils->toolTip());
    // An editable combo box holds a line edit of its own, which can be what the screen reader
    // meets, so it gets the same texts. lineEdit() returns null when the box is not editable,
    // hence the test.
    if (QLineEdit* text = CBProfils->lineEdit())
        name(text, QStringLiteral("Profil de la voilure"), CBProfils->toolTip());
    name(I_Plan, QStringLiteral("Plan de la voilure et du stabilisateur"),
         QStringLiteral("Vue en plan à l'échelle, avec le CG et le foyer"));
    name(MemoLegende, QStringLiteral("Légende du CG"), QStringLiteral("Position du centre de gravité"));
    name(MemoLegendeFoyer, QStringLiteral("Légende du foyer"), QStringLiteral("Position du foyer"));
    name(MemoPlus, QStringLiteral("Détails du calcul"), QStringLiteral("Le compte rendu du dernier calcul"));
}

}  // namespace app
