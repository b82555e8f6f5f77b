// One recompute event in the window, as a slider drag makes them: computation, result texts,
// report, drawing and the repaint of the drawing area, alone and with the speed polar open. A drag
// must stay far under a 60 Hz frame.

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include "app/main_window.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"
#include "app/platform.h"
#include "app/polar_window.h"
#include "calc/polar.h"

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

// Events a step left behind, by kind, to check that a step is measured whole.
struct EventTally final : QObject {
    QSet<QObject*> painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.insert(watched);
        return false;
    }
};

// Runs the event loop until it has nothing left to do, as the window does after a step before the
// next one: one pass handles only what was posted before it began (the polar's timer, then the
// charts' updates, then their repaint each come one pass later). At most a few passes.
int settle() {
    auto* loop = QAbstractEventDispatcher::instance();
    int passes = 0;
    while (passes < 20 && loop->processEvents(QEventLoop::AllEvents)) ++passes;
    return passes;
}

// The example with its speed polar open, the window idle.
struct ExampleWithPolar : ExampleWindow {
    QWidget* polar = nullptr;
    QScrollBar* lift = nullptr;
    QLabel* marks = nullptr;

    explicit ExampleWithPolar(const QByteArray& airfoil) : ExampleWindow(airfoil) {
        if (!window) return;
        find<QAction>("MPolaire")->trigger();
        polar = find<QWidget>("FPolaire");
        if (!polar || !polar->isVisible()) return;
        settle();
        lift = find<QScrollBar>("SBcZ");
        marks = polar->findChild<QLabel*>(QStringLiteral("LMarques"));
    }
    const char* fault() const { return !window ? "no catalogue" : !marks ? "no polar" : nullptr; }
};

// The same step with the speed polar open, until the window is idle again: the computation, the
// polar (91 positions for a czmax of 1, 401 for a czmax of 5, of which a step runs the slider's own
// alone, when it is new), the update of its charts, and every repaint all that asks for, through
// Qt's own updates as on screen (the charts, the marks text, the main window's fields and drawing).
void BM_SliderStepWithPolarOpen(benchmark::State& state) {
    ExampleWithPolar example(state.range(0) == 1 ? "PassePartout;-3;-0.07;1;" : "Large;-3;-0.07;5;");
    if (const char* fault = example.fault()) return state.SkipWithError(fault);
    QScrollBar* lift = example.lift;
    QLabel* marks = example.marks;
    const auto charts = example.polar->findChildren<QAbstractScrollArea*>();
    int step = 0;
    // One step, looked at: it must end with the polar of that step and both charts repainted.
    {
        EventTally tally;
        qApp->installEventFilter(&tally);
        const QString before = marks->text();
        lift->setValue(60 + (step++ & 1));
        settle();
        qApp->removeEventFilter(&tally);
        if (marks->text() == before) return state.SkipWithError("the polar did not follow the step");
        for (QAbstractScrollArea* chart : charts)
            if (!tally.painted.contains(chart->viewport()))
                return state.SkipWithError("a chart was not repainted");
        if (!tally.painted.contains(example.find<QWidget>("I_Plan")))
            return state.SkipWithError("no drawing");
    }
    int passes = 0;
    for (auto _ : state) {
        lift->setValue(60 + (step++ & 1));
        passes += settle();
    }
    state.counters["passes"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SliderStepWithPolarOpen)->ArgNames({"czmax"})->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Ten steps as a held key sends them faster than they are drawn, then the window until idle: ten
// recomputes, one polar (the last step's) and one repaint.
void BM_SliderBurstWithPolarOpen(benchmark::State& state) {
    ExampleWithPolar example("Large;-3;-0.07;5;");
    if (const char* fault = example.fault()) return state.SkipWithError(fault);
    int burst = 0;
    for (auto _ : state) {
        const int from = 60 + 20 * (burst++ & 1);
        for (int i = 0; i < 10; ++i) example.lift->setValue(from + i);
        settle();
    }
    const app::MainWindow& window = *example.window;
    if (example.marks->text() !=
        app::PolarMarksText(calc::ComputePolar(window.wingPanels(), window.stabPanels(), window.inputsNow())))
        state.SkipWithError("the polar is not the last step's");
}
BENCHMARK(BM_SliderBurstWithPolarOpen)->Unit(benchmark::kMicrosecond);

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
    // Offscreen unless told otherwise: QT_QPA_PLATFORM=xcb on an X server measures the same with
    // what a desktop adds (the copy of each repaint to the server).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
