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

// Both texts arrive already translated and are stored as they are, so a new language needs the
// calls made again. The widget must not be null.
void name(QWidget* widget, const QString& name, const QString& description) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// Names every cell of a panel grid: "Voilure, panneau 2, corde à l'emplanture". Named again in a
// new language.
void nameCells(PanelGridWidget& grid, const QString& surface) {
    // Source texts, not translated ones: they are looked up when a cell is named.
    struct Column {
        const char* name;
        const char* description;
    };
    // Built once and good for every language, because QT_TRANSLATE_NOOP only marks the texts. Its
    // context must stay app::MainWindow, the one MainWindow::tr() searches; under another the
    // French source would be shown. The entries follow the grid's columns 1 to 4.
    static const Column columns[] = {
        {QT_TRANSLATE_NOOP("app::MainWindow", "longueur"),
         QT_TRANSLATE_NOOP("app::MainWindow", "Longueur du panneau selon l'envergure, en mm entiers")},
        {QT_TRANSLATE_NOOP("app::MainWindow", "corde à l'emplanture"),
         QT_TRANSLATE_NOOP("app::MainWindow", "Corde à l'emplanture du panneau, en mm entiers")},
        {QT_TRANSLATE_NOOP("app::MainWindow", "corde au saumon"),
         QT_TRANSLATE_NOOP("app::MainWindow", "Corde au saumon du panneau, en mm entiers")},
        {QT_TRANSLATE_NOOP("app::MainWindow", "flèche"),
         QT_TRANSLATE_NOOP("app::MainWindow",
                           "Recul du bord d'attaque au saumon par rapport à l'emplanture, "
                           "en mm entiers")},
    };
    // Grid rows and columns count from 1 and the table from 0, hence c - 1; editor() takes the
    // column first. All MaxPanels rows are named, filled in or not. Each arg() fills the
    // lowest-numbered marker left, so the calls must keep the order surface, row, column: r = 1, c
    // = 4 on the tail gives "Stabilisateur, panneau 1, flèche". A translation may still place the
    // markers in another order.
    for (int r = 1; r <= model::MaxPanels; ++r)
        for (int c = 1; c <= 4; ++c)
            name(grid.editor(c, r),
                 MainWindow::tr("%1, panneau %2, %3")
                     .arg(surface)
                     .arg(r)
                     .arg(MainWindow::tr(columns[c - 1].name)),
                 MainWindow::tr(columns[c - 1].description));
}

}  // namespace

// Reads many descriptions from the tooltips as they are at the time of the call. The controls must
// therefore exist and have their tooltips first, and after a change of language the tooltips must
// be renewed before this runs again, or the old language would be spoken.
void MainWindow::nameForScreenReaders() {
    nameCells(*GAile, tr("Voilure"));
    nameCells(*GStab, tr("Stabilisateur"));
    // The grid gets a name of its own besides those of its cells.
    name(GAile, tr("Panneaux de la voilure"), tr("Une ligne par panneau, de l'emplanture vers le saumon"));
    name(GStab, tr("Panneaux du stabilisateur"), tr("Une ligne par panneau, de l'emplanture vers le saumon"));
    name(BFinA, tr("OK voilure"), tr("Valide les panneaux de la voilure et recalcule"));
    name(BFinS, tr("OK stabilisateur"), tr("Valide les panneaux du stabilisateur et recalcule"));
    name(RBStabT, tr("Stab T"), tr("Type de stabilisateur : en T"));
    name(RBStabCroix, tr("Stab Croix"), tr("Type de stabilisateur : en croix"));
    name(RBStabV, tr("Stab V"), tr("Type de stabilisateur : en V"));
    name(E_AngleStab, tr("Angle du V, en degrés"), E_AngleStab->toolTip());
    name(E_BaBa, tr("Distance BA-BA, en mm"), E_BaBa->toolTip());
    name(ENomPlaneur, tr("Nom du planeur"), tr("Le nom enregistré avec le modèle"));
    name(E_Masse, tr("Masse, en grammes"), tr("Masse du planeur en ordre de vol"));
    name(SBCdG, tr("Position du CG"),
         tr("Marge statique : vers le haut hyperstable, vers le bas indifférent"));
    name(SBcZ, tr("Trim profondeur, cZ profil"), SBcZ->toolTip());
    name(EVe, tr("Vé longitudinal"), EVe->toolTip());
    name(ETas, tr("Vitesse vraie"), ETas->toolTip());
    name(EFinesse, tr("Finesse"), EFinesse->toolTip());
    // The gauge takes the description of the EFinesse field; only the names tell the two apart.
    name(PBFinesse, tr("Jauge de finesse"), EFinesse->toolTip());
    name(PPremier, tr("1er Vol"), PPremier->toolTip());
    name(SGProfils, tr("Profil courant"), tr("Nom, alpha 0, cMo et cZ max du profil utilisé"));
    name(CBProfils, tr("Profil de la voilure"), CBProfils->toolTip());
    // An editable combo box holds a line edit, a separate widget that does not take over the
    // accessible name of the box, so it gets the same one. lineEdit() is null when the box is not
    // editable.
    if (QLineEdit* text = CBProfils->lineEdit()) name(text, tr("Profil de la voilure"), CBProfils->toolTip());
    name(I_Plan, tr("Plan de la voilure et du stabilisateur"),
         tr("Vue en plan à l'échelle, avec le CG et le foyer"));
    name(MemoLegende, tr("Légende du CG"), tr("Position du centre de gravité"));
    name(MemoLegendeFoyer, tr("Légende du foyer"), tr("Position du foyer"));
    name(MemoPlus, tr("Détails du calcul"), tr("Le compte rendu du dernier calcul"));
}

}  // namespace app
