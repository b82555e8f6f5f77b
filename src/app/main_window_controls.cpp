// The window's controls, their places and looks, the menu and the tab order.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>

#include "app/about_box.h"
#include "app/artwork.h"
#include "app/main_window.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"
#include "app/platform.h"
#include "app/texts.h"
#include "app/translated.h"
#include "app/whole_text.h"

namespace app {

namespace {

// Builds the main window's widgets at fixed pixel positions, then its menu bar and tab order. The
// free helpers create a widget, name it, place it and give it its look; buildControls() calls them
// group by group and connects the session's handlers last, so the start values set on the way
// reach no session call. User input then goes through act() to session_, while menu entries run
// their MainWindow handler through handle(). setTabOrder() links widgets that buildControls()
// creates, so it has to run after it.
template <class W>
W* place(W* widget, const char* name, int x, int y, int width = -1, int height = -1) {
    // The name is what findChild() looks up, as buildControls() does for "Label8", so renaming a
    // widget means changing those lookups too.
    widget->setObjectName(QString::fromLatin1(name));
    // Without a width the widget is moved and keeps its size, which suits labels that adjust
    // themselves to their text. A width needs a height with it, or -1 would go to setGeometry() as
    // the height.
    if (width < 0)
        widget->move(x, y);
    else
        widget->setGeometry(x, y, width, height);
    return widget;
}

// The palette is copied, changed and set back. Naming no colour group sets the colour for active,
// inactive and disabled alike, so a widget that must grey when disabled sets its groups one by one
// instead, as the wing's OK button does.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The family stays and the size and weight are replaced: leaving out `bold` takes bold away. The
// widget is not resized, so a label already fitted to its text needs adjustSize() again
// afterwards.
void setFontLook(QWidget* widget, int pointSize, bool bold = false) {
    QFont font = widget->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    widget->setFont(font);
}

// A label sized to its text; `source` is kept to be translated.
QLabel* label(QWidget* parent, const char* name, const char* source, int x, int y, bool translated = true) {
    // The translation context is MainWindow's class name because the texts are marked with
    // QT_TR_NOOP inside its methods; from this free function another context would find no
    // translation. With `translated` false the text is set once and is not tied to the language.
    auto* l = place(new QLabel(parent), name, x, y);
    if (translated)
        Translate(l, Shown::Text, MainWindow::staticMetaObject.className(), source, true);
    else
        l->setText(QString::fromUtf8(source));
    // Fitted to the text and font of this moment. A caller that then changes either has to adjust
    // the size again, as is done for LcZ.
    l->adjustSize();
    return l;
}

QFrame* whitePanel(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* panel = place(new QFrame(parent), name, x, y, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A child widget does not paint its own background unless asked to; without this the white set
    // next would not show.
    panel->setAutoFillBackground(true);
    setColour(panel, QPalette::Window, Qt::white);
    setColour(panel, QPalette::WindowText, Qt::black);  // reads on white under a dark theme too
    return panel;
}

QScrollBar* slider(QWidget* parent, const char* name, int x, int y, int height, int max, int position) {
    auto* bar = place(new QScrollBar(Qt::Vertical, parent), name, x, y, 17, height);
    // The range comes before the value, since setValue() clamps to the range in force.
    bar->setRange(0, max);
    bar->setValue(position);
    bar->setSingleStep(1);
    // A click beside the handle moves one position, the same as an arrow, so no position is jumped
    // over that way.
    bar->setPageStep(1);
    // A scroll bar takes no keyboard focus by default; without this Tab would pass it by and the
    // arrow keys could not move it.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setCursor(Qt::PointingHandCursor);
    return bar;
}

QLineEdit* resultField(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                       int height, int pointSize, bool bold) {
    auto* field = place(new QLineEdit(text, parent), name, x, y, width, height);
    // Read-only rather than disabled, so the result can still take the focus, be selected and be
    // copied.
    field->setReadOnly(true);
    setFontLook(field, pointSize, bold);
    return field;
}

}  // namespace

// Called before setTabOrder(), which needs the widgets made here. Widgets created later lie over
// earlier ones with the same parent, so moving a block can change what covers what. Start values
// are set before the session's handlers are connected at the end; connecting sooner would send
// them to the session as if the user had entered them.
void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Every coordinate below is a pixel position in this fixed area or in a group inside it.
    // LRepertoire, at 696, has the last 18 pixels of the height.
    client->setFixedSize(1015, 714);
    setCentralWidget(client);

    label(client, "Label2", QT_TR_NOOP("Planeur:"), 96, 16);
    label(client, "Label4", QT_TR_NOOP("Masse [g] :"), 359, 20);
    Image1 = place(new QLabel(client), "Image1", 504, 184, 500, 417);
    Image1->setPixmap(MeasuringPixmap(devicePixelRatioF(), language()));
    // The text only holds the place: Ouvrir1Click() puts the folder there and fits the label
    // again. It is a path, so it is not translated.
    LRepertoire = label(client, "LRepertoire", "LRepertoire", 8, 696, false);

    // The wing.
    GroupBox3 = place(new QGroupBox(client), "GroupBox3", 24, 66, 345, 215);
    keep(GroupBox3, Shown::Title, QT_TR_NOOP("VOILURE  [Toutes mesures entières en mm]"));
    setFontLook(GroupBox3, 10);
    setColour(GroupBox3, QPalette::WindowText, Qt::red);
    keep(GroupBox3, Shown::ToolTip, QT_TR_NOOP("OK pour valider un panneau"));
    GAile = new PanelGridWidget(QStringLiteral("GAile"), GroupBox3);
    // The group's size 10 would pass down to the grid, which is why the grid sets its own size 8.
    GAile->setGeometry(9, 33, 268, 154);
    setFontLook(GAile, 8);
    // The theme's colours, as the tail grid has them, rather than the red of the group's caption.
    QPalette themed = GAile->palette();
    // Five roles in three groups, each set explicitly, since a colour set on the widget itself
    // wins over the one inherited from the group. palette() here is the window's, read once while
    // building.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Base, QPalette::Button})
            themed.setColor(group, role, palette().color(group, role));
    GAile->setPalette(themed);
    BFinA = place(new QPushButton(GroupBox3), "BFinA", 288, 112, 41, 49);
    keep(BFinA, Shown::Text, QT_TR_NOOP("OK"));
    // Red while it can be pressed; greyed, like BFinS, while it cannot.
    QPalette okLook = BFinA->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        okLook.setColor(group, QPalette::ButtonText, Qt::red);
    BFinA->setPalette(okLook);
    BFinA->setEnabled(false);

    // The tailplane.
    GB_Stab = place(new QGroupBox(client), "GB_Stab", 24, 291, 345, 254);
    keep(GB_Stab, Shown::Title, QT_TR_NOOP("STABILISATEUR"));
    keep(GB_Stab, Shown::ToolTip, QT_TR_NOOP("OK pour valider un panneau"));
    Label1 = label(GB_Stab, "Label1", QT_TR_NOOP("Distance BA-BA"), 95, 52);
    E_AngleStab = place(new QLineEdit(QStringLiteral("110"), GB_Stab), "E_AngleStab", 256, 25, 33, 21);
    E_AngleStab->setEnabled(false);
    // Sets the tooltip for the starting angle and leaves the colours as inherited.
    showVAngleRange(false);
    // textChanged also comes when code sets the text, unless signals are blocked, so the colour
    // follows a loaded value as well as a typed one.
    connect(E_AngleStab, &QLineEdit::textChanged, this, [this] { showVAngleRange(true); });
    E_BaBa = place(new QLineEdit(QStringLiteral("1000"), GB_Stab), "E_BaBa", 179, 52, 33, 21);
    keep(E_BaBa, Shown::ToolTip,
         QT_TR_NOOP("Entrer la distance Bord Attaque aile --->B.A. stab, Le programme calcule le "
                    "levier de stab conventionnel"));
    GStab = new PanelGridWidget(QStringLiteral("GStab"), GB_Stab);
    GStab->setGeometry(9, 81, 268, 154);
    RBStabT = place(new QRadioButton(GB_Stab), "RBStabT", 8, 24, 65, 17);
    keep(RBStabT, Shown::Text, QT_TR_NOOP("Stab T"));
    RBStabCroix = place(new QRadioButton(GB_Stab), "RBStabCroix", 96, 24, 86, 17);
    keep(RBStabCroix, Shown::Text, QT_TR_NOOP("Stab Croix"));
    RBStabV = place(new QRadioButton(GB_Stab), "RBStabV", 184, 24, 73, 17);
    keep(RBStabV, Shown::Text, QT_TR_NOOP("Stab V :[°]"));
    // Checked before toggled is connected further down, so this starting choice does not count as
    // a click on a tail type.
    RBStabCroix->setChecked(true);
    BFinS = place(new QPushButton(GB_Stab), "BFinS", 288, 160, 41, 49);
    keep(BFinS, Shown::Text, QT_TR_NOOP("OK"));
    // GB_Stab keeps the window's font, so the size 10 that BFinA inherits from its group has to be
    // given here.
    setFontLook(BFinS, 10);
    BFinS->setEnabled(false);

    ENomPlaneur = place(new QLineEdit(QStringLiteral("?"), client), "ENomPlaneur", 152, 8, 193, 32);
    setFontLook(ENomPlaneur, 14);
    setColour(ENomPlaneur, QPalette::Text, Qt::red);
    setColour(ENomPlaneur, QPalette::Base, Qt::white);  // red text needs a light field whatever the theme
    E_Masse = place(new QLineEdit(QStringLiteral("100"), client), "E_Masse", 418, 14, 78, 21);

    // The CG slider.
    PCentrage = whitePanel(client, "PCentrage", 384, 144, 105, 249);
    PCentrage->setCursor(Qt::PointingHandCursor);
    keep(PCentrage, Shown::ToolTip, QT_TR_NOOP("Permet le déplacement du C.G "));
    auto* label3 = place(new QLabel(PCentrage), "Label3", 1, 1, 85, 24);
    keep(label3, Shown::Text, QT_TR_NOOP("Position du CG"));
    label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Wrapping needs a fixed width, so this label and the next are placed with a size instead of
    // being fitted to their text by label().
    label3->setWordWrap(true);
    setFontLook(label3, 8, true);
    auto* label9 = place(new QLabel(PCentrage), "Label9", 1, 25, 68, 30);
    keep(label9, Shown::Text, QT_TR_NOOP("Equilibre: Hyperstable"));
    label9->setWordWrap(true);
    setColour(label9, QPalette::WindowText, Qt::blue);
    LCdGpc = place(new QLabel(QStringLiteral("-"), PCentrage), "LCdGpc", 24, 97, 41, 16);
    LCdGpc->setAlignment(Qt::AlignCenter);
    setFontLook(LCdGpc, 10);
    auto* label10 = label(PCentrage, "Label10", QT_TR_NOOP("Indifférent"), 9, 225);
    setColour(label10, QPalette::WindowText, Qt::red);
    // Position 0 is at the top, near "Hyperstable", and 20 at the bottom, near "Indifférent"; the
    // start, 12, is a little below the middle.
    SBCdG = slider(PCentrage, "SBCdG", 70, 22, 219, 20, 12);
    keep(SBCdG, Shown::ToolTip, QT_TR_NOOP("Permet le déplacement du C.G "));
    // Disabling the panel disables the slider and labels inside it too, so one call switches the
    // whole group.
    PCentrage->setEnabled(false);

    const std::array<std::string, 5> startUp = calc::StartUpTexts(language());
    // The enum's value is the index into the five texts, so the fields asked for here must have
    // values from 0 to 4.
    const auto startText = [&startUp](calc::ResultText field) { return qt(startUp[static_cast<int>(field)]); };
    EVe = resultField(client, "EVe", startText(calc::ResultText::EVe), 512, 96, 201, 28, 12, true);
    keep(EVe, Shown::ToolTip, QT_TR_NOOP("Indique la valeur correspondante du Vé longitudinal"));
    ETas = resultField(client, "ETas", startText(calc::ResultText::ETas), 792, 96, 201, 28, 12, true);
    keep(ETas, Shown::ToolTip, QT_TR_NOOP("TAS: True Air Speed: Vitesse par rapport à l'air"));
    EFinesse = resultField(client, "EFinesse", startText(calc::ResultText::EFinesse), 136, 592, 201, 32, 14, false);
    keep(EFinesse, Shown::ToolTip, QT_TR_NOOP("Indication de la finesse de la voilure"));
    // The sizes repeat those given to resultField() and have to change with them. Each connection
    // keeps its own copy of the field and size, because the loop's pair is gone when the signal
    // comes. The start texts were set before this, so they do not set it off.
    for (auto [field, size] : {std::pair{EVe, 12}, std::pair{ETas, 12}, std::pair{EFinesse, 14}})
        connect(field, &QLineEdit::textChanged, this, [field = field, size = size] { ShowWhole(*field, size); });
    // Background and text are taken as a pair from the theme's selection colours; changing one
    // alone could leave the figure hard to read.
    setColour(EFinesse, QPalette::Base, palette().color(QPalette::Highlight));
    setColour(EFinesse, QPalette::Text, palette().color(QPalette::HighlightedText));
    PBFinesse = place(new QProgressBar(client), "PBFinesse", 344, 560, 17, 97);
    PBFinesse->setOrientation(Qt::Vertical);
    PBFinesse->setRange(calc::GaugeMin, calc::GaugeMax);
    PBFinesse->setValue(calc::GaugeMin);
    PBFinesse->setTextVisible(false);

    // The lift-coefficient slider.
    PcZ = whitePanel(client, "PcZ", 384, 400, 105, 241);
    setFontLook(label(PcZ, "Label8", QT_TR_NOOP("Trim profondeur"), 2, 4), 8, true);
    // label() fitted the text before it became bold, so the label is found again by name and
    // refitted.
    PcZ->findChild<QLabel*>(QStringLiteral("Label8"))->adjustSize();
    label(PcZ, "Label7", QT_TR_NOOP("cZ profil:"), 24, 80);
    LcZ = label(PcZ, "LcZ", "LcZ", 40, 96, false);
    setFontLook(LcZ, 10);
    LcZ->adjustSize();
    auto* label6 = label(PcZ, "Label6", QT_TR_NOOP("cZmax> "), 24, 208);
    setFontLook(label6, 8, true);
    setColour(label6, QPalette::WindowText, Qt::red);
    label6->adjustSize();
    // Runs from 0 at the top to 100 at the bottom, the end where "cZmax>" stands, and starts at
    // 70.
    SBcZ = slider(PcZ, "SBcZ", 72, 24, 209, 100, 70);
    keep(SBcZ, Shown::ToolTip, QT_TR_NOOP("Agit sur l'angle Vé comme le trim"));
    PcZ->setEnabled(false);

    SGProfils = place(new QTableWidget(2, 4, client), "SGProfils", 672, 16, 220, 52);
    SGProfils->horizontalHeader()->hide();
    SGProfils->verticalHeader()->hide();
    SGProfils->horizontalHeader()->setDefaultSectionSize(45);
    SGProfils->verticalHeader()->setDefaultSectionSize(24);
    // The first column's 80 and three of 45 make 215, within the width of 220; two rows of 24 make
    // 48, within 52. The scroll bars are off, so a wider column or taller row would be cut off at
    // the frame.
    SGProfils->setColumnWidth(0, 80);
    SGProfils->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGProfils->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGProfils->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGProfils->setTabKeyNavigation(false);  // Tab moves on to the airfoil list
    // A cell has no item until one is set, and item() gives null for it; with these in place the
    // texts can be filled in directly.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) SGProfils->setItem(r, c, new QTableWidgetItem);
    SGProfils->hide();

    CBProfils = place(new QComboBox(client), "CBProfils", 512, 14, 129, 21);
    CBProfils->setEditable(true);
    // Enter on a typed text adds no line to the list. The index of a pick goes to the session as
    // it is, and importAirfoil() takes the last line for the new airfoil, so a line added by
    // typing would upset both.
    CBProfils->setInsertPolicy(QComboBox::NoInsert);
    keep(CBProfils, Shown::ToolTip, QT_TR_NOOP("Possible dés qu'un panneau d'aile est défini"));
    CBProfils->setEnabled(false);

    PPremier = place(new QLabel(client), "PPremier", 384, 72, 105, 57);
    keep(PPremier, Shown::Text, QT_TR_NOOP("1er Vol"));
    PPremier->setAlignment(Qt::AlignCenter);
    PPremier->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PPremier->setLineWidth(3);
    PPremier->setAutoFillBackground(true);
    setColour(PPremier, QPalette::Window, QColor(0, 255, 0));
    setColour(PPremier, QPalette::WindowText, QColor(0, 0, 128));
    setFontLook(PPremier, 12, true);
    keep(PPremier, Shown::ToolTip, QT_TR_NOOP("Régle les curseurs pour un premier vol en sécurité (Ctrl+1)"));
    PPremier->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the window watches its events to make it work as a
    // button.
    PPremier->installEventFilter(this);
    PPremier->hide();

    // The drawing area, over the measuring picture while shown.
    PGraph = place(new QFrame(client), "PGraph", 504, 144, 505, 497);
    PGraph->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PGraph->setLineWidth(2);
    PGraph->setAutoFillBackground(true);
    setColour(PGraph, QPalette::Window, Qt::white);
    setColour(PGraph, QPalette::WindowText, Qt::black);
    I_Plan = new PlanImage(PGraph);
    I_Plan->move(8, 56);
    auto memo = [this](const char* name, int x, int y, int width, int height) {
        auto* m = place(new QPlainTextEdit(PGraph), name, x, y, width, height);
        m->setFont(font());
        m->setTabChangesFocus(true);  // Tab moves on; it never types into a memo
        return m;
    };
    MemoLegende = memo("MemoLegende", 8, 8, 233, 49);
    MemoLegendeFoyer = memo("MemoLegendeFoyer", 240, 8, 257, 49);
    for (auto [m, colour] :
         {std::pair{MemoLegende, QColor(Qt::blue)}, std::pair{MemoLegendeFoyer, QColor(Qt::red)}}) {
        m->setFrameShape(QFrame::NoFrame);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        // No scroll bars over the legend: the memo shows its last lines, as far as they go.
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Past this number of lines the memo drops them from the top, so the latest remain.
        m->setMaximumBlockCount(static_cast<int>(view::MaxLegendLines));
        setFontLook(m, 10);
        setColour(m, QPalette::Text, colour);
        setColour(m, QPalette::Base, Qt::white);
    }
    // QPlainTextEdit has no alignment setting of its own. The document's default option is changed
    // on a copy, so it has to be set back to take effect.
    QTextOption centred = MemoLegendeFoyer->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    MemoLegendeFoyer->document()->setDefaultTextOption(centred);
    MemoPlus = memo("MemoPlus", 200, 192, 289, 289);
    MemoPlus->setPlainText(QStringLiteral("MemoPlus"));
    MemoPlus->raise();
    MemoPlus->hide();
    // The frame covers 504 to 1009 across and 144 to 641 down. Image1, from 504 to 1004 and 184 to
    // 601, lies wholly inside it, so the frame hides the whole picture.
    PGraph->raise();

    for (QLineEdit* edit : {E_Masse, E_BaBa, E_AngleStab}) edit->installEventFilter(this);

    // What the user does, each event handed to the session. Its state comes back into the widgets
    // with their signals blocked, so no change made from code sets off these.
    for (auto [grid, surface] :
         {std::pair{GAile, files::Surface::Wing}, std::pair{GStab, files::Surface::Stab}})
        grid->onKeyReleased = [this, grid = grid, surface = surface](const QKeyEvent& key) {
            if (releaseCounts(&key))
                act([&] {
                    // The column goes before the row here, as in the grids' editor(). The key is
                    // passed as the code VirtualKey() makes from it and its modifiers, not as Qt's
                    // own number.
                    session_.releaseKeyInCell(surface, grid->currentColumn(), grid->currentRow(),
                                              VirtualKey(key.key(), key.modifiers()));
                });
        };
    // act() runs what it is given before it returns, as saveModel() relies on to read its bytes;
    // that is why the handlers below can hand it lambdas that refer to their own arguments.
    connect(BFinA, &QPushButton::clicked, this,
            [this] { act([this] { session_.pressOk(files::Surface::Wing); }); });
    connect(BFinS, &QPushButton::clicked, this,
            [this] { act([this] { session_.pressOk(files::Surface::Stab); }); });
    // The keyboard's OK: Tab into an empty cell disables the button, so a keyboard user could never
    // reach it enabled. From any cell of a grid, Ctrl+Enter does what that grid's OK does.
    for (auto [grid, ok] : {std::pair{GAile, BFinA}, std::pair{GStab, BFinS}}) {
        auto* validate = new QShortcut(grid);
        validate->setObjectName(grid->objectName() + QStringLiteral("Valider"));
        // Return is the main Enter key and Enter the one on the number pad; Qt tells them apart.
        validate->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
        // Active while the focus is in the grid or one of its cell editors. Both grids use the
        // same keys, and a window-wide context would make them ambiguous, so that neither shortcut
        // was activated.
        validate->setContext(Qt::WidgetWithChildrenShortcut);
        connect(validate, &QShortcut::activated, this,
                [this] { act([this] { session_.validatePanels(); }); });
        keep(ok, Shown::ToolTip, QT_TR_NOOP("OK pour valider un panneau (Ctrl+Entrée)"));
    }
    const std::pair<QRadioButton*, calc::TailType> tailButtons[] = {
        {RBStabT, calc::TailType::T}, {RBStabCroix, calc::TailType::Cross}, {RBStabV, calc::TailType::V}};
    for (auto [button, type] : tailButtons)
        connect(button, &QRadioButton::toggled, this, [this, type = type](bool checked) {
            // A change of tail sends toggled twice, from the button going off and the one coming
            // on. Going from "Stab Croix" to "Stab T" brings the tab stops up to date both times
            // but calls clickTailType() once, with T.
            syncTailTabStops();
            if (checked) act([&] { session_.clickTailType(type); });
        });
    // "Stab Croix" was checked before the connections existed, so the tab stops have to be set
    // once by hand.
    syncTailTabStops();
    connect(SBCdG, &QScrollBar::valueChanged, this,
            [this](int position) { act([&] { session_.moveCgSlider(position); }); });
    connect(SBcZ, &QScrollBar::valueChanged, this,
            [this](int position) { act([&] { session_.moveLiftSlider(position); }); });
    // A pick in the list, by mouse or keyboard; typing into the text alone changes nothing.
    connect(CBProfils, &QComboBox::activated, this,
            [this](int index) { act([&] { session_.pickProfile(index); }); });
}

// An angle the run takes but no V-tail has: in red, the tooltip giving the range.
void MainWindow::showVAngleRange(bool recolour) {
    // Judged on the text as typed. The building call passes false and changes the tooltip alone;
    // later calls also set the colour, putting back the window's own text colour once the angle is
    // in range. The disabled group is left out, so a disabled field stays grey even with an angle
    // out of range.
    const bool out = calc::VAngleOutOfRange(str(E_AngleStab->text()));
    if (recolour) {
        QPalette look = E_AngleStab->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            look.setColor(group, QPalette::Text,
                          out ? QColor(Qt::red) : palette().color(group, QPalette::Text));
        E_AngleStab->setPalette(look);
    }
    // The text depends on the angle, so it goes through tr() here rather than keep(). It is in the
    // language of the moment of the call, and changes language when this method next runs.
    E_AngleStab->setToolTip(
        out ? tr("Angle hors limites : l'angle intérieur du V va de 0 à 180° (180° : stab plat)")
            : tr("Stab horizontal ==> 180°, Stab en V: angle intérieur du V"));
}

void MainWindow::buildMenu() {
    auto action = [this](QMenu* menu, const char* name, const char* text, void (MainWindow::*handler)(),
                         const QKeySequence& keys = {}) {
        // Created without a text: keep() gives it, and the marked French source has to reach it
        // untranslated.
        QAction* a = menu->addAction(QString());
        keep(a, Shown::Text, text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        // A handler can throw, as importAirfoil() does for a file that is too large, and Qt does
        // not support exceptions leaving a slot. Each handler therefore runs inside handle(), like
        // the polar timer's refresh, instead of being connected directly.
        connect(a, &QAction::triggered, this, [this, handler] { handle([&] { (this->*handler)(); }); });
    };
    QMenu* fichier = menuBar()->addMenu(QString());
    keep(fichier, Shown::Title, QT_TR_NOOP("&Fichier"));
    fichier->setObjectName(QStringLiteral("Fichie1"));
    action(fichier, "Ouvrir1", QT_TR_NOOP("&Ouvrir"), &MainWindow::Ouvrir1Click, Qt::CTRL | Qt::Key_O);
    // Entries appear in the order they are added, so this call has to stay between "Ouvrir" and
    // "Enregistrer" to keep the recent models there.
    buildRecentMenu(*fichier);
    action(fichier, "MenuEnregistrer", QT_TR_NOOP("&Enregistrer"), &MainWindow::MenuEnregistrerClick,
           Qt::CTRL | Qt::Key_S);
    action(fichier, "MenuNouveau", QT_TR_NOOP("&Nouveau"), &MainWindow::MenuNouveauClick,
           Qt::CTRL | Qt::Key_N);
    action(fichier, "MAfFich", QT_TR_NOOP("A&fficher"), &MainWindow::MAfFichClick);
    fichier->addSeparator();
    // Closing the window ends the program, after the question about unsaved changes.
    QAction* quit = fichier->addAction(QString());
    keep(quit, Shown::Text, QT_TR_NOOP("&Quitter"));
    quit->setObjectName(QStringLiteral("MQuitter"));
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    MPlus = menuBar()->addMenu(QString());
    keep(MPlus, Shown::Title, QT_TR_NOOP("&Détails"));
    MPlus->setObjectName(QStringLiteral("MPlus"));
    // A menu and the action that opens it from the bar are two objects, so each has a name of its
    // own to be found by.
    MPlus->menuAction()->setObjectName(QStringLiteral("MPlusAction"));
    action(MPlus, "MDetails", QT_TR_NOOP("&Afficher"), &MainWindow::MDetailsClick);
    action(MPlus, "Cacher1", QT_TR_NOOP("&Cacher"), &MainWindow::Cacher1Click);
    MPlus->setEnabled(false);
    MPlus->menuAction()->setEnabled(false);
    QMenu* outils = menuBar()->addMenu(QString());
    keep(outils, Shown::Title, QT_TR_NOOP("&Outils"));
    outils->setObjectName(QStringLiteral("MOutils"));
    action(outils, "MPolaire", QT_TR_NOOP("&Polaire des vitesses"), &MainWindow::MPolaireClick);
    action(outils, "MGabarit", QT_TR_NOOP("&Gabarit 1:1..."), &MainWindow::MGabaritClick);
    action(outils, "MLest", QT_TR_NOOP("&Lest..."), &MainWindow::MLestClick);
    action(outils, "MImportProfil", QT_TR_NOOP("&Importer un profil…"), &MainWindow::MImportProfilClick);
    action(outils, "MAileVolante", QT_TR_NOOP("&Aile volante…"), &MainWindow::MAileVolanteClick);
    outils->addSeparator();
    buildLanguageMenu(*outils);
    QMenu* aide = menuBar()->addMenu(QString());
    keep(aide, Shown::Title, QT_TR_NOOP("&Aide"));
    aide->setObjectName(QStringLiteral("Aide1"));
    QAction* about = aide->addAction(QString());
    keep(about, Shown::Text, QT_TR_NOOP("&A Propos"));
    about->setObjectName(QStringLiteral("APropos1"));
    about->setShortcut(Qt::Key_F1);
    connect(about, &QAction::triggered, this, [this] { aboutBox().present(); });

    // F10 opens the first menu, as on other desktops; "1er Vol" has a key of its own.
    auto* f10 = new QShortcut(Qt::Key_F10, this);
    connect(f10, &QShortcut::activated, this,
            [this, fichier] { menuBar()->setActiveAction(fichier->menuAction()); });
    auto* premier = new QShortcut(this);
    // On a French keyboard the key marked 1 gives "&" unless Shift is held.
    premier->setKeys({QKeySequence(Qt::CTRL | Qt::Key_1), QKeySequence(Qt::CTRL | Qt::Key_Ampersand)});
    premier->setObjectName(QStringLiteral("PPremierShortcut"));
    connect(premier, &QShortcut::activated, this, [this] {
        // The shortcut belongs to the window and still fires while the label is hidden or
        // disabled, so both are checked before the click is carried out.
        if (PPremier->isVisible() && PPremier->isEnabled()) PPremierClick();
    });
}

void MainWindow::setTabOrder() {
    QList<QWidget*> chain;
    // Tab crosses a row before going down to the next: columns 1 to 4 of row 1, then column 1 of
    // row 2. editor() takes the column first, and row 0 and column 0 are left out.
    for (int r = 1; r <= model::MaxPanels; ++r)
        for (int c = 1; c <= 4; ++c) chain << GAile->editor(c, r);
    chain << BFinA << E_AngleStab << E_BaBa << RBStabT;
    for (int r = 1; r <= model::MaxPanels; ++r)
        for (int c = 1; c <= 4; ++c) chain << GStab->editor(c, r);
    chain << RBStabCroix << RBStabV << BFinS << ENomPlaneur << E_Masse << SBCdG << EVe << ETas << EFinesse
          << SBcZ << SGProfils << CBProfils << MemoLegendeFoyer << MemoLegende << MemoPlus;
    // Each call places the second widget right after the first, so the pairs are linked from the
    // front: A to B, then B to C. A new control that takes the focus needs a place in the list
    // above, or Tab reaches it out of turn.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

}  // namespace app
