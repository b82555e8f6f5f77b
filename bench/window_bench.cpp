// One recompute event in the window, as a slider drag makes them: computation, result texts,
// report, drawing and the repaint of the drawing area, alone and with the speed polar open. A drag
// must stay far under a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "app/main_window.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"
#include "app/platform.h"

namespace {

struct SilentDialogs final : app::Dialogs {
    void message(QWidget*, const QString&, const QString&) override {}
    void error(QWidget*, const QString&, const QString&) override {}
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    app::SaveChanges askSaveChanges(QWidget*, const QString&, const QString&) override {
        return app::SaveChanges::Discard;
    }
};

// The documented example, computed, in a window of its own over a one-airfoil catalogue.
struct ExampleWindow {
    QTemporaryDir dir;
    SilentDialogs dialogs;
    std::unique_ptr<app::MainWindow> window;

    explicit ExampleWindow(const QByteArray& airfoil) {
        QFile catalogue(dir.filePath(QStringLiteral("Profils.cmo")));
        if (!catalogue.open(QIODevice::WriteOnly)) return;
        catalogue.write(airfoil + "\r\n");
        catalogue.close();
        window = std::make_unique<app::MainWindow>(QStringLiteral("Tarvik1_3b"), dir.path(), dialogs);
        window->show();
        auto* wing = window->findChild<app::PanelGridWidget*>(QStringLiteral("GAile"));
        auto* stab = window->findChild<app::PanelGridWidget*>(QStringLiteral("GStab"));
        const char* wingRows[][4] = {{"600", "220", "200", "10"}, {"400", "200", "140", "40"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c) wing->setText(c + 1, r + 1, QString::fromLatin1(wingRows[r][c]));
        const char* stabRow[] = {"300", "120", "90", "20"};
        for (int c = 0; c < 4; ++c) stab->setText(c + 1, 1, QString::fromLatin1(stabRow[c]));
        window->findChild<QLineEdit*>(QStringLiteral("E_BaBa"))->setText(QStringLiteral("900"));
        window->findChild<QRadioButton*>(QStringLiteral("RBStabT"))->click();  // full update
    }
    template <class T>
    T* find(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
};

void BM_SliderRecomputeEvent(benchmark::State& state) {
    ExampleWindow example("PassePartout;-3;-0.07;1;");
    if (!example.window) return state.SkipWithError("no catalogue");
    auto* lift = example.find<QScrollBar>("SBcZ");
    auto* image = example.find<app::PlanImage>("I_Plan");
    int step = 0;
    for (auto _ : state) {
        lift->setValue(60 + (step++ & 1));  // as the thumb moves: the change handler runs
        image->repaint();
    }
}
BENCHMARK(BM_SliderRecomputeEvent)->Unit(benchmark::kMicrosecond);

// The same step with the speed polar open, until the window is idle again: the polar's runs (91
// for a czmax of 1, 400 for a czmax of 5) and the update of its charts; with the second argument 1
// the charts are painted too, as the next frame does.
void BM_SliderStepWithPolarOpen(benchmark::State& state) {
    ExampleWindow example(state.range(0) == 1 ? "PassePartout;-3;-0.07;1;" : "Large;-3;-0.07;5;");
    if (!example.window) return state.SkipWithError("no catalogue");
    example.find<QAction>("MPolaire")->trigger();
    auto* polar = example.find<QWidget>("FPolaire");
    if (!polar || !polar->isVisible()) return state.SkipWithError("no polar");
    QCoreApplication::processEvents();
    auto* lift = example.find<QScrollBar>("SBcZ");
    auto* image = example.find<app::PlanImage>("I_Plan");
    int step = 0;
    for (auto _ : state) {
        lift->setValue(60 + (step++ & 1));
        QCoreApplication::processEvents();
        image->repaint();
        if (state.range(1)) polar->repaint();
    }
}
BENCHMARK(BM_SliderStepWithPolarOpen)
    ->ArgsProduct({{1, 5}, {0, 1}})
    ->ArgNames({"czmax", "painted"})
    ->Unit(benchmark::kMicrosecond);

// What a hostile file asks of the window: Fichier › Afficher on a line of a million characters, and
// the speed polar of an airfoil whose maximum lift (1e6) makes the lift slider's range 100 million
// positions long. Each must leave the window answering within a second.
struct AnsweringDialogs final : app::Dialogs {
    QString path;
    void message(QWidget*, const QString&, const QString&) override {}
    void error(QWidget*, const QString&, const QString&) override {}
    QString openFileName(QWidget*, const QString&, const QString&) override { return path; }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    app::SaveChanges askSaveChanges(QWidget*, const QString&, const QString&) override {
        return app::SaveChanges::Discard;
    }
};

void BM_AfficherMillionCharacterLine(benchmark::State& state) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("long.ail")));
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("no file");
    file.write("court\r\n" + QByteArray(1'000'000, 'x') + "\r\n");
    file.close();
    AnsweringDialogs dialogs;
    dialogs.path = file.fileName();
    app::MainWindow window(QStringLiteral("Tarvik1_3b"), dir.path(), dialogs);
    window.show();
    auto* show = window.findChild<QAction*>(QStringLiteral("MAfFich"));
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("MemoPlus"));
    for (auto _ : state) {
        show->trigger();
        memo->repaint();
    }
}
BENCHMARK(BM_AfficherMillionCharacterLine)->Unit(benchmark::kMillisecond);

void BM_PolarOfAHugeLiftRange(benchmark::State& state) {
    QTemporaryDir dir;
    QFile catalogue(dir.filePath(QStringLiteral("Profils.cmo")));
    if (!catalogue.open(QIODevice::WriteOnly)) return state.SkipWithError("no catalogue");
    catalogue.write("H;-3;-0.07;1e6;\r\n");
    catalogue.close();
    AnsweringDialogs dialogs;
    app::MainWindow window(QStringLiteral("Tarvik1_3b"), dir.path(), dialogs);
    window.show();
    auto* wing = window.findChild<app::PanelGridWidget*>(QStringLiteral("GAile"));
    const char* wingRow[] = {"600", "220", "200", "10"};
    for (int c = 0; c < 4; ++c) wing->setText(c + 1, 1, QString::fromLatin1(wingRow[c]));
    window.findChild<QRadioButton*>(QStringLiteral("RBStabT"))->click();  // full update
    auto* polar = window.findChild<QAction*>(QStringLiteral("MPolaire"));
    for (auto _ : state) polar->trigger();
}
BENCHMARK(BM_PolarOfAHugeLiftRange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
