/*
 * Turns each user event into changes on plain state and then a computation. A public handler
 * clears the last message, stores the input and, where results depend on it, calls recompute,
 * which runs the calculation and then redraws the plan. Errors travel as aero::Error up to handle,
 * which makes them the event's message. Opening a model drives the same state through the
 * files::OpenTarget overrides, which let errors pass to the opener. Each run is first made in the
 * other language, so that a switch only swaps texts. The tools read the tables and results the
 * last events left.
 */
#include "session/session.h"

#include <utility>

#include "aero/error.h"
#include "aero/real.h"
#include "calc/run.h"
#include "catalogue/airfoil_entry.h"
#include "catalogue/airfoil_messages.h"
#include "model/grid_entry.h"
#include "model/numbers.h"

namespace session {

namespace {

// Applied twice it gives the language back. setLanguage relies on this: other_ holds the texts of
// the language not in controls.textLanguage.
words::Language otherThan(words::Language language) {
    return language == words::Language::French ? words::Language::English : words::Language::French;
}

}  // namespace

// Writes one language only, that of the controls; blankResults resets the other language's copy
// beside it.
void BlankResultTexts(calc::PlainControls& controls) {
    controls.texts = calc::StartUpTexts(controls.textLanguage);
    controls.gauge = calc::GaugeMin;
    controls.report.clear();
}

files::ModelTexts ModelTextsOf(const model::PanelGrid& wing, const model::PanelGrid& stab,
                               const calc::PlainControls& controls) {
    files::ModelTexts model;
    model.gliderName = controls.gliderNameText;
    // The airfoil the results were computed with, not whatever the list's text field shows.
    model.profileName = controls.profile[model::ProfileRecord::Name];
    model.mass = controls.mass;
    // Taken from the grids' texts, not from the panel tables, so cells typed since the last full
    // update are included.
    model.wingRows = files::RowsToSave(wing);
    model.tailAngle = files::TailAngleLine(controls.tail, controls.vAngle);
    model.distance = controls.distance;
    model.stabRows = files::RowsToSave(stab);
    return model;
}

model::ProfileRecord ProposedAirfoilEntry(const catalogue::airfoil::Imported& imported) {
    namespace airfoil = catalogue::airfoil;
    return {{airfoil::ProposedName(imported.name), airfoil::RoundedText(imported.values.alpha0Deg, 2),
             airfoil::RoundedText(imported.values.cm0, 3), ""}};
}

Session::Session(catalogue::Loaded loaded) : catalogue(std::move(loaded.catalogue)) {
    model::LabelPanelGrid(wingGrid);
    model::LabelPanelGrid(stabGrid);
    controls.profile = std::move(loaded.current);
}

// The list's text and the record computed with are set separately, as they may differ. Nothing is
// recomputed here: the new airfoil counts from the next run.
void Session::setProfile(const catalogue::Choice& choice) {
    profileComboText = choice.comboText;
    profileChosen_ = true;
    controls.profile = choice.current;
    missingAirfoil = choice.missing;
}

// Cells 0 to 3 go to grid columns 1 to 4. Unlike typeCell, it checks nothing and leaves the OK
// buttons alone; the tables follow at the next fullUpdate.
void Session::setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) {
    model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    for (int c = 1; c <= 4; ++c) grid.setCell(c, row, cells[c - 1]);
}

// The angle is kept only for a V tail; for another type the text is ignored and the earlier angle
// stays. The angle is stored before the type is compared, so the update that a change of type sets
// off already uses it.
void Session::setTailType(calc::TailType type, const std::string& vAngleText) {
    if (type == calc::TailType::V) controls.vAngle = vAngleText;
    vAngleEnabled = type == calc::TailType::V;
    if (controls.tail == type) return;
    // A radio button checked from code runs its click handling, as a user's click does.
    controls.tail = type;
    fullUpdate();
}

// The one step that carries the grids into the tables. Mass, distance, airfoil and slider events
// call recompute alone, so they work on the panels as last read here, not on cells typed since.
void Session::fullUpdate() {
    model::ReadPanelGrid(wingGrid, wingPanels);
    model::ReadPanelGrid(stabGrid, stabPanels);
    recompute();
}

void Session::setCgSliderPosition(int position) {
    if (controls.cgSlider.setPosition(position)) recompute();
}

void Session::setLiftSliderPosition(int position) {
    if (controls.liftSlider.setPosition(position)) recompute();
}

// The flag is tested first: after blanking, results still holds the old numbers, which must not
// reach the tools.
bool Session::fitForTools() const { return computed && calc::ResultsFitForTools(wingPanels, results, values); }

void Session::compute() {
    // Must come before the real run, because it copies the controls and results that the run is
    // about to change.
    runInOtherLanguage();
    computing_ = true;
    // Counted before the run, so a run that throws counts too. In that case computing_ stays true,
    // until handle clears it, and computed keeps its earlier value.
    ++runs;
    calc::RunComputation(wingPanels, stabPanels, controls, results, values);
    computing_ = false;
    computed = true;
}

// A run that throws skips the drawing, so the plan, its legends and the recompute count stay those
// of the last success.
void Session::recompute() {
    compute();
    plan.BTraceClick(wingPanels, stabPanels, results, controls.distance);
    // Kept apart from results because showDetails computes without drawing: the legends must go on
    // matching the plan on screen.
    drawnCg_ = {results.CgPct, results.CgMm};
    drawingShown = true;
    ++recomputes;
}

// The same run on a copy of the inputs as they stand before it: the texts only depend on the language
// through their wording, so it writes what the run is about to write, in the other language, and
// fails where it fails. A run takes microseconds.
void Session::runInOtherLanguage() {
    calc::PlainControls copy = controls;
    copy.textLanguage = otherThan(controls.textLanguage);
    // The run starts from the texts already held in this language, so those that a failing run
    // never reaches keep their earlier wording, just as in the session's own language.
    copy.texts = std::move(other_.fields);
    copy.report = std::move(other_.report);
    calc::Results copyResults = results;
    calc::RunValues copyValues;
    try {
        calc::RunComputation(wingPanels, stabPanels, copy, copyResults, copyValues);
    } catch (const aero::Error&) {
        // The run in the session's language fails at the same step and says so.
    }
    // Done after a failure as well: the part-written texts are what a switch has to show.
    other_.fields = std::move(copy.texts);
    other_.report = std::move(copy.report);
}

void Session::setLanguage(words::Language language) {
    // Without this return the swap would put the other language's texts on show under an unchanged
    // language.
    if (language == controls.textLanguage) return;
    // From French to English, the controls take the English texts and other_ keeps the French
    // ones, ready for the way back.
    std::swap(controls.texts, other_.fields);
    std::swap(controls.report, other_.report);
    controls.textLanguage = language;
    if (said_) message = said_->text(language);
    if (!profileChosen_) profileComboText = words::Pattern(words::Id::CaptionChooseAirfoil, language);
}

// Blanking the results hides the drawing but keeps drawnCg_, so the legend outlives it until the
// next drawing replaces the numbers.
std::string Session::cgLegend() const {
    return drawnCg_ ? view::CgLegend(drawnCg_->first, drawnCg_->second, language()) : std::string();
}

std::string Session::neutralPointLegend() const {
    return drawnCg_ ? std::string(words::Pattern(words::Id::PlanNeutralPointLegend, language())) : std::string();
}

// Both languages are blanked, or a switch would bring back the old model's results. Clearing
// computed also closes the tools that need a computation.
void Session::blankResults() {
    BlankResultTexts(controls);
    other_.fields = calc::StartUpTexts(otherThan(controls.textLanguage));
    other_.report.clear();
    drawingShown = false;
    computed = false;
}

// Empties the panels only; mass, distance, tail and airfoil are left to the caller.
void Session::clearModel() {
    model::ClearPanelGrid(wingGrid, wingPanels, stabPanels);
    model::ClearPanelGrid(stabGrid, wingPanels, stabPanels);
}

void Session::quiet() {
    // The kept error goes with its text, or the next language switch would bring the message back.
    said_.reset();
    message.clear();
    messageIsError = false;
}

void Session::say(const aero::Error& said, bool isError) {
    // The error itself is kept, not just its wording, so that setLanguage can word it again.
    said_ = said;
    message = said.text(language());
    messageIsError = isError;
}

// The boundary where an aero::Error stops; other exceptions pass through. State changed before the
// throw is not rolled back. Clearing computing_ here means that code needing to know whether a run
// failed must look before the error arrives.
template <class F>
void Session::handle(F&& handler) {
    quiet();
    try {
        handler();
    } catch (const aero::Error& e) {
        computing_ = false;
        say(e);
    }
}

// The user's events -----------------------------------------------------------------------------

void Session::typeCell(files::Surface surface, int column, int row, const std::string& text) {
    // Changes the grid alone; the tables and results wait for a full update.
    quiet();
    if (column < 1 || column > 4 || row < 1 || row > model::MaxPanels) return;
    model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    grid.setCell(column, row, text);
    // Stays 0 for a refused cell, which disables that surface's OK. Only the edited row is
    // measured, and it must reach 4 to enable the button.
    int completeness = 0;
    if (!model::IsNumber(grid.cell(column, row))) {
        say(aero::Error(words::Id::IncorrectEntry), false);
        grid.setCell(column, row, "");
    } else {
        completeness = model::RowCompleteness(grid, row);
    }
    (surface == files::Surface::Wing ? wingOkEnabled : stabOkEnabled) = completeness == 4;
    // Panels join without a step: the root chord follows the tip chord of the panel before.
    if (row >= 2) grid.setCell(model::RootChord, row, grid.cell(model::TipChord, row - 1));
}

// Even an ignored key clears the message. Otherwise the cell's own text goes back through
// typeCell, so both paths share one check; the range is tested here first because the cell is read
// before that call.
void Session::releaseKeyInCell(files::Surface surface, int column, int row, int virtualKey) {
    quiet();
    if (model::IsIgnoredGridKey(virtualKey) || column < 1 || column > 4 || row < 1 || row > model::MaxPanels)
        return;
    const model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    typeCell(surface, column, row, grid.cell(column, row));
}

// Either button validates both surfaces, since the full update reads both grids.
void Session::pressOk(files::Surface surface) {
    quiet();
    if (surface == files::Surface::Wing ? wingOkEnabled : stabOkEnabled) validatePanels();
}

void Session::validatePanels() {
    handle([this] { fullUpdate(); });
}

void Session::typeGliderName(const std::string& text) {
    quiet();
    controls.gliderNameText = text;
}

// Any text goes to the run, whereas the distance and the V angle run only on a number other than
// zero.
void Session::typeMass(const std::string& text) {
    controls.mass = text;
    handle([this] { recompute(); });
}

void Session::typeDistance(const std::string& text) {
    controls.distance = text;
    // The text is stored in any case. Typing 0.5 passes through 0, which starts no run and leaves
    // the results as they were.
    handle([this] {
        if (model::IsNonZeroNumber(controls.distance)) recompute();
    });
}

void Session::typeVAngle(const std::string& text) {
    quiet();
    if (!vAngleEnabled) return;
    controls.vAngle = text;
    handle([this] {
        if (model::IsNonZeroNumber(controls.vAngle)) recompute();
    });
}

// The V angle typed earlier is kept through a change of type and serves again on return to V.
void Session::clickTailType(calc::TailType type) {
    quiet();
    if (controls.tail == type) return;  // the checked button toggles nothing
    controls.tail = type;
    vAngleEnabled = type == calc::TailType::V;
    // A click raised from code runs even while OK is disabled.
    handle([this] { fullUpdate(); });
}

// The list's gate lies here and not in chooseProfile, which takeAirfoil also calls when the list
// is disabled.
void Session::pickProfile(int index) {
    quiet();
    if (controls.runControlsEnabled) chooseProfile(index);
}

void Session::chooseProfile(int index) {
    if (index < 0 || index >= static_cast<int>(catalogue.profiles.size())) return;
    // The airfoil is current before the run, so it stays chosen if the run fails.
    handle([this, index] {
        controls.profile = catalogue.profiles[index];
        profileComboText = controls.profile[model::ProfileRecord::Name];
        profileChosen_ = true;
        missingAirfoil.reset();
        recompute();
    });
}

void Session::moveCgSlider(int position) {
    quiet();
    if (!controls.runControlsEnabled) return;
    handle([this, position] { setCgSliderPosition(position); });
}

void Session::moveLiftSlider(int position) {
    quiet();
    if (!controls.runControlsEnabled) return;
    handle([this, position] { setLiftSliderPosition(position); });
}

void Session::firstFlight() {
    quiet();
    if (!controls.runControlsEnabled) return;
    handle([this] {
        // No run of its own: each slider that moves recomputes, the CG slider's first.
        setCgSliderPosition(SafeCgPosition);
        // A maximum of 1.2 gives 0.6 × 1.2 × 100 = 72, a lift coefficient of 0.72. An error in the
        // CG step ends the handler before this, leaving the lift slider where it was.
        const aero::Real czMax = model::TextToReal(controls.profile[model::ProfileRecord::CzMax]);
        // 60 % of the airfoil's maximum lift coefficient, in the slider's hundredths.
        setLiftSliderPosition(aero::roundHalfEvenToInt(aero::Real(0.6) * czMax * 100.0));
    });
}

void Session::showDetails() {
    quiet();
    if (!controls.runControlsEnabled) return;  // the menu waits for a computation
    handle([this] {
        // The two flags come after the run, so a failure opens neither view.
        compute();  // the report and the numbers, not the drawing
        reportShown = profileShown = true;
    });
}

void Session::hideDetails() {
    quiet();
    if (!controls.runControlsEnabled) return;
    reportShown = profileShown = false;
}

void Session::showFile(std::optional<std::vector<std::string>> lines) {
    quiet();
    // Without lines the report already held is shown. The drawing area is opened too because the
    // report is only seen while it is.
    reportShown = drawingShown = true;
    // A file's lines read the same in every language.
    if (lines) other_.report = controls.report = std::move(*lines);
}

// The name and mass are reset before the slider moves, because its recompute reads them. The
// slider recomputes only if it was elsewhere, and the blanking comes after it to remove what that
// run wrote. Distance, tail type and airfoil carry over.
void Session::newModel() {
    handle([this] {
        profileShown = false;
        controls.runControlsEnabled = false;
        clearModel();
        plan.EffacerPlan();
        controls.gliderNameText.clear();
        controls.mass = NewModelMass;
        // Its recompute on the emptied model may fail, which ends New there.
        setCgSliderPosition(SafeCgPosition);
        blankResults();
        // Whatever the slider's recompute did, a new model starts with them disabled.
        controls.runControlsEnabled = false;
    });
}

template <class Read>
bool Session::openInPlace(Read&& read) {
    bool model = true;
    handle([&] {
        clearModel();
        blankResults();
        // The inner catch is needed because handle clears computing_ on its way out; by then a
        // file error and a computation error would look alike.
        try {
            read();
        } catch (const aero::Error&) {
            model = computing_;  // a computation's error, not the file's
            blankResults();      // whatever a full update on the part read had shown
            throw;
        }
        // Reached only when the read and its computations succeed; after an error the run controls
        // stay as they were.
        controls.runControlsEnabled = true;
    });
    return model;
}

void Session::openModelFile(const std::filesystem::path& path) {
    openInPlace([&] { files::OpenModelFile(path, catalogue, *this); });
}

bool Session::openModel(std::string_view bytes, std::string_view fileName) {
    // The attempt is both the target and the source of the catalogue, so nothing here changes
    // until the outcome is known. A failed read brings over only the message.
    Session attempt = *this;
    if (!attempt.openInPlace([&] { files::OpenModel(bytes, fileName, attempt.catalogue, attempt); })) {
        // Not a model: what is on screen stays.
        message = std::move(attempt.message);
        messageIsError = true;
        said_ = std::move(attempt.said_);
        return false;
    }
    *this = std::move(attempt);
    // Also true when the model was read but its computation failed; the error then came over in
    // message with the rest of the attempt.
    return true;
}

std::optional<std::string> Session::saveModel() {
    std::optional<std::string> bytes;
    handle([this, &bytes] { bytes = modelFileBytes(); });
    return bytes;
}

std::string Session::modelFileBytes() const { return files::WriteModelFile(ModelTextsOf(wingGrid, stabGrid, controls)); }

// The tools -------------------------------------------------------------------------------------

std::optional<calc::Polar> Session::polar() {
    // The outcome's own message is not used: going through say keeps the error, so a language
    // switch can word it again.
    quiet();
    PolarOutcome outcome = shownPolar();
    // Told in a box of its own, as a check is, not as an error.
    if (!outcome.polar) say(aero::Error(words::Id::PolarNeedsComputation), false);
    return std::move(outcome.polar);
}

Session::PolarOutcome Session::shownPolar() const {
    if (!fitForTools()) return {std::nullopt, std::string(words::Pattern(words::Id::PolarNeedsComputation, language()))};
    // Filling the cache from a const method is why polarCache_ is mutable.
    return {polarCache_.compute(wingPanels, stabPanels, controls), {}};
}

// The mass is the text as it stands now, while the target comes from the last computation and is
// empty when that is not fit for tools.
calc::Ballast Session::ballast(std::string_view measuredText, std::string_view placeText) const {
    return calc::ComputeBallast(measuredText, placeText, controls.mass, targetCgMm(), language());
}

std::optional<double> Session::targetCgMm() const {
    return fitForTools() ? std::optional<double>(results.CgMm) : std::nullopt;
}

calc::FlyingWingOutcome Session::flyingWing(std::string_view marginText, std::string_view liftText,
                                            int rootIndex, int tipIndex) const {
    // An index outside the list, such as -1, stands for the current airfoil.
    const auto airfoil = [this](int i) {
        return i >= 0 && i < static_cast<int>(catalogue.profiles.size()) ? catalogue.profiles[i]
                                                                          : controls.profile;
    };
    return calc::ComputeFlyingWing(
        wingPanels, {std::string(marginText), std::string(liftText), airfoil(rootIndex), airfoil(tipIndex)});
}

std::optional<catalogue::airfoil::Imported> Session::readAirfoil(std::string_view datBytes,
                                                                     std::string_view fileName) {
    std::optional<catalogue::airfoil::Imported> imported;
    handle([&] {
        // Checked before any parsing, so an oversized file costs no work.
        if (datBytes.size() > catalogue::airfoil::MaxFileBytes) throw aero::Error(words::Id::AirfoilTooLarge);
        imported = catalogue::airfoil::ImportAirfoil(datBytes, fileName);
    });
    return imported;
}

std::optional<std::string> Session::addAirfoil(const model::ProfileRecord& typed,
                                               std::string_view catalogueBytes) {
    quiet();
    // As the window's import: a decimal comma in the values is stored as a point.
    const model::ProfileRecord entry = catalogue::airfoil::TypedEntry(typed);
    if (const std::optional<aero::Error> refusal = catalogue::airfoil::EntryRefusalError(catalogue, entry)) {
        say(*refusal, false);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    handle([&] { bytes = catalogue::airfoil::WithEntryAppended(catalogueBytes, entry); });
    // The list grows only once the new catalogue bytes exist, keeping the two in step. The bytes
    // are returned even if the recompute with the new airfoil fails and leaves a message.
    if (bytes) takeAirfoil(entry);
    return bytes;
}

// The record is appended before the choice, which checks its index against the list: with 10
// entries the new one is index 10, valid only once the size is 11.
void Session::takeAirfoil(const model::ProfileRecord& entry) {
    catalogue.profiles.push_back(entry);
    catalogue.countText = std::to_string(catalogue.profiles.size());
    chooseProfile(static_cast<int>(catalogue.profiles.size()) - 1);
}

}  // namespace session
