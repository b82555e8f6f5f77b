// The file commands of the "Fichier" menu and the tools of "Outils".
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <utility>

#include "app/ballast_dialog.h"
#include "app/flying_wing_window.h"
#include "app/main_window.h"
#include "app/panel_grid.h"
#include "app/platform.h"
#include "app/polar_view.h"
#include "app/texts.h"
#include "calc/polar.h"
#include "print/template_pdf.h"
#include "view/template.h"

namespace app {

QString MainWindow::modelFolder() const { return QDir(startDir_).filePath(qt(files::ModelFolder)); }

QString MainWindow::saveFolder(const QString& fallback) const {
    if (!modelFile_.isEmpty()) return QFileInfo(modelFile_).absolutePath();
    return openFolder_.isEmpty() ? fallback : openFolder_;
}

void MainWindow::Ouvrir1Click() {
    if (!maySetModelAside()) return;
    openFolder_ = modelFolder();
    LRepertoire->setText(openFolder_);
    LRepertoire->adjustSize();
    const QString path = dialogs_.openFileName(this, openFolder_, Said(words::Id::ModelFileFilter));
    // Cancelled, the model typed in stays as it was.
    if (path.isEmpty()) return;
    openModel(path);
}

// Every way of opening a model ends here: the menu, the command line, a recent model, a drop.
void MainWindow::openModel(const QString& path) {
    modelFile_.clear();
    act([&] { session_.openModelFile(fsPath(path)); },
        [&] {
            // What was read, when it is no file's model, names no file in the caption and none to Save.
            const bool opened = session_.message.empty();
            if (opened) modelFile_ = path;
            markSaved();
            if (opened) rememberModel(path);
        });
}

files::ModelTexts MainWindow::modelTexts() const {
    return session::ModelTextsOf(GAile->texts(), GStab->texts(), inputsNow());
}

void MainWindow::MenuEnregistrerClick() { saveModel(); }

bool MainWindow::saveModel() {
    const QString extension = qt(files::DefaultExtension);
    QString path = dialogs_.saveFileName(this, saveFolder(modelFolder()), Said(words::Id::ModelFileFilter), extension,
                                         modelFile_.isEmpty() ? QString() : QFileInfo(modelFile_).fileName());
    if (path.isEmpty()) return false;
    path = WithDefaultExtension(path, extension);

    std::optional<std::string> bytes;
    act([&] { bytes = session_.saveModel(); });
    if (!bytes) return false;  // a text the file could not hold: nothing written
    SaveFileBytes(path, *bytes);
    modelFile_ = path;
    savedTexts_ = modelTexts();
    updateCaption();
    rememberModel(path);
    return true;
}

void MainWindow::MenuNouveauClick() {
    if (!maySetModelAside()) return;
    modelFile_.clear();
    // New's own mass is typed over as any text.
    act([this] { session_.newModel(); },
        [this] {
            if (session_.message.empty()) markSaved();
        },
        false);
    if (session_.message.empty()) followRecompute();  // the results they showed are gone
}

void MainWindow::MAfFichClick() {
    act([this] { session_.showFile(); });
    const QString path = dialogs_.openFileName(this, openFolder_, Said(words::Id::ModelFileFilter));
    if (path.isEmpty()) return;
    std::vector<std::string> lines = files::ReadShownLines(fsPath(path));
    act([&] { session_.showFile(std::move(lines)); });
}

void MainWindow::MPolaireClick() {
    std::optional<calc::Polar> polar;
    act([&] { polar = session_.polar(); });
    if (!polar) return;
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
    sayReasons(*polar);
    polar_->showPolar(*polar);
    polar_->present();
}

void MainWindow::MGabaritClick() {
    pull();
    if (!session_.fitForTools()) {
        dialogs_.message(this, title_, Said(words::Id::TemplateNeedsComputation));
        return;
    }
    const QString extension = QStringLiteral("pdf");
    // Named after the model's file when there is one.
    QString path = dialogs_.saveFileName(
        this, saveFolder(startDir_), tr("Gabarit PDF (*.pdf)"), extension,
        modelFile_.isEmpty() ? QString()
                             : QFileInfo(modelFile_).completeBaseName() + QLatin1Char('.') + extension);
    if (path.isEmpty()) return;
    path = WithDefaultExtension(path, extension);
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    print::WriteTemplatePdf(fsPath(path), view::MakeTemplate(session_.wingPanels, session_.stabPanels,
                                                             session_.results, session_.controls.distance,
                                                             session_.controls.gliderNameText, str(today),
                                                             language()));
}

void MainWindow::MLestClick() {
    if (!ballast_) {
        ballast_ = new BallastDialog(
            [this] { return BallastDialog::Context{str(E_Masse->text()), session_.targetCgMm()}; }, this);
        GiveKeyboardBackOnHide(ballast_);
    }
    ballast_->present();
}

void MainWindow::MAileVolanteClick() {
    if (!flyingWing_) {
        flyingWing_ = new FlyingWingWindow(
            session_.catalogue.profiles,
            [this] {
                return FlyingWingWindow::Context{session_.wingPanels, session_.controls.profile,
                                                 session_.controls.liftSlider.Position};
            },
            this);
        GiveKeyboardBackOnHide(flyingWing_);
    }
    flyingWing_->present();
}

// The tool windows that are open follow every recompute.
void MainWindow::followRecompute() {
    if (polar_ && polar_->widget()->isVisible()) {
        if (session_.fitForTools()) {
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
    polarPending_ = PolarInputs{session_.wingPanels, session_.stabPanels, inputsNow()};
    if (!polarTimer_->isActive()) polarTimer_->start(0);
}

void MainWindow::refreshPolar() {
    if (!polarPending_ || !polar_->widget()->isVisible()) return polarPending_.reset();
    if (polar_->widget()->isMinimized()) return;  // kept for its restore
    const PolarInputs inputs = *std::exchange(polarPending_, std::nullopt);
    calc::Polar polar = polarCache_.compute(inputs.wing, inputs.stab, inputs.controls);
    sayReasons(polar);
    polar_->showPolar(polar);
}

// The polar window shows the reasons of the positions left out as they come: in the window's language.
void MainWindow::sayReasons(calc::Polar& polar) const {
    polar.skipReasons = polar.reasonsIn(language());
}

}  // namespace app
