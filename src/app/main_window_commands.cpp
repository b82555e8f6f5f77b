// The file commands of the "Fichier" menu and the tools of "Outils".
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <utility>

#include "app/ballast_dialog.h"
#include "app/flying_wing_window.h"
#include "app/main_window.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"
#include "app/platform.h"
#include "app/polar_view.h"
#include "app/texts.h"
#include "calc/polar.h"
#include "model/text_file.h"
#include "print/template_pdf.h"
#include "view/template.h"

namespace app {

void MainWindow::clearModel() {
    model::PanelGrid grid = GAile->texts();
    model::ClearPanelGrid(grid, wingPanels_, stabPanels_);
    GAile->setTexts(grid);
    grid = GStab->texts();
    model::ClearPanelGrid(grid, wingPanels_, stabPanels_);
    GStab->setTexts(grid);
}

QString MainWindow::modelFolder() const { return QDir(startDir_).filePath(qt(files::ModelFolder)); }

QString MainWindow::saveFolder(const QString& fallback) const {
    if (!modelFile_.isEmpty()) return QFileInfo(modelFile_).absolutePath();
    return openFolder_.isEmpty() ? fallback : openFolder_;
}

// Results of a model that is no longer on screen: the fields back to their start-up texts, the
// gauge empty, the report empty and the drawing hidden.
void MainWindow::blankResults() {
    EVe->setText(QStringLiteral("Angle Vé"));
    ETas->setText(QStringLiteral("Vitesse vraie"));
    EFinesse->setText(QStringLiteral("Finesse"));
    setResultText(calc::ResultText::LCdGpc, "-");
    setResultText(calc::ResultText::LcZ, "LcZ");
    PBFinesse->setValue(calc::GaugeMin);
    MemoPlus->clear();
    PGraph->hide();
    computed_ = false;
}

void MainWindow::Ouvrir1Click() {
    if (!maySetModelAside()) return;
    openFolder_ = modelFolder();
    LRepertoire->setText(openFolder_);
    LRepertoire->adjustSize();
    const QString path = dialogs_.openFileName(this, openFolder_, qt(files::DialogFilter));
    // Cancelled, the model typed in stays as it was.
    if (path.isEmpty()) return;
    openModel(path);
}

// Every way of opening a model ends here: the menu, the command line, a recent model, a drop.
void MainWindow::openModel(const QString& path) {
    modelFile_.clear();
    clearModel();
    blankResults();
    try {
        files::OpenModelFile(fsPath(path), catalogue_, *this);
    } catch (...) {
        blankResults();  // whatever a full update on the part read had shown
        // What was read is no file's model: no file name in the caption, none proposed to Save.
        markSaved();
        throw;
    }
    modelFile_ = path;
    markSaved();
    rememberModel(path);
    CBProfils->setEnabled(true);
}

files::ModelTexts MainWindow::modelTexts() const {
    files::ModelTexts model;
    model.gliderName = str(ENomPlaneur->text());
    // The airfoil the results were computed with, not whatever the list's text field shows.
    model.profileName = currentProfile()[model::ProfileRecord::Name];
    model.mass = str(E_Masse->text());
    model.wingRows = files::RowsToSave(GAile->texts());
    model.tailAngle = files::TailAngleLine(tailType(), str(E_AngleStab->text()));
    model.distance = str(E_BaBa->text());
    model.stabRows = files::RowsToSave(GStab->texts());
    return model;
}

void MainWindow::MenuEnregistrerClick() { saveModel(); }

bool MainWindow::saveModel() {
    const QString extension = qt(files::DefaultExtension);
    QString path = dialogs_.saveFileName(this, saveFolder(modelFolder()), qt(files::DialogFilter), extension,
                                         modelFile_.isEmpty() ? QString() : QFileInfo(modelFile_).fileName());
    if (path.isEmpty()) return false;
    path = WithDefaultExtension(path, extension);

    const files::ModelTexts model = modelTexts();
    SaveFileBytes(path, files::WriteModelFile(model));
    modelFile_ = path;
    savedTexts_ = model;
    updateCaption();
    rememberModel(path);
    return true;
}

void MainWindow::MenuNouveauClick() {
    if (!maySetModelAside()) return;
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
    modelFile_.clear();
    ENomPlaneur->clear();
    E_Masse->setText(QStringLiteral("1000"));
    setCgSliderPosition(SafeCgPosition);
    blankResults();  // after the slider's recompute on the emptied model
    markSaved();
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
    const std::vector<std::string> lines = files::ReadShownLines(fsPath(path));
    QStringList text;
    for (const std::string& line : lines) text << shownLine(line);
    MemoPlus->setPlainText(text.join(QLatin1Char('\n')));
}

void MainWindow::MPolaireClick() {
    if (!fitForTools()) {
        dialogs_.message(this, title_, qt(calc::msg::PolarNeedsComputation));
        return;
    }
    if (!polar_) {
        polar_ = NewPolarView(this, PolarLibraryPlaces(QCoreApplication::applicationDirPath()));
        GiveKeyboardBackOnHide(polar_->widget());
        polar_->widget()->installEventFilter(this);  // its restore from the task bar
        polarTimer_ = new QTimer(this);
        polarTimer_->setSingleShot(true);
        connect(polarTimer_, &QTimer::timeout, this, [this] { handle([this] { refreshPolar(); }); });
    }
    polarTimer_->stop();
    polarPending_.reset();
    polar_->showPolar(polarCache_.compute(wingPanels_, stabPanels_, inputsNow()));
    polar_->present();
}

void MainWindow::MGabaritClick() {
    if (!fitForTools()) {
        dialogs_.message(this, title_, qt(view::msg::TemplateNeedsComputation));
        return;
    }
    const QString extension = QStringLiteral("pdf");
    // Named after the model's file when there is one.
    QString path = dialogs_.saveFileName(
        this, saveFolder(startDir_), QStringLiteral("Gabarit PDF (*.pdf)"), extension,
        modelFile_.isEmpty() ? QString()
                             : QFileInfo(modelFile_).completeBaseName() + QLatin1Char('.') + extension);
    if (path.isEmpty()) return;
    path = WithDefaultExtension(path, extension);
    const QString today = QLocale(QLocale::French).toString(QDate::currentDate(), QLocale::ShortFormat);
    print::WriteTemplatePdf(fsPath(path),
                            view::MakeTemplate(wingPanels_, stabPanels_, results_, str(E_BaBa->text()),
                                               str(ENomPlaneur->text()), str(today)));
}

void MainWindow::MLestClick() {
    if (!ballast_) {
        ballast_ = new BallastDialog(
            [this] {
                return BallastDialog::Context{
                    str(E_Masse->text()), fitForTools() ? std::optional<double>(results_.CgMm) : std::nullopt};
            },
            this);
        GiveKeyboardBackOnHide(ballast_);
    }
    ballast_->present();
}

void MainWindow::MAileVolanteClick() {
    if (!flyingWing_) {
        flyingWing_ = new FlyingWingWindow(
            catalogue_.profiles,
            [this] {
                return FlyingWingWindow::Context{wingPanels_, currentProfile(), SBcZ->value()};
            },
            this);
        GiveKeyboardBackOnHide(flyingWing_);
    }
    flyingWing_->present();
}

// The tool windows that are open follow every recompute.
void MainWindow::followRecompute() {
    if (polar_ && polar_->widget()->isVisible()) {
        if (fitForTools()) {
            schedulePolar();
        } else {
            polarTimer_->stop();
            polarPending_.reset();
            polar_->widget()->hide();  // the model it showed is gone
        }
    }
    if (ballast_ && ballast_->isVisible()) ballast_->refresh();
    if (flyingWing_ && flyingWing_->isVisible()) flyingWing_->refresh();
}

// Its hundreds of runs and the redrawing of its charts take longer than a slider step, and a key
// held down sends steps faster than that: computed at each one, they would pile up behind the key.
void MainWindow::schedulePolar() {
    polarPending_ = PolarInputs{wingPanels_, stabPanels_, inputsNow()};
    if (!polarTimer_->isActive()) polarTimer_->start(0);
}

void MainWindow::refreshPolar() {
    if (!polarPending_ || !polar_->widget()->isVisible()) return polarPending_.reset();
    if (polar_->widget()->isMinimized()) return;  // kept for its restore
    const PolarInputs inputs = *std::exchange(polarPending_, std::nullopt);
    polar_->showPolar(polarCache_.compute(inputs.wing, inputs.stab, inputs.controls));
}

}  // namespace app
