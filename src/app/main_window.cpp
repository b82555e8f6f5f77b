#include "app/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <filesystem>

#include "aero/error.h"
#include "aero/real.h"
#include "app/about_box.h"
#include "app/artwork.h"
#include "app/ballast_dialog.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"
#include "app/platform.h"
#include "app/polar_window.h"
#include "app/texts.h"
#include "calc/polar.h"
#include "model/grid_entry.h"
#include "model/numbers.h"
#include "model/text_file.h"
#include "print/template_pdf.h"
#include "view/template.h"

namespace app {

namespace {

// Where "1er Vol" and Open put the CG slider: a static margin of 7 % of the mean chord.
constexpr int SafeCgPosition = files::OpenCgPosition;

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

template <class W>
W* place(W* widget, const char* name, int x, int y, int width = -1, int height = -1) {
    widget->setObjectName(QString::fromLatin1(name));
    if (width < 0)
        widget->move(x, y);
    else
        widget->setGeometry(x, y, width, height);
    return widget;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setFontLook(QWidget* widget, int pointSize, bool bold = false) {
    QFont font = widget->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    widget->setFont(font);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = place(new QLabel(text, parent), name, x, y);
    l->adjustSize();
    return l;
}

QFrame* whitePanel(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* panel = place(new QFrame(parent), name, x, y, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    setColour(panel, QPalette::Window, Qt::white);
    return panel;
}

QScrollBar* slider(QWidget* parent, const char* name, int x, int y, int height, int max, int position) {
    auto* bar = place(new QScrollBar(Qt::Vertical, parent), name, x, y, 17, height);
    bar->setRange(0, max);
    bar->setValue(position);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setCursor(Qt::PointingHandCursor);
    return bar;
}

QLineEdit* resultField(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                       int height, int pointSize, bool bold) {
    auto* field = place(new QLineEdit(text, parent), name, x, y, width, height);
    field->setReadOnly(true);
    setFontLook(field, pointSize, bold);
    return field;
}

}  // namespace

MainWindow::MainWindow(const QString& title, const QString& startDir, Dialogs& dialogs)
    : title_(title), startDir_(startDir), dialogs_(dialogs) {
    setObjectName(QStringLiteral("FTarvik1_3"));
    setWindowIcon(BalanceIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    buildControls();
    buildMenu();
    setTabOrder();
    formCreate();
    about_ = new AboutBox(title_, this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(1015, 714);
    setCentralWidget(client);

    label(client, "Label2", QStringLiteral("Planeur:"), 96, 16);
    label(client, "Label4", QStringLiteral("Masse [g] :"), 359, 20);
    Image1 = place(new QLabel(client), "Image1", 504, 184, 500, 417);
    Image1->setPixmap(QPixmap::fromImage(MeasuringPicture()));
    LRepertoire = label(client, "LRepertoire", QStringLiteral("LRepertoire"), 8, 696);

    // The wing.
    GroupBox3 = place(new QGroupBox(QStringLiteral("VOILURE  [Toutes mesures entières en mm]"), client),
                      "GroupBox3", 24, 66, 345, 215);
    setFontLook(GroupBox3, 10);
    setColour(GroupBox3, QPalette::WindowText, Qt::red);
    GroupBox3->setToolTip(QStringLiteral("OK pour valider un panneau"));
    GAile = new PanelGridWidget(QStringLiteral("GAile"), GroupBox3);
    GAile->setGeometry(9, 33, 268, 154);
    setFontLook(GAile, 8);
    setColour(GAile, QPalette::WindowText, Qt::black);
    setColour(GAile, QPalette::Text, Qt::black);
    BFinA = place(new QPushButton(QStringLiteral("OK"), GroupBox3), "BFinA", 288, 112, 41, 49);
    setColour(BFinA, QPalette::ButtonText, Qt::red);
    BFinA->setEnabled(false);

    // The tailplane.
    GB_Stab = place(new QGroupBox(QStringLiteral("STABILISATEUR"), client), "GB_Stab", 24, 291, 345, 254);
    GB_Stab->setToolTip(QStringLiteral("OK pour valider un panneau"));
    Label1 = label(GB_Stab, "Label1", QStringLiteral("Distance BA-BA"), 95, 52);
    E_AngleStab = place(new QLineEdit(QStringLiteral("110"), GB_Stab), "E_AngleStab", 256, 25, 33, 21);
    E_AngleStab->setToolTip(QStringLiteral("Stab horizontal ==> 180°, Stab en V: angle intérieur du V"));
    E_AngleStab->setEnabled(false);
    E_BaBa = place(new QLineEdit(QStringLiteral("1000"), GB_Stab), "E_BaBa", 179, 52, 33, 21);
    E_BaBa->setToolTip(
        QStringLiteral("Entrer la distance Bord Attaque aile --->B.A. stab, Le programme calcule le "
                       "levier de stab conventionnel"));
    GStab = new PanelGridWidget(QStringLiteral("GStab"), GB_Stab);
    GStab->setGeometry(9, 81, 268, 154);
    RBStabT = place(new QRadioButton(QStringLiteral("Stab T"), GB_Stab), "RBStabT", 8, 24, 65, 17);
    RBStabCroix =
        place(new QRadioButton(QStringLiteral("Stab Croix"), GB_Stab), "RBStabCroix", 96, 24, 86, 17);
    RBStabV = place(new QRadioButton(QStringLiteral("Stab V :[°]"), GB_Stab), "RBStabV", 184, 24, 73, 17);
    RBStabCroix->setChecked(true);
    BFinS = place(new QPushButton(QStringLiteral("OK"), GB_Stab), "BFinS", 288, 160, 41, 49);
    setFontLook(BFinS, 10);
    BFinS->setEnabled(false);

    ENomPlaneur = place(new QLineEdit(QStringLiteral("?"), client), "ENomPlaneur", 152, 8, 193, 32);
    setFontLook(ENomPlaneur, 14);
    setColour(ENomPlaneur, QPalette::Text, Qt::red);
    E_Masse = place(new QLineEdit(QStringLiteral("100"), client), "E_Masse", 418, 14, 78, 21);

    // The CG slider.
    PCentrage = whitePanel(client, "PCentrage", 384, 144, 105, 249);
    PCentrage->setCursor(Qt::PointingHandCursor);
    PCentrage->setToolTip(QStringLiteral("Permet le déplacement du C.G "));
    auto* label3 = place(new QLabel(QStringLiteral("Position du CG"), PCentrage), "Label3", 1, 1, 85, 24);
    label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label3->setWordWrap(true);
    setFontLook(label3, 8, true);
    auto* label9 =
        place(new QLabel(QStringLiteral("Equilibre: Hyperstable"), PCentrage), "Label9", 1, 25, 68, 30);
    label9->setWordWrap(true);
    setColour(label9, QPalette::WindowText, Qt::blue);
    LCdGpc = place(new QLabel(QStringLiteral("-"), PCentrage), "LCdGpc", 24, 97, 41, 13);
    LCdGpc->setAlignment(Qt::AlignCenter);
    setFontLook(LCdGpc, 10);
    LCdGpc->setFixedSize(41, 16);
    auto* label10 = label(PCentrage, "Label10", QStringLiteral("Indifférent"), 9, 225);
    setColour(label10, QPalette::WindowText, Qt::red);
    SBCdG = slider(PCentrage, "SBCdG", 70, 22, 219, 20, 12);
    SBCdG->setToolTip(PCentrage->toolTip());
    PCentrage->setEnabled(false);

    EVe = resultField(client, "EVe", QStringLiteral("Angle Vé"), 512, 96, 201, 28, 12, true);
    EVe->setToolTip(QStringLiteral("Indique la valeur correspondante du Vé longitudinal"));
    ETas = resultField(client, "ETas", QStringLiteral("Vitesse vraie"), 792, 96, 201, 28, 12, true);
    ETas->setToolTip(QStringLiteral("TAS: True Air Speed: Vitesse par rapport à l'air"));
    EFinesse = resultField(client, "EFinesse", QStringLiteral("Finesse"), 136, 592, 201, 32, 14, false);
    EFinesse->setToolTip(QStringLiteral("Indication de la finesse de la voilure"));
    setColour(EFinesse, QPalette::Base, palette().color(QPalette::Highlight));
    setColour(EFinesse, QPalette::Text, palette().color(QPalette::HighlightedText));
    PBFinesse = place(new QProgressBar(client), "PBFinesse", 344, 560, 17, 97);
    PBFinesse->setOrientation(Qt::Vertical);
    PBFinesse->setRange(calc::GaugeMin, calc::GaugeMax);
    PBFinesse->setValue(calc::GaugeMin);
    PBFinesse->setTextVisible(false);

    // The lift-coefficient slider.
    PcZ = whitePanel(client, "PcZ", 384, 400, 105, 241);
    setFontLook(label(PcZ, "Label8", QStringLiteral("Trim profondeur"), 2, 4), 8, true);
    PcZ->findChild<QLabel*>(QStringLiteral("Label8"))->adjustSize();
    label(PcZ, "Label7", QStringLiteral("cZ profil:"), 24, 80);
    LcZ = label(PcZ, "LcZ", QStringLiteral("LcZ"), 40, 96);
    setFontLook(LcZ, 10);
    LcZ->setMinimumWidth(30);
    auto* label6 = label(PcZ, "Label6", QStringLiteral("cZmax> "), 24, 208);
    setFontLook(label6, 8, true);
    setColour(label6, QPalette::WindowText, Qt::red);
    label6->adjustSize();
    SBcZ = slider(PcZ, "SBcZ", 72, 24, 209, 100, 70);
    SBcZ->setToolTip(QStringLiteral("Agit sur l'angle Vé comme le trim"));
    PcZ->setEnabled(false);

    SGProfils = place(new QTableWidget(2, 4, client), "SGProfils", 672, 16, 220, 52);
    SGProfils->horizontalHeader()->hide();
    SGProfils->verticalHeader()->hide();
    SGProfils->horizontalHeader()->setDefaultSectionSize(45);
    SGProfils->verticalHeader()->setDefaultSectionSize(24);
    SGProfils->setColumnWidth(0, 80);
    SGProfils->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGProfils->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SGProfils->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) SGProfils->setItem(r, c, new QTableWidgetItem);
    SGProfils->hide();

    CBProfils = place(new QComboBox(client), "CBProfils", 512, 14, 129, 21);
    CBProfils->setEditable(true);
    CBProfils->setInsertPolicy(QComboBox::NoInsert);
    CBProfils->setToolTip(QStringLiteral("Possible dés qu'un panneau d'aile est défini"));
    CBProfils->setEnabled(false);

    PPremier = place(new QLabel(QStringLiteral("1er Vol"), client), "PPremier", 384, 72, 105, 57);
    PPremier->setAlignment(Qt::AlignCenter);
    PPremier->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PPremier->setLineWidth(3);
    PPremier->setAutoFillBackground(true);
    setColour(PPremier, QPalette::Window, QColor(0, 255, 0));
    setColour(PPremier, QPalette::WindowText, QColor(0, 0, 128));
    setFontLook(PPremier, 12, true);
    PPremier->setToolTip(QStringLiteral("Régle les curseurs pour un premier vol en sécurité"));
    PPremier->setCursor(Qt::PointingHandCursor);
    PPremier->installEventFilter(this);
    PPremier->hide();

    // The drawing area, over the measuring picture while shown.
    PGraph = place(new QFrame(client), "PGraph", 504, 144, 505, 497);
    PGraph->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PGraph->setLineWidth(2);
    PGraph->setAutoFillBackground(true);
    setColour(PGraph, QPalette::Window, Qt::white);
    I_Plan = new PlanImage(PGraph);
    I_Plan->move(8, 56);
    auto memo = [this](const char* name, int x, int y, int width, int height) {
        auto* m = place(new QPlainTextEdit(PGraph), name, x, y, width, height);
        m->setFont(font());
        return m;
    };
    MemoLegende = memo("MemoLegende", 8, 8, 233, 49);
    MemoLegendeFoyer = memo("MemoLegendeFoyer", 240, 8, 257, 49);
    for (auto [m, colour] :
         {std::pair{MemoLegende, QColor(Qt::blue)}, std::pair{MemoLegendeFoyer, QColor(Qt::red)}}) {
        m->setFrameShape(QFrame::NoFrame);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        setFontLook(m, 10);
        setColour(m, QPalette::Text, colour);
        setColour(m, QPalette::Base, Qt::white);
    }
    QTextOption centred = MemoLegendeFoyer->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    MemoLegendeFoyer->document()->setDefaultTextOption(centred);
    MemoPlus = memo("MemoPlus", 200, 192, 289, 289);
    MemoPlus->setPlainText(QStringLiteral("MemoPlus"));
    MemoPlus->raise();
    MemoPlus->hide();
    PGraph->raise();

    for (QLineEdit* edit : {E_Masse, E_BaBa, E_AngleStab}) edit->installEventFilter(this);

    // What the user does. Changes made from code go through the plain calls below instead, with the
    // widgets' signals blocked.
    GAile->onKeyReleased = [this](int key) { handle([&] { gridKeyUp(*GAile, *BFinA, key); }); };
    GStab->onKeyReleased = [this](int key) { handle([&] { gridKeyUp(*GStab, *BFinS, key); }); };
    connect(BFinA, &QPushButton::clicked, this, [this] { handle([this] { fullUpdate(); }); });
    connect(BFinS, &QPushButton::clicked, this, [this] { handle([this] { fullUpdate(); }); });
    const std::pair<QRadioButton*, calc::TailType> tailButtons[] = {
        {RBStabT, calc::TailType::T}, {RBStabCroix, calc::TailType::Cross}, {RBStabV, calc::TailType::V}};
    for (auto [button, type] : tailButtons)
        connect(button, &QRadioButton::toggled, this, [this, type = type](bool checked) {
            syncTailTabStops();
            if (checked) handle([&] { tailTypeClick(type); });
        });
    syncTailTabStops();
    connect(SBCdG, &QScrollBar::valueChanged, this, [this] { handle([this] { SBCdGChange(); }); });
    connect(SBcZ, &QScrollBar::valueChanged, this, [this] { handle([this] { SBcZChange(); }); });
    // A pick in the list, by mouse or keyboard; typing into the text alone changes nothing.
    connect(CBProfils, &QComboBox::activated, this,
            [this](int index) { handle([&] { CBProfilsChange(index); }); });
}

void MainWindow::buildMenu() {
    auto action = [this](QMenu* menu, const char* name, const QString& text, void (MainWindow::*handler)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { handle([&] { (this->*handler)(); }); });
    };
    QMenu* fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    fichier->setObjectName(QStringLiteral("Fichie1"));
    action(fichier, "Ouvrir1", QStringLiteral("Ouvrir"), &MainWindow::Ouvrir1Click);
    action(fichier, "MenuEnregistrer", QStringLiteral("Enregistrer"), &MainWindow::MenuEnregistrerClick);
    action(fichier, "MenuNouveau", QStringLiteral("Nouveau"), &MainWindow::MenuNouveauClick);
    action(fichier, "MAfFich", QStringLiteral("Afficher"), &MainWindow::MAfFichClick);
    MPlus = menuBar()->addMenu(QStringLiteral("Détails"));
    MPlus->setObjectName(QStringLiteral("MPlus"));
    MPlus->menuAction()->setObjectName(QStringLiteral("MPlusAction"));
    action(MPlus, "MDetails", QStringLiteral("Afficher"), &MainWindow::MDetailsClick);
    action(MPlus, "Cacher1", QStringLiteral("Cacher"), &MainWindow::Cacher1Click);
    MPlus->setEnabled(false);
    MPlus->menuAction()->setEnabled(false);
    QMenu* outils = menuBar()->addMenu(QStringLiteral("Outils"));
    outils->setObjectName(QStringLiteral("MOutils"));
    action(outils, "MPolaire", QStringLiteral("Polaire des vitesses"), &MainWindow::MPolaireClick);
    action(outils, "MGabarit", QStringLiteral("Gabarit 1:1..."), &MainWindow::MGabaritClick);
    action(outils, "MLest", QStringLiteral("Lest..."), &MainWindow::MLestClick);
    QMenu* aide = menuBar()->addMenu(QStringLiteral("Aide"));
    aide->setObjectName(QStringLiteral("Aide1"));
    QAction* about = aide->addAction(QStringLiteral("A Propos"));
    about->setObjectName(QStringLiteral("APropos1"));
    connect(about, &QAction::triggered, this, [this] { about_->present(); });
}

void MainWindow::setTabOrder() {
    QList<QWidget*> chain;
    for (int r = 1; r <= model::MaxPanels; ++r)
        for (int c = 1; c <= 4; ++c) chain << GAile->editor(c, r);
    chain << BFinA << E_AngleStab << E_BaBa << RBStabT;
    for (int r = 1; r <= model::MaxPanels; ++r)
        for (int c = 1; c <= 4; ++c) chain << GStab->editor(c, r);
    chain << RBStabCroix << RBStabV << BFinS << ENomPlaneur << E_Masse << SBCdG << EVe << ETas << EFinesse
          << SBcZ << SGProfils << CBProfils << MemoLegendeFoyer << MemoLegende << MemoPlus;
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void MainWindow::formCreate() {
    setWindowTitle(title_);
    model::PanelGrid labels;
    model::LabelPanelGrid(labels);
    GAile->setTexts(labels);
    GStab->setTexts(labels);

    catalogue::Loaded loaded;
    try {
        loaded = catalogue::ChargerProfils(fsPath(startDir_));
    } catch (const std::exception& error) {
        // A catalogue that is there but cannot be read: say so, and go on with the built-in airfoil.
        dialogs_.error(this, title_, QString::fromStdString(error.what()));
        loaded.current = model::BuiltInProfile();
    }
    if (loaded.message) dialogs_.message(this, title_, qt(*loaded.message));
    catalogue_ = std::move(loaded.catalogue);
    for (const model::ProfileRecord& profile : catalogue_.profiles)
        CBProfils->addItem(qt(profile[model::ProfileRecord::Name]));
    CBProfils->setCurrentIndex(-1);
    CBProfils->setEditText(QStringLiteral("Choix du Profil"));

    const char* headers[] = {"Profil", "Alpha 0", "cMo", "cZ max"};
    for (int c = 0; c < 4; ++c) SGProfils->item(0, c)->setText(QString::fromUtf8(headers[c]));
    setCurrentProfile(loaded.current);
    PGraph->hide();
}

void MainWindow::handle(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs_.error(this, title_, QString::fromStdString(error.what()));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        if (watched == E_Masse) handle([this] { recompute(); });
        if (watched == E_BaBa) handle([this] { E_BaBaKeyUp(); });
        if (watched == E_AngleStab) handle([this] { E_AngleStabKeyUp(); });
    }
    if (watched == PPremier && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && PPremier->isEnabled())
        handle([this] { PPremierClick(); });
    return QMainWindow::eventFilter(watched, event);
}

// The sequences -------------------------------------------------------------------------------

void MainWindow::fullUpdate() {
    model::ReadPanelGrid(GAile->texts(), wingPanels_);
    model::ReadPanelGrid(GStab->texts(), stabPanels_);
    recompute();
}

void MainWindow::recompute() {
    BCalculClick();
    BTraceClick();
    followRecompute();
}

void MainWindow::BCalculClick() {
    calc::RunComputation(wingPanels_, stabPanels_, *this, results_, values_);
    computed_ = true;
}

void MainWindow::BTraceClick() {
    PGraph->show();
    plan_.BTraceClick(wingPanels_, stabPanels_, results_, str(E_BaBa->text()));
    I_Plan->show(plan_.picture());
    appendLegend(*MemoLegende, plan_.MemoLegende(), legendShown_);
    appendLegend(*MemoLegendeFoyer, plan_.MemoLegendeFoyer(), foyerLegendShown_);
}

void MainWindow::appendLegend(QPlainTextEdit& memo, const std::vector<std::string>& lines,
                              std::size_t& shown) {
    // Only the new lines: the legends grow by two lines a drawing and are never emptied.
    for (; shown < lines.size(); ++shown) memo.appendPlainText(qt(lines[shown]));
}

// Handlers ------------------------------------------------------------------------------------

void MainWindow::gridKeyUp(PanelGridWidget& grid, QPushButton& okButton, int virtualKey) {
    if (model::IsIgnoredGridKey(virtualKey)) return;
    const int c = grid.currentColumn();
    const int r = grid.currentRow();
    int completeness = 0;
    if (!model::IsNumber(str(grid.text(c, r)))) {
        dialogs_.message(this, title_, qt(model::msg::IncorrectEntry));
        grid.setText(c, r, QString());
    } else {
        completeness = model::RowCompleteness(grid.texts(), r);
    }
    okButton.setEnabled(completeness == 4);
    // Panels join without a step: the root chord follows the tip chord of the panel before.
    if (r >= 2) grid.setText(model::RootChord, r, grid.text(model::TipChord, r - 1));
}

void MainWindow::tailTypeClick(calc::TailType type) {
    E_AngleStab->setEnabled(type == calc::TailType::V);
    fullUpdate();  // a click raised from code runs even while BFinA is disabled
}

void MainWindow::checkTailButton(QRadioButton& button, calc::TailType type) {
    if (button.isChecked()) return;
    {
        const QSignalBlocker t(RBStabT), c(RBStabCroix), v(RBStabV);
        button.setChecked(true);
    }
    syncTailTabStops();
    tailTypeClick(type);
}

// Of the three tail-type buttons, Tab reaches the checked one only.
void MainWindow::syncTailTabStops() {
    for (QRadioButton* button : {RBStabT, RBStabCroix, RBStabV})
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void MainWindow::E_BaBaKeyUp() {
    if (model::IsNonZeroNumber(str(E_BaBa->text()))) recompute();
}

void MainWindow::E_AngleStabKeyUp() {
    if (model::IsNonZeroNumber(str(E_AngleStab->text()))) recompute();
}

void MainWindow::CBProfilsChange(int index) {
    if (index < 0 || index >= static_cast<int>(catalogue_.profiles.size())) return;
    setCurrentProfile(catalogue_.profiles[index]);
    recompute();
}

void MainWindow::PPremierClick() {
    setCgSliderPosition(SafeCgPosition);
    const aero::Real czMax = model::TextToReal(currentProfile()[model::ProfileRecord::CzMax]);
    // 60 % of the airfoil's maximum lift coefficient, in the slider's hundredths.
    if (SetSliderPosition(*SBcZ, aero::roundHalfEvenToInt(aero::Real(0.6) * czMax * 100.0))) SBcZChange();
}

void MainWindow::MDetailsClick() {
    BCalculClick();
    MemoPlus->show();
    SGProfils->show();
}

void MainWindow::Cacher1Click() {
    MemoPlus->hide();
    SGProfils->hide();
}

void MainWindow::clearModel() {
    model::PanelGrid grid = GAile->texts();
    model::ClearPanelGrid(grid, wingPanels_, stabPanels_);
    GAile->setTexts(grid);
    grid = GStab->texts();
    model::ClearPanelGrid(grid, wingPanels_, stabPanels_);
    GStab->setTexts(grid);
}

QString MainWindow::modelFolder() const { return QDir(startDir_).filePath(qt(files::ModelFolder)); }

void MainWindow::Ouvrir1Click() {
    clearModel();
    openFolder_ = modelFolder();
    LRepertoire->setText(openFolder_);
    LRepertoire->adjustSize();
    const QString path = dialogs_.openFileName(this, openFolder_, qt(files::DialogFilter));
    if (!path.isEmpty()) {
        files::OpenModelFile(fsPath(path), catalogue_, *this);
        setWindowTitle(qt(files::OpenedCaption(str(title_), str(path))));
    }
    CBProfils->setEnabled(true);
}

void MainWindow::MenuEnregistrerClick() {
    const QString folder = openFolder_.isEmpty() ? modelFolder() : openFolder_;
    const QString extension = qt(files::DefaultExtension);
    QString path = dialogs_.saveFileName(this, folder, qt(files::DialogFilter), extension);
    if (path.isEmpty()) return;
    path = WithDefaultExtension(path, extension);

    files::ModelTexts model;
    model.gliderName = str(ENomPlaneur->text());
    // The airfoil the results were computed with, not whatever the list's text field shows.
    model.profileName = currentProfile()[model::ProfileRecord::Name];
    model.mass = str(E_Masse->text());
    model.wingRows = files::RowsToSave(GAile->texts());
    model.tailAngle = files::TailAngleLine(tailType(), str(E_AngleStab->text()));
    model.distance = str(E_BaBa->text());
    model.stabRows = files::RowsToSave(GStab->texts());
    const std::string bytes = files::WriteModelFile(model);

    SaveFileBytes(path, bytes);
}

void MainWindow::MenuNouveauClick() {
    auto disableRunControls = [this] {
        SGProfils->hide();
        PPremier->hide();
        MPlus->setEnabled(false);
        MPlus->menuAction()->setEnabled(false);
        CBProfils->setEnabled(false);
        PCentrage->setEnabled(false);
        PcZ->setEnabled(false);
    };
    disableRunControls();
    clearModel();
    plan_.EffacerPlan();
    I_Plan->show(plan_.picture());
    ENomPlaneur->clear();
    E_Masse->setText(QStringLiteral("1000"));
    setCgSliderPosition(SafeCgPosition);
    PGraph->hide();
    MemoPlus->clear();
    setWindowTitle(title_);
    computed_ = false;
    followRecompute();
    // The slider's recompute on the emptied model may have enabled them again: a new model starts
    // with them disabled whatever the slider did.
    disableRunControls();
}

void MainWindow::MAfFichClick() {
    MemoPlus->show();
    PGraph->show();
    const QString path = dialogs_.openFileName(this, openFolder_, qt(files::DialogFilter));
    if (path.isEmpty()) return;
    const std::vector<std::string> lines = model::ReadTextLines(fsPath(path));
    QStringList text;
    for (const std::string& line : lines) text << qt(line);
    MemoPlus->setPlainText(text.join(QLatin1Char('\n')));
}

void MainWindow::MPolaireClick() {
    if (!polar_) polar_ = new PolarWindow(this);
    polar_->showPolar(calc::ComputePolar(wingPanels_, stabPanels_, inputsNow()));
    polar_->present();
}

void MainWindow::MGabaritClick() {
    if (!computed_) {
        dialogs_.message(this, title_, qt(view::msg::TemplateNeedsComputation));
        return;
    }
    const QString extension = QStringLiteral("pdf");
    QString path = dialogs_.saveFileName(this, openFolder_.isEmpty() ? startDir_ : openFolder_,
                                         QStringLiteral("Gabarit PDF (*.pdf)"), extension);
    if (path.isEmpty()) return;
    path = WithDefaultExtension(path, extension);
    const QString today = QLocale(QLocale::French).toString(QDate::currentDate(), QLocale::ShortFormat);
    print::WriteTemplatePdf(fsPath(path),
                            view::MakeTemplate(wingPanels_, stabPanels_, results_, str(E_BaBa->text()),
                                               str(ENomPlaneur->text()), str(today)));
}

void MainWindow::MLestClick() {
    if (!ballast_)
        ballast_ = new BallastDialog(
            [this] {
                return BallastDialog::Context{
                    str(E_Masse->text()), computed_ ? std::optional<double>(results_.CgMm) : std::nullopt};
            },
            this);
    ballast_->present();
}

// The tool windows that are open follow every recompute.
void MainWindow::followRecompute() {
    if (polar_ && polar_->isVisible())
        polar_->showPolar(calc::ComputePolar(wingPanels_, stabPanels_, inputsNow()));
    if (ballast_ && ballast_->isVisible()) ballast_->refresh();
}

calc::PlainControls MainWindow::inputsNow() const {
    calc::PlainControls c;
    c.gliderNameText = gliderName();
    c.mass = massText();
    c.distance = distanceText();
    c.vAngle = vAngleText();
    c.tail = tailType();
    c.cgSlider = {SBCdG->minimum(), SBCdG->maximum(), SBCdG->value()};
    c.liftSlider = {SBcZ->minimum(), SBcZ->maximum(), SBcZ->value()};
    c.profile = currentProfile();
    return c;
}

void MainWindow::setCurrentProfile(const model::ProfileRecord& profile) {
    for (int c = 0; c < 4; ++c) SGProfils->item(1, c)->setText(qt(profile[c]));
}

// calc::RunControls ---------------------------------------------------------------------------

void MainWindow::beginRun() {
    PPremier->show();
    MPlus->setEnabled(true);
    MPlus->menuAction()->setEnabled(true);
    CBProfils->setEnabled(true);
    PCentrage->setEnabled(true);
    PcZ->setEnabled(true);
    MemoPlus->clear();
}

std::string MainWindow::distanceText() const { return str(E_BaBa->text()); }

calc::TailType MainWindow::tailType() const {
    if (RBStabT->isChecked()) return calc::TailType::T;
    if (RBStabV->isChecked()) return calc::TailType::V;
    return calc::TailType::Cross;
}

std::string MainWindow::vAngleText() const { return str(E_AngleStab->text()); }
int MainWindow::cgSliderMax() const { return SBCdG->maximum(); }
int MainWindow::cgSliderPosition() const { return SBCdG->value(); }

model::ProfileRecord MainWindow::currentProfile() const {
    model::ProfileRecord profile;
    for (int c = 0; c < 4; ++c) profile[c] = str(SGProfils->item(1, c)->text());
    return profile;
}

// The run's own narrowing of the range starts no nested run.
void MainWindow::setLiftSliderMax(int max) { SetSliderMax(*SBcZ, max); }
void MainWindow::setLiftSliderMin(int min) { SetSliderMin(*SBcZ, min); }
int MainWindow::liftSliderPosition() const { return SBcZ->value(); }
std::string MainWindow::massText() const { return str(E_Masse->text()); }
void MainWindow::setMassText(const std::string& text) { E_Masse->setText(qt(text)); }
std::string MainWindow::gliderName() const { return str(ENomPlaneur->text()); }

void MainWindow::setResultText(calc::ResultText field, const std::string& text) {
    switch (field) {
        case calc::ResultText::LcZ:
            LcZ->setText(qt(text));
            LcZ->adjustSize();
            return;
        case calc::ResultText::LCdGpc:
            LCdGpc->setText(qt(text));
            return;
        case calc::ResultText::EVe:
            EVe->setText(qt(text));
            EVe->setCursorPosition(0);
            return;
        case calc::ResultText::ETas:
            ETas->setText(qt(text));
            ETas->setCursorPosition(0);
            return;
        case calc::ResultText::EFinesse:
            EFinesse->setText(qt(text));
            EFinesse->setCursorPosition(0);
            return;
    }
}

void MainWindow::setGaugePosition(int position) { PBFinesse->setValue(position); }
void MainWindow::appendReportLine(const std::string& line) { MemoPlus->appendPlainText(qt(line)); }

// files::OpenTarget ---------------------------------------------------------------------------

void MainWindow::setGliderName(const std::string& text) { ENomPlaneur->setText(qt(text)); }

void MainWindow::setProfile(const catalogue::Choice& choice) {
    CBProfils->setEditText(qt(choice.comboText));
    setCurrentProfile(choice.current);
}

void MainWindow::setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) {
    PanelGridWidget& grid = surface == files::Surface::Wing ? *GAile : *GStab;
    for (int c = 1; c <= 4; ++c) grid.setText(c, row, qt(cells[c - 1]));
}

void MainWindow::setTailType(calc::TailType type, const std::string& vAngleText) {
    if (type == calc::TailType::V) {
        E_AngleStab->setText(qt(vAngleText));
        E_AngleStab->setEnabled(true);
        checkTailButton(*RBStabV, calc::TailType::V);
    } else {
        E_AngleStab->setEnabled(false);
        checkTailButton(*RBStabCroix, calc::TailType::Cross);
    }
}

void MainWindow::setDistanceText(const std::string& text) { E_BaBa->setText(qt(text)); }

void MainWindow::setCgSliderPosition(int position) {
    if (SetSliderPosition(*SBCdG, position)) SBCdGChange();
}

}  // namespace app
