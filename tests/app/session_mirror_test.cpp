// The window and the session it shows, driven side by side: the same user events on the window
// (offscreen, as a user: keys, clicks, menus) and on a session::Session of the same catalogue, and
// after each event every field text, enabled state, visibility, slider and message compared. The
// window is the session's view; any rule it kept or added of its own shows here as a difference.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBlock>
#include <QTest>
#include <string>
#include <vector>

#include "../catalogue/naca.h"
#include "app/panel_grid.h"
#include "app/plan_image.h"
#include "app/polar_window.h"
#include "app/texts.h"
#include "session/session.h"
#include "window_fixture.h"

using files::Surface;
using testing_app::Window;

namespace {

// One entry is one user event, which Driver::run performs on the window and on the session. A new
// entry needs a case there. Failure messages print the entry's number, counted from Cell as 0, so
// 13 means Cg.
enum class Act {
    Cell,         // text typed key by key into a cell (its old text selected): surface, column, row
    Append,       // the same, typed at the end of the cell's text
    KeypadMinus,  // the keypad's minus typed at the end of a cell
    Backspace,    // at the end of a cell
    CtrlEnter,    // in a cell of the grid
    Ok,           // surface
    Name,
    Mass,  // typed key by key over the selected old text
    ClearMass,
    Distance,
    VAngle,
    Tail,      // a: 0 T, 1 Cross, 2 V
    PickNext,  // Down in the airfoil list
    Cg,        // a drag that lands at a
    Lift,
    FirstFlight,
    Details,
    HideDetails,
    New,
    Open,  // text: the file's bytes
    Show,  // Afficher on a file of text's bytes
    Polar,
    Save,    // the saved bytes compared
    Import,  // a ".dat" file of text's bytes, given cZ max "1,1"; the catalogue's bytes compared
};

// One event with its arguments. What a, b and c mean depends on the act: surface, column and row
// for the cell acts, the surface for Ok, the button for Tail, the position for Cg and Lift. The
// constructor is not explicit, so the tables can write {Act::Cg, 5} and leave the rest at zero or
// empty.
struct Step {
    Step(Act act, int a = 0, int b = 0, int c = 0, std::string text = {})
        : act(act), a(a), b(b), c(c), text(std::move(text)) {}
    Act act;
    int a;
    int b;
    int c;
    std::string text;
};

// A field typed into, or a file opened.
Step with(Act act, std::string text) { return {act, 0, 0, 0, std::move(text)}; }

// The surface travels as an int in a; Driver::run casts it back.
Step cell(Surface s, int column, int row, std::string text) {
    return {Act::Cell, static_cast<int>(s), column, row, std::move(text)};
}

// The documented example as a model file. sequences() makes its faulty variants by searching this
// text for "1000", "\r\n180\r\n" and "\r\n900\r\n". Those pieces must stay, since replace throws
// when find has found nothing.
constexpr std::string_view Exemple =
    "Exemple\r\nClark Y\r\n1000\r\n600;220;200;10;\r\n400;200;140;40;\r\nStab\r\n180\r\n900\r\n"
    "300;120;90;20;\r\n";

// The example of README, typed as a user types it.
std::vector<Step> documentedExample() {
    // The same figures as Exemple, entered by cell(surface, column, row, text). Column 2 of the
    // wing's second row is not typed; in Exemple it holds 200, the same as column 3 of the row
    // before.
    return {cell(Surface::Wing, 1, 1, "600"), cell(Surface::Wing, 2, 1, "220"),
            cell(Surface::Wing, 3, 1, "200"), cell(Surface::Wing, 4, 1, "10"),
            cell(Surface::Wing, 1, 2, "400"), cell(Surface::Wing, 3, 2, "140"),
            cell(Surface::Wing, 4, 2, "40"),  {Act::Ok, static_cast<int>(Surface::Wing)},
            cell(Surface::Stab, 1, 1, "300"), cell(Surface::Stab, 2, 1, "120"),
            cell(Surface::Stab, 3, 1, "90"),  cell(Surface::Stab, 4, 1, "20"),
            {Act::Ok, static_cast<int>(Surface::Stab)}, with(Act::Distance, "900"),
            with(Act::Mass, "1000")};
}

// The left list is taken by value, so it can be extended and returned while the caller's own list
// stays as it was.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A scenario whose steps build on one another: window and session are made once per sequence, so a
// step meets whatever the earlier ones left. The name becomes the test row's label.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// Builds the whole table afresh at each call. The data slot passes on only an index and the test
// looks it up in a second call, so the order must be the same each time.
std::vector<Sequence> sequences() {
    std::string badMass(Exemple);
    badMass.replace(badMass.find("1000"), 4, "abc");
    std::string vTail(Exemple);
    // Seven characters are replaced: two line breaks of two and the three digits. Searching with
    // the line breaks matches the whole line, never digits inside another number.
    vTail.replace(vTail.find("\r\n180\r\n"), 7, "\r\n95\r\n");
    const std::string naca2412 = testing_airfoil::DatFile(testing_airfoil::Naca(2412), 40, testing_airfoil::Spacing::Cosine, false);
    // Made from vTail, not from Exemple, so this text carries both changes: 95 in place of 180 and
    // x in place of 900.
    std::string vTailBadDistance(vTail);
    vTailBadDistance.replace(vTailBadDistance.find("\r\n900\r\n"), 7, "\r\nx\r\n");
    // Five of the eight sequences type the documented example first, to have a computed model to
    // disturb; the others start from the window as it opens. Some events are repeated on purpose,
    // such as a second 1er Vol, a second new model or a second import of the same airfoil: window
    // and session must also agree when an event finds its work already done or is refused.
    return {
        {"documented example, sliders, 1er Vol, airfoils",
         documentedExample() + std::vector<Step>{{Act::Cg, 5},
                                                 {Act::Lift, 50},
                                                 {Act::FirstFlight},
                                                 {Act::FirstFlight},  // both already there
                                                 {Act::PickNext},
                                                 {Act::PickNext},
                                                 {Act::Lift, 100},
                                                 {Act::PickNext},  // a lower cZ max narrows the range
                                                 {Act::Polar}}},
        {"refused cells, tail types before any panel",
         {cell(Surface::Wing, 1, 1, "1e5"), cell(Surface::Wing, 2, 1, "-"), cell(Surface::Wing, 3, 1, "1,"),
          cell(Surface::Wing, 4, 1, "2OO"), {Act::Ok, static_cast<int>(Surface::Wing)},
          cell(Surface::Stab, 1, 2, "1."), {Act::Tail, 2}, with(Act::VAngle, "95"), {Act::Tail, 0},
          {Act::Tail, 1}, {Act::Polar}, {Act::Cg, 3}}},
        {"mass, distance and angle fields",
         documentedExample() + std::vector<Step>{with(Act::Mass, "9a"),
                                                 {Act::ClearMass},
                                                 with(Act::Mass, "2"),
                                                 with(Act::Distance, "0"),
                                                 with(Act::Distance, "x9"),
                                                 with(Act::Distance, "1200"),
                                                 {Act::Tail, 2},
                                                 with(Act::VAngle, "0"),
                                                 with(Act::VAngle, "200"),
                                                 with(Act::Name, "Pente"),
                                                 {Act::Save}}},
        {"new model",
         documentedExample() + std::vector<Step>{{Act::Cg, 5},
                                                 {Act::New},
                                                 {Act::Polar},
                                                 cell(Surface::Wing, 1, 1, "300"),
                                                 {Act::New},  // the slider already at 13
                                                 {Act::Save}}},
        {"new model whose slider's recompute fails",
         documentedExample() + std::vector<Step>{with(Act::Distance, "x"), {Act::Cg, 3}, {Act::New}}},
        {"keys the grid leaves unchecked, Ctrl+Enter, Détails, Afficher",
         {with(Act::Show, "Une ligne\r\n\r\nune autre\r\n"), cell(Surface::Wing, 1, 1, "600"),
          {Act::KeypadMinus, static_cast<int>(Surface::Wing), 4, 1}, {Act::Append, static_cast<int>(Surface::Wing), 4, 1, "5"},
          cell(Surface::Wing, 2, 1, "220"), cell(Surface::Wing, 3, 1, "200"),
          {Act::Backspace, static_cast<int>(Surface::Wing), 3, 1}, {Act::Backspace, static_cast<int>(Surface::Wing), 3, 1},
          {Act::Backspace, static_cast<int>(Surface::Wing), 3, 1}, {Act::Append, static_cast<int>(Surface::Wing), 3, 1, "1e"},
          {Act::Append, static_cast<int>(Surface::Wing), 3, 1, "180"}, cell(Surface::Wing, 1, 2, "300"),
          {Act::CtrlEnter, static_cast<int>(Surface::Wing)}, {Act::Details}, {Act::Lift, 40}, {Act::HideDetails},
          {Act::Details}, with(Act::Show, "Court\r\n"), {Act::Cg, 2}, {Act::New}, with(Act::Show, "Après\r\n")}},
        {"an airfoil imported, picked, and refused the second time",
         documentedExample() + std::vector<Step>{with(Act::Import, naca2412), {Act::Lift, 30}, {Act::PickNext},
                                                 with(Act::Import, naca2412), {Act::PickNext}, {Act::PickNext}}},
        {"open: a model, a file that is none, a computation that fails",
         {with(Act::Open, std::string(Exemple)),
          {Act::Save},
          with(Act::Open, "Court\r\nClark Y\r\n"),
          with(Act::Open, std::string(vTail)),
          with(Act::Open, badMass),
          with(Act::Open, std::string(Exemple)),
          with(Act::Open, vTailBadDistance),
          {Act::Polar}}},
    };
}

const char* const ResultFields[] = {"EVe", "ETas", "EFinesse"};

QString yes(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }

// What the window shows, one "name=value" line each.
QStringList shown(Window& w) {
    // The order and spelling of these lines are a contract with the session's overload below,
    // because differences() pairs them by position. A line added here needs its twin at the same
    // place there.
    QStringList out;
    for (const char* grid : {"GAile", "GStab"}) {
        auto* g = w.find<app::PanelGridWidget>(grid);
        // Columns and rows count from 1, and all MaxPanels rows are read, so a stray text in an
        // unused row shows up too.
        for (int r = 1; r <= model::MaxPanels; ++r)
            for (int c = 1; c <= 4; ++c) out << QStringLiteral("%1[%2,%3]=%4").arg(grid).arg(c).arg(r).arg(g->text(c, r));
    }
    for (const char* field : {"ENomPlaneur", "E_Masse", "E_BaBa", "E_AngleStab", "EVe", "ETas", "EFinesse"})
        out << QStringLiteral("%1=%2").arg(field, w.text(field));
    for (const char* label : {"LCdGpc", "LcZ"}) out << QStringLiteral("%1=%2").arg(label, w.find<QLabel>(label)->text());
    out << QStringLiteral("PBFinesse=%1").arg(w.find<QProgressBar>("PBFinesse")->value());
    for (const char* bar : {"SBCdG", "SBcZ"}) {
        auto* b = w.find<QScrollBar>(bar);
        // Range and position go into one line, in the form SBCdG=0..100@5, so a range that moved
        // without its position is caught as well.
        out << QStringLiteral("%1=%2..%3@%4").arg(bar).arg(b->minimum()).arg(b->maximum()).arg(b->value());
    }
    // Three answers run together: T alone checked gives "yesnono". None or two checked would show
    // too, which the session's single tail value cannot produce.
    out << QStringLiteral("tail=%1%2%3")
               .arg(yes(w.find<QRadioButton>("RBStabT")->isChecked()), yes(w.find<QRadioButton>("RBStabCroix")->isChecked()),
                    yes(w.find<QRadioButton>("RBStabV")->isChecked()));
    // isEnabled() gives the effective state: a widget also reads as disabled when a parent is.
    for (const char* enabled : {"E_AngleStab", "BFinA", "BFinS", "CBProfils", "PCentrage", "PcZ"})
        out << QStringLiteral("%1.enabled=%2").arg(enabled, yes(w.find<QWidget>(enabled)->isEnabled()));
    out << QStringLiteral("MPlus.enabled=%1").arg(yes(w.find<QMenu>("MPlus")->menuAction()->isEnabled()));
    // isHidden() looks at the widget's own flag. isVisible() would also depend on whether its
    // parents are on screen.
    for (const char* hidden : {"PPremier", "PGraph", "MemoPlus", "SGProfils"})
        out << QStringLiteral("%1.shown=%2").arg(hidden, yes(!w.find<QWidget>(hidden)->isHidden()));
    out << QStringLiteral("MemoPlus=%1").arg(w.find<QPlainTextEdit>("MemoPlus")->toPlainText());
    auto* profile = w.find<QTableWidget>("SGProfils");
    // The values are read from row 1. The item is dereferenced, so the window must have filled all
    // four cells before the first comparison.
    for (int c = 0; c < 4; ++c) out << QStringLiteral("SGProfils[%1]=%2").arg(c).arg(profile->item(1, c)->text());
    auto* list = w.find<QComboBox>("CBProfils");
    out << QStringLiteral("CBProfils=%1 (%2 items)").arg(list->currentText()).arg(list->count());
    out << QStringLiteral("drawings=%1").arg(w.window().plan().LegendLinesAdded());
    // Only the last line of each legend is compared here; the number of lines is covered by the
    // drawings entry above.
    for (const char* memo : {"MemoLegende", "MemoLegendeFoyer"})
        out << QStringLiteral("%1=%2").arg(memo, w.find<QPlainTextEdit>(memo)->document()->lastBlock().text());
    return out;
}

// The same of the session.
QStringList shown(const session::Session& s, const session::Session& start) {
    using app::qt;
    // start is the session as it was before any step. It serves only as the zero point for the
    // count of legend lines.
    QStringList out;
    // The pairs hold pointers, so the grids are read in place and not copied.
    for (const auto& [name, grid] : {std::pair{"GAile", &s.wingGrid}, std::pair{"GStab", &s.stabGrid}})
        for (int r = 1; r <= model::MaxPanels; ++r)
            for (int c = 1; c <= 4; ++c)
                out << QStringLiteral("%1[%2,%3]=%4").arg(name).arg(c).arg(r).arg(qt(grid->cell(c, r)));
    const calc::PlainControls& k = s.controls;
    out << QStringLiteral("ENomPlaneur=") + qt(k.gliderNameText) << QStringLiteral("E_Masse=") + qt(k.mass)
        << QStringLiteral("E_BaBa=") + qt(k.distance) << QStringLiteral("E_AngleStab=") + qt(k.vAngle);
    // The names come from calc::controlName and must equal the widget names written out in the
    // window's overload, in this order: three edits, then two labels.
    for (calc::ResultText f : {calc::ResultText::EVe, calc::ResultText::ETas, calc::ResultText::EFinesse,
                               calc::ResultText::LCdGpc, calc::ResultText::LcZ})
        out << qt(calc::controlName(f)) + QLatin1Char('=') + qt(k.text(f));
    out << QStringLiteral("PBFinesse=%1").arg(k.gauge);
    for (const auto& [name, bar] : {std::pair{"SBCdG", &k.cgSlider}, std::pair{"SBcZ", &k.liftSlider}})
        out << QStringLiteral("%1=%2..%3@%4").arg(name).arg(bar->Min).arg(bar->Max).arg(bar->Position);
    out << QStringLiteral("tail=%1%2%3")
               .arg(yes(k.tail == calc::TailType::T), yes(k.tail == calc::TailType::Cross), yes(k.tail == calc::TailType::V));
    out << QStringLiteral("E_AngleStab.enabled=") + yes(s.vAngleEnabled) << QStringLiteral("BFinA.enabled=") + yes(s.wingOkEnabled)
        << QStringLiteral("BFinS.enabled=") + yes(s.stabOkEnabled);
    // One flag answers for all these controls, for the MPlus menu and for the visibility of
    // PPremier. The window therefore has to switch all of them together.
    for (const char* enabled : {"CBProfils", "PCentrage", "PcZ"})
        out << QStringLiteral("%1.enabled=%2").arg(enabled, yes(k.runControlsEnabled));
    out << QStringLiteral("MPlus.enabled=") + yes(k.runControlsEnabled);
    out << QStringLiteral("PPremier.shown=") + yes(k.runControlsEnabled) << QStringLiteral("PGraph.shown=") + yes(s.drawingShown)
        << QStringLiteral("MemoPlus.shown=") + yes(s.reportShown) << QStringLiteral("SGProfils.shown=") + yes(s.profileShown);
    QStringList report;
    for (const std::string& line : k.report) report << qt(line);
    // toPlainText() separates its lines with a line feed, so the report is joined the same way.
    out << QStringLiteral("MemoPlus=") + report.join(QLatin1Char('\n'));
    for (int c = 0; c < 4; ++c) out << QStringLiteral("SGProfils[%1]=%2").arg(c).arg(qt(k.profile[c]));
    out << QStringLiteral("CBProfils=%1 (%2 items)").arg(qt(s.profileComboText)).arg(s.catalogue.profiles.size());
    // What was added before the copy in start was made is subtracted, leaving the lines the steps
    // brought. The window's own count is held against that.
    out << QStringLiteral("drawings=%1").arg(s.plan.LegendLinesAdded() - start.plan.LegendLinesAdded());
    // back() on an empty list is undefined, so an empty legend is given as an empty text, which is
    // also what the last block of an empty memo yields.
    for (const auto& [memo, lines] : {std::pair{"MemoLegende", &s.plan.MemoLegende()},
                                      std::pair{"MemoLegendeFoyer", &s.plan.MemoLegendeFoyer()}})
        out << QStringLiteral("%1=%2").arg(memo, lines->empty() ? QString() : qt(lines->back()));
    return out;
}

QString differences(const QStringList& window, const QStringList& session) {
    QStringList out;
    // Runs to the end of the longer list. value() gives an empty string past the end, so a line
    // that one side lacks is reported as a difference and not read out of bounds.
    for (qsizetype i = 0; i < std::max(window.size(), session.size()); ++i) {
        const QString a = window.value(i), b = session.value(i);
        if (a != b) out << QStringLiteral("  window  %1\n  session %2").arg(a, b);
    }
    return out.join(QLatin1Char('\n'));
}

// The boxes a step brought up, "message: ..." or "error: ...".
QStringList boxes(const testing_app::FakeDialogs& d, qsizetype messages, qsizetype errors) {
    // messages and errors are the list lengths from before the step, so only the boxes added since
    // are returned.
    QStringList out;
    for (qsizetype i = messages; i < d.messages.size(); ++i) out << QStringLiteral("message: ") + d.messages[i].text;
    for (qsizetype i = errors; i < d.errors.size(); ++i) out << QStringLiteral("error: ") + d.errors[i].text;
    return out;
}

void write(const QString& path, const std::string& bytes) {
    QFile file(path);
    // A short write counts as a failure like a file that won't open. qFatal ends the run, since a
    // step fed from a broken file would prove nothing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        qFatal("cannot write %s", qPrintable(path));
}

std::string read(const QString& path) {
    QFile file(path);
    // A file that can't be opened reads as empty. The Save step relies on this: when the window
    // wrote nothing, the comparison fails against the session's bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Carries one window and one session through the same events. The session loads its catalogue from
// the window's own folder, so both start from the same airfoils. The window is held by reference
// and must outlive the driver.
class Driver {
public:
    explicit Driver(Window& w)
        : w_(w), s_(catalogue::ChargerProfils(app::fsPath(w.dir()))), start_(s_) {}

    const session::Session& session() const { return s_; }
    const session::Session& start() const { return start_; }

    // Runs the step on both; returns the boxes of each, as lists.
    std::pair<QStringList, QStringList> run(const Step& step) {
        // Taken before the window acts, as the marks from which boxes() picks out this step's
        // share.
        const qsizetype messages = w_.dialogs().messages.size(), errors = w_.dialogs().errors.size();
        QStringList said;
        // Records the message the session holds now, in the same form boxes() uses. It belongs
        // right after each session call: in the key loops it runs for every key, so a text that
        // raises a box at each of three keys gives three entries.
        const auto note = [&] {
            if (!s_.message.empty())
                said << (s_.messageIsError ? QStringLiteral("error: ") : QStringLiteral("message: ")) + app::qt(s_.message);
        };
        // Worked out for every step but read only by the cases for cells, grids and Ok; for other
        // acts a means something else.
        const Surface surface = static_cast<Surface>(step.a);
        const char* grid = surface == Surface::Wing ? "GAile" : "GStab";
        const QString text = QString::fromStdString(step.text);
        // A field's keys one at a time: the first replaces the selected old text, the others follow it.
        const auto keyByKey = [&](const char* field, auto&& event, auto&& textNow) {
            // The window gets all the keys at once and the session one by one below; they are
            // compared only when the step is over.
            w_.type(field, text);
            for (std::size_t i = 0; i < step.text.size(); ++i) {
                // The session is handed the full text after each key: "1200" over "900" arrives as
                // "1", "12", "120", "1200". The text so far is asked for again each time, so
                // whatever the session made of the previous key is what the next one extends. It
                // goes byte by byte, so these texts must be plain ASCII.
                event((i == 0 ? std::string() : std::string(textNow())) + step.text[i]);
                note();
            }
        };
        switch (step.act) {
            case Act::Cell:
            case Act::Append: {
                if (step.act == Act::Cell) {
                    w_.typeCell(grid, step.b, step.c, text);
                } else {
                    QLineEdit* editor = w_.find<app::PanelGridWidget>(grid)->editor(step.b, step.c);
                    editor->setFocus();
                    // Moves the cursor to the end without selecting, so the keys add to the old
                    // text and don't replace it.
                    editor->end(false);
                    QTest::keyClicks(editor, text);
                }
                // Only Cell drops the old text at its first key. Append extends it from the start:
                // "5" after "-" gives "-5".
                bool first = step.act == Act::Cell;
                for (char key : step.text) {
                    model::PanelGrid& g = surface == Surface::Wing ? s_.wingGrid : s_.stabGrid;
                    s_.typeCell(surface, step.b, step.c, (first ? std::string() : g.cell(step.b, step.c)) + key);
                    first = false;
                    note();
                }
                break;
            }
            case Act::KeypadMinus:
            case Act::Backspace: {
                QLineEdit* editor = w_.find<app::PanelGridWidget>(grid)->editor(step.b, step.c);
                editor->setFocus();
                editor->end(false);
                // The keypad modifier matters: the same key without it has another code, as the
                // table of virtual keys in platform_test.cpp shows.
                const bool minus = step.act == Act::KeypadMinus;
                QTest::keyClick(editor, minus ? Qt::Key_Minus : Qt::Key_Backspace, minus ? Qt::KeypadModifier : Qt::NoModifier);
                model::PanelGrid& g = surface == Surface::Wing ? s_.wingGrid : s_.stabGrid;
                // The session's side is done in two halves, the text first and the key's release
                // after it, because the release handler finds the new text already in the cell.
                // Three Backspaces on "200" leave "20", "2" and an empty cell. On an empty cell
                // nothing is removed, as pop_back would be undefined, but the release is still
                // reported.
                std::string now = g.cell(step.b, step.c);
                if (minus)
                    now += '-';
                else if (!now.empty())
                    now.pop_back();
                g.setCell(step.b, step.c, now);
                // 109 and 8 are the codes app::VirtualKey gives for the keypad's minus and for
                // Backspace.
                s_.releaseKeyInCell(surface, step.b, step.c, minus ? 109 : 8);
                note();
                break;
            }
            case Act::CtrlEnter: {
                // The keys go to the first cell, but validatePanels() takes no surface: the
                // shortcut is not tied to one grid on the session's side.
                QLineEdit* editor = w_.find<app::PanelGridWidget>(grid)->editor(1, 1);
                editor->setFocus();
                QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
                s_.validatePanels();
                note();
                break;
            }
            case Act::Ok:
                w_.click(surface == Surface::Wing ? "BFinA" : "BFinS");
                s_.pressOk(surface);
                note();
                break;
            case Act::Name:
                // The name goes to the session whole and no message is noted, so a box raised by
                // the window here would count as a difference.
                w_.type("ENomPlaneur", text);
                s_.typeGliderName(step.text);
                break;
            case Act::Mass:
                keyByKey("E_Masse", [&](const std::string& t) { s_.typeMass(t); }, [&] { return s_.controls.mass; });
                break;
            case Act::ClearMass: {
                // Emptying the field is one event with an empty text. keyByKey could not express
                // it, since its loop makes no session call for an empty string.
                auto* mass = w_.find<QLineEdit>("E_Masse");
                mass->setFocus();
                mass->selectAll();
                QTest::keyClick(mass, Qt::Key_Backspace);
                s_.typeMass("");
                note();
                break;
            }
            case Act::Distance:
                keyByKey("E_BaBa", [&](const std::string& t) { s_.typeDistance(t); }, [&] { return s_.controls.distance; });
                break;
            case Act::VAngle:
                keyByKey("E_AngleStab", [&](const std::string& t) { s_.typeVAngle(t); }, [&] { return s_.controls.vAngle; });
                break;
            case Act::Tail: {
                // The order must follow the values of calc::TailType, because the same number
                // picks the button here and is cast to the type below.
                const char* buttons[] = {"RBStabT", "RBStabCroix", "RBStabV"};
                w_.click(buttons[step.a]);
                s_.clickTailType(static_cast<calc::TailType>(step.a));
                note();
                break;
            }
            case Act::PickNext: {
                auto* list = w_.find<QComboBox>("CBProfils");
                // Read before the key press, which moves the current index. The position in the
                // list is also the index handed to the session.
                const int next = list->currentIndex() + 1;
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Down);
                if (next < list->count()) {  // Down on the last item picks nothing
                    s_.pickProfile(next);
                    note();
                }
                break;
            }
            case Act::Cg:
            case Act::Lift:
                // A QScrollBar emits nothing when set to the value it already has, while the
                // session is called regardless. A step to the same position thus also checks that
                // the session then changes nothing.
                w_.find<QScrollBar>(step.act == Act::Cg ? "SBCdG" : "SBcZ")->setValue(step.a);
                if (step.act == Act::Cg)
                    s_.moveCgSlider(step.a);
                else
                    s_.moveLiftSlider(step.a);
                note();
                break;
            case Act::FirstFlight:
                QTest::mouseClick(w_.find<QLabel>("PPremier"), Qt::LeftButton);
                s_.firstFlight();
                note();
                break;
            case Act::Details:
            case Act::HideDetails:
                w_.trigger(step.act == Act::Details ? "MDetails" : "Cacher1");
                if (step.act == Act::Details)
                    s_.showDetails();
                else
                    s_.hideDetails();
                note();
                break;
            case Act::New:
                w_.trigger("MenuNouveau");
                s_.newModel();
                note();
                break;
            case Act::Open:
            case Act::Show: {
                const QString path = QDir(w_.dir()).filePath(QStringLiteral("Voilures/modele.ail"));
                write(path, step.text);
                // The answer must be queued before the menu is triggered, because the window asks
                // for the file while trigger() runs.
                w_.dialogs().openAnswers << path;
                if (step.act == Act::Open) {
                    w_.trigger("Ouvrir1");
                    s_.openModelFile(app::fsPath(path));
                } else {
                    w_.trigger("MAfFich");
                    // The session takes lines and not a path here, so the file is read for it
                    // first.
                    s_.showFile(files::ReadShownLines(app::fsPath(path)));
                }
                note();
                break;
            }
            case Act::Polar: {
                // The window's side comes from the menu. The session's is polar(), whose result
                // also decides whether there are polar windows to close.
                w_.trigger("MPolaire");
                // What the polar shows is the tools' concern: closed, it follows nothing.
                if (s_.polar())
                    for (app::PolarWindow* polar : w_.window().findChildren<app::PolarWindow*>()) polar->close();
                note();
                break;
            }
            case Act::Save: {
                const QString path = QDir(w_.dir()).filePath(QStringLiteral("Voilures/enregistre.ail"));
                w_.dialogs().saveAnswers << path;
                w_.trigger("MenuEnregistrer");
                const std::optional<std::string> bytes = s_.saveModel();
                note();
                // This text has no counterpart among the window's boxes, so adding it makes the
                // comparison of the two lists fail. That is how a difference in bytes reaches the
                // test.
                if (!bytes || read(path) != *bytes) said << QStringLiteral("saved bytes differ");
                // Removed so that a later save that writes nothing can't pass on this file's
                // bytes.
                QFile::remove(path);
                break;
            }
            case Act::Import: {
                const QString dat = QDir(w_.dir()).filePath(QStringLiteral("profil.dat"));
                const QString cataloguePath = QDir(w_.dir()).filePath(QStringLiteral("Profils.cmo"));
                write(dat, step.text);
                // Read before the window imports, since the import may rewrite the file. The
                // session must start from the same bytes the window did.
                const std::string before = read(cataloguePath);
                // Takes the proposal by value and changes the copy. Both sides use it, so they add
                // the same entry.
                const auto withCzMax = [](model::ProfileRecord entry) {
                    entry[model::ProfileRecord::CzMax] = "1,1";
                    return entry;
                };
                // Answered once; asked again after a refusal, cancelled.
                int asked = 0;
                // The function refers to this step's local variables, so it serves this step only;
                // every Import installs its own before it triggers the menu.
                w_.window().airfoilImport().dialog = [&](QWidget*, const catalogue::airfoil::Imported&,
                                                         const model::ProfileRecord& proposal) {
                    return ++asked == 1 ? std::optional(withCzMax(proposal)) : std::optional<model::ProfileRecord>();
                };
                w_.dialogs().openAnswers << dat;
                w_.trigger("MImportProfil");
                const std::optional<catalogue::airfoil::Imported> imported = s_.readAirfoil(step.text);
                note();
                // No value means the session refused the file itself, so there is no entry to add.
                if (imported) {
                    const std::optional<std::string> bytes =
                        s_.addAirfoil(withCzMax(session::ProposedAirfoilEntry(*imported)), before);
                    note();
                    // When the entry is refused, addAirfoil gives no bytes and the window's
                    // catalogue must still equal what it was before.
                    if (read(cataloguePath) != bytes.value_or(before)) said << QStringLiteral("catalogue bytes differ");
                }
                break;
            }
        }
        // The window's boxes come first and the session's second; the test unpacks them in that
        // order.
        return {boxes(w_.dialogs(), messages, errors), said};
    }

private:
    // Members are initialised in this order, whatever the constructor's list says. start_ copies
    // s_, so it has to stay after it.
    Window& w_;
    session::Session s_;
    const session::Session start_;
};

}  // namespace

class SessionMirrorTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowShowsTheSessionAfterEveryEvent_data() {
        // Only an index is passed, as an int needs no metatype registration the way a Sequence
        // would.
        QTest::addColumn<int>("index");
        const std::vector<Sequence> all = sequences();
        for (std::size_t i = 0; i < all.size(); ++i) QTest::newRow(all[i].name) << static_cast<int>(i);
    }
    void theWindowShowsTheSessionAfterEveryEvent() {
        QFETCH(int, index);
        const Sequence sequence = sequences()[static_cast<std::size_t>(index)];
        Window w;
        Driver d(w);
        // Compared once before any step, so a difference at start-up isn't blamed on the first
        // event.
        QCOMPARE(shown(w), shown(d.session(), d.start()));
        for (std::size_t i = 0; i < sequence.steps.size(); ++i) {
            const auto [windowBoxes, sessionBoxes] = d.run(sequence.steps[i]);
            // Steps are counted from 1 here, while the act is printed as its number in the enum.
            const QString where = QStringLiteral("after step %1 (act %2)").arg(i + 1).arg(int(sequence.steps[i].act));
            // Boxes come before fields because QVERIFY2 leaves the test at the first failure: a
            // missing or extra message is reported ahead of the field differences it may go with.
            QVERIFY2(windowBoxes == sessionBoxes, qPrintable(where + QStringLiteral("\n  window  ") + windowBoxes.join(QStringLiteral(" | ")) +
                                                             QStringLiteral("\n  session ") + sessionBoxes.join(QStringLiteral(" | "))));
            const QString diff = differences(shown(w), shown(d.session(), d.start()));
            QVERIFY2(diff.isEmpty(), qPrintable(where + QLatin1Char('\n') + diff));
            // The drawing has no line in shown(), so it is compared as a whole, shape by shape in
            // the model and not as pixels.
            QVERIFY2(w.find<app::PlanImage>("I_Plan")->picture() == d.session().plan.picture(),
                     qPrintable(where + QStringLiteral(": another drawing")));
        }
    }
};

// Creates the widget application before any slot builds a Window.
QTEST_MAIN(SessionMirrorTest)
#include "session_mirror_test.moc"
