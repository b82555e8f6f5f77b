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

void BlankResultTexts(calc::PlainControls& controls) {
    const calc::PlainControls startUp;
    controls.texts = startUp.texts;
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

void Session::setProfile(const catalogue::Choice& choice) {
    profileComboText = choice.comboText;
    controls.profile = choice.current;
    missingAirfoil = choice.missing;
}

void Session::setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) {
    model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    for (int c = 1; c <= 4; ++c) grid.setCell(c, row, cells[c - 1]);
}

void Session::setTailType(calc::TailType type, const std::string& vAngleText) {
    if (type == calc::TailType::V) controls.vAngle = vAngleText;
    vAngleEnabled = type == calc::TailType::V;
    if (controls.tail == type) return;
    // A radio button checked from code runs its click handling, as a user's click does.
    controls.tail = type;
    fullUpdate();
}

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

bool Session::fitForTools() const { return computed && calc::ResultsFitForTools(wingPanels, results, values); }

void Session::compute() {
    computing_ = true;
    ++runs;
    calc::RunComputation(wingPanels, stabPanels, controls, results, values);
    computing_ = false;
    computed = true;
}

void Session::recompute() {
    compute();
    plan.BTraceClick(wingPanels, stabPanels, results, controls.distance);
    drawingShown = true;
    ++recomputes;
}

void Session::blankResults() {
    BlankResultTexts(controls);
    drawingShown = false;
    computed = false;
}

void Session::clearModel() {
    model::ClearPanelGrid(wingGrid, wingPanels, stabPanels);
    model::ClearPanelGrid(stabGrid, wingPanels, stabPanels);
}

void Session::quiet() {
    message.clear();
    messageIsError = false;
}

template <class F>
void Session::handle(F&& handler) {
    quiet();
    try {
        handler();
    } catch (const aero::Error& e) {
        computing_ = false;
        message = e.what();
        messageIsError = true;
    }
}

// The user's events -----------------------------------------------------------------------------

void Session::typeCell(files::Surface surface, int column, int row, const std::string& text) {
    quiet();
    if (column < 1 || column > 4 || row < 1 || row > model::MaxPanels) return;
    model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    grid.setCell(column, row, text);
    int completeness = 0;
    if (!model::IsNumber(grid.cell(column, row))) {
        message = model::msg::IncorrectEntry;
        grid.setCell(column, row, "");
    } else {
        completeness = model::RowCompleteness(grid, row);
    }
    (surface == files::Surface::Wing ? wingOkEnabled : stabOkEnabled) = completeness == 4;
    // Panels join without a step: the root chord follows the tip chord of the panel before.
    if (row >= 2) grid.setCell(model::RootChord, row, grid.cell(model::TipChord, row - 1));
}

void Session::releaseKeyInCell(files::Surface surface, int column, int row, int virtualKey) {
    quiet();
    if (model::IsIgnoredGridKey(virtualKey) || column < 1 || column > 4 || row < 1 || row > model::MaxPanels)
        return;
    const model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    typeCell(surface, column, row, grid.cell(column, row));
}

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

void Session::typeMass(const std::string& text) {
    controls.mass = text;
    handle([this] { recompute(); });
}

void Session::typeDistance(const std::string& text) {
    controls.distance = text;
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

void Session::clickTailType(calc::TailType type) {
    quiet();
    if (controls.tail == type) return;  // the checked button toggles nothing
    controls.tail = type;
    vAngleEnabled = type == calc::TailType::V;
    // A click raised from code runs even while OK is disabled.
    handle([this] { fullUpdate(); });
}

void Session::pickProfile(int index) {
    quiet();
    if (controls.runControlsEnabled) chooseProfile(index);
}

void Session::chooseProfile(int index) {
    if (index < 0 || index >= static_cast<int>(catalogue.profiles.size())) return;
    handle([this, index] {
        controls.profile = catalogue.profiles[index];
        profileComboText = controls.profile[model::ProfileRecord::Name];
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
        const aero::Real czMax = model::TextToReal(controls.profile[model::ProfileRecord::CzMax]);
        // 60 % of the airfoil's maximum lift coefficient, in the slider's hundredths.
        setLiftSliderPosition(aero::roundHalfEvenToInt(aero::Real(0.6) * czMax * 100.0));
    });
}

void Session::showDetails() {
    quiet();
    if (!controls.runControlsEnabled) return;  // the menu waits for a computation
    handle([this] {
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
    reportShown = drawingShown = true;
    if (lines) controls.report = std::move(*lines);
}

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
        try {
            read();
        } catch (const aero::Error&) {
            model = computing_;  // a computation's error, not the file's
            blankResults();      // whatever a full update on the part read had shown
            throw;
        }
        controls.runControlsEnabled = true;
    });
    return model;
}

void Session::openModelFile(const std::filesystem::path& path) {
    openInPlace([&] { files::OpenModelFile(path, catalogue, *this); });
}

bool Session::openModel(std::string_view bytes, std::string_view fileName) {
    Session attempt = *this;
    if (!attempt.openInPlace([&] { files::OpenModel(bytes, fileName, attempt.catalogue, attempt); })) {
        // Not a model: what is on screen stays.
        message = std::move(attempt.message);
        messageIsError = true;
        return false;
    }
    *this = std::move(attempt);
    return true;
}

std::optional<std::string> Session::saveModel() {
    std::optional<std::string> bytes;
    handle([this, &bytes] { bytes = files::WriteModelFile(ModelTextsOf(wingGrid, stabGrid, controls)); });
    return bytes;
}

// The tools -------------------------------------------------------------------------------------

std::optional<calc::Polar> Session::polar() {
    quiet();
    if (!fitForTools()) {
        message = calc::msg::PolarNeedsComputation;
        return std::nullopt;
    }
    return calc::ComputePolar(wingPanels, stabPanels, controls);
}

calc::Ballast Session::ballast(std::string_view measuredText, std::string_view placeText) const {
    return calc::ComputeBallast(measuredText, placeText, controls.mass,
                                fitForTools() ? std::optional<double>(results.CgMm) : std::nullopt);
}

calc::FlyingWingOutcome Session::flyingWing(std::string_view marginText, std::string_view liftText,
                                            int rootIndex, int tipIndex) const {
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
        if (datBytes.size() > catalogue::airfoil::MaxFileBytes)
            throw aero::Error(catalogue::airfoil::msg::TooLarge);
        imported = catalogue::airfoil::ImportAirfoil(datBytes, fileName);
    });
    return imported;
}

std::optional<std::string> Session::addAirfoil(const model::ProfileRecord& typed,
                                               std::string_view catalogueBytes) {
    quiet();
    // As the window's import: a decimal comma in the values is stored as a point.
    const model::ProfileRecord entry = catalogue::airfoil::TypedEntry(typed);
    if (const std::optional<std::string> refusal = catalogue::airfoil::EntryRefusal(catalogue, entry)) {
        message = *refusal;
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    handle([&] { bytes = catalogue::airfoil::WithEntryAppended(catalogueBytes, entry); });
    if (bytes) takeAirfoil(entry);
    return bytes;
}

void Session::takeAirfoil(const model::ProfileRecord& entry) {
    catalogue.profiles.push_back(entry);
    catalogue.countText = std::to_string(catalogue.profiles.size());
    chooseProfile(static_cast<int>(catalogue.profiles.size()) - 1);
}

}  // namespace session
