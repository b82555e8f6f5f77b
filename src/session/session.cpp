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

words::Language otherThan(words::Language language) {
    return language == words::Language::French ? words::Language::English : words::Language::French;
}

}  // namespace

void BlankResultTexts(calc::PlainControls& controls) {
    controls.texts = calc::StartUpTexts(controls.textLanguage);
    controls.gauge = calc::GaugeMin;
    controls.report.clear();
}

Session::Session(catalogue::Loaded loaded) : catalogue(std::move(loaded.catalogue)) {
    model::LabelPanelGrid(wingGrid);
    model::LabelPanelGrid(stabGrid);
    controls.profile = std::move(loaded.current);
}

void Session::setProfile(const catalogue::Choice& choice) {
    profileComboText = choice.comboText;
    profileChosen_ = true;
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

void Session::recompute() {
    runInOtherLanguage();
    computing_ = true;
    calc::RunComputation(wingPanels, stabPanels, controls, results, values);
    computing_ = false;
    computed = true;
    plan.BTraceClick(wingPanels, stabPanels, results, controls.distance);
    drawnCg_ = {results.CgPct, results.CgMm};
    drawingShown = true;
}

// The same run on a copy of the inputs as they stand before it: the texts only depend on the language
// through their wording, so it writes what the run is about to write, in the other language, and
// fails where it fails. A run takes microseconds.
void Session::runInOtherLanguage() {
    calc::PlainControls copy = controls;
    copy.textLanguage = otherThan(controls.textLanguage);
    copy.texts = std::move(other_.fields);
    copy.report = std::move(other_.report);
    calc::Results copyResults = results;
    calc::RunValues copyValues;
    try {
        calc::RunComputation(wingPanels, stabPanels, copy, copyResults, copyValues);
    } catch (const aero::Error&) {
        // The run in the session's language fails at the same step and says so.
    }
    other_.fields = std::move(copy.texts);
    other_.report = std::move(copy.report);
}

void Session::setLanguage(words::Language language) {
    if (language == controls.textLanguage) return;
    std::swap(controls.texts, other_.fields);
    std::swap(controls.report, other_.report);
    controls.textLanguage = language;
    if (said_) message = said_->text(language);
    if (!profileChosen_) profileComboText = words::Pattern(words::Id::CaptionChooseAirfoil, language);
}

std::string Session::cgLegend() const {
    return drawnCg_ ? view::CgLegend(drawnCg_->first, drawnCg_->second, language()) : std::string();
}

std::string Session::neutralPointLegend() const {
    return drawnCg_ ? std::string(words::Pattern(words::Id::PlanNeutralPointLegend, language())) : std::string();
}

void Session::blankResults() {
    BlankResultTexts(controls);
    other_.fields = calc::StartUpTexts(otherThan(controls.textLanguage));
    other_.report.clear();
    drawingShown = false;
    computed = false;
}

void Session::say(const aero::Error& said, bool isError) {
    said_ = said;
    message = said.text(language());
    messageIsError = isError;
}

void Session::hush() {
    said_.reset();
    message.clear();
    messageIsError = false;
}

void Session::clearModel() {
    model::ClearPanelGrid(wingGrid, wingPanels, stabPanels);
    model::ClearPanelGrid(stabGrid, wingPanels, stabPanels);
}

template <class F>
void Session::handle(F&& handler) {
    hush();
    try {
        handler();
    } catch (const aero::Error& e) {
        computing_ = false;
        say(e);
    }
}

// The user's events -----------------------------------------------------------------------------

void Session::typeCell(files::Surface surface, int column, int row, const std::string& text) {
    if (column < 1 || column > 4 || row < 1 || row > model::MaxPanels) return;
    hush();
    model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    grid.setCell(column, row, text);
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

void Session::pressOk(files::Surface surface) {
    hush();
    if (!(surface == files::Surface::Wing ? wingOkEnabled : stabOkEnabled)) return;
    handle([this] { fullUpdate(); });
}

void Session::typeGliderName(const std::string& text) {
    hush();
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
    hush();
    if (!vAngleEnabled) return;
    controls.vAngle = text;
    handle([this] {
        if (model::IsNonZeroNumber(controls.vAngle)) recompute();
    });
}

void Session::clickTailType(calc::TailType type) {
    hush();
    if (controls.tail == type) return;  // the checked button toggles nothing
    controls.tail = type;
    vAngleEnabled = type == calc::TailType::V;
    handle([this] { fullUpdate(); });
}

void Session::pickProfile(int index) {
    hush();
    if (controls.runControlsEnabled) chooseProfile(index);
}

void Session::chooseProfile(int index) {
    if (index < 0 || index >= static_cast<int>(catalogue.profiles.size())) return;
    handle([this, index] {
        controls.profile = catalogue.profiles[index];
        profileComboText = controls.profile[model::ProfileRecord::Name];
        profileChosen_ = true;
        missingAirfoil.reset();
        recompute();
    });
}

void Session::moveCgSlider(int position) {
    hush();
    if (!controls.runControlsEnabled) return;
    handle([this, position] { setCgSliderPosition(position); });
}

void Session::moveLiftSlider(int position) {
    hush();
    if (!controls.runControlsEnabled) return;
    handle([this, position] { setLiftSliderPosition(position); });
}

void Session::firstFlight() {
    hush();
    if (!controls.runControlsEnabled) return;
    handle([this] {
        setCgSliderPosition(SafeCgPosition);
        const aero::Real czMax = model::TextToReal(controls.profile[model::ProfileRecord::CzMax]);
        // 60 % of the airfoil's maximum lift coefficient, in the slider's hundredths.
        setLiftSliderPosition(aero::roundHalfEvenToInt(aero::Real(0.6) * czMax * 100.0));
    });
}

void Session::newModel() {
    handle([this] {
        clearModel();
        plan.EffacerPlan();
        controls.gliderNameText.clear();
        controls.mass = NewModelMass;
        wingOkEnabled = stabOkEnabled = false;
        try {
            setCgSliderPosition(SafeCgPosition);
        } catch (const aero::Error&) {
            // The slider's recompute on the emptied model may fail; the model is blanked anyway.
            computing_ = false;
        }
        blankResults();
        // Whatever the slider's recompute did, a new model starts with them disabled.
        controls.runControlsEnabled = false;
    });
}

bool Session::openModel(std::string_view bytes, std::string_view fileName) {
    Session attempt = *this;
    attempt.clearModel();
    attempt.blankResults();
    attempt.wingOkEnabled = attempt.stabOkEnabled = false;
    try {
        files::OpenModel(bytes, fileName, attempt.catalogue, attempt);
    } catch (const aero::Error& e) {
        if (!attempt.inComputation()) {
            // Not a model: what is on screen stays.
            say(e);
            return false;
        }
        attempt.computing_ = false;
        attempt.blankResults();  // whatever a full update on the part read had shown
        attempt.controls.runControlsEnabled = true;
        *this = std::move(attempt);
        say(e);
        return true;
    }
    *this = std::move(attempt);
    controls.runControlsEnabled = true;
    hush();
    return true;
}

std::optional<std::string> Session::saveModel() {
    std::optional<std::string> bytes;
    handle([this, &bytes] { bytes = modelFileBytes(); });
    return bytes;
}

std::string Session::modelFileBytes() const {
    files::ModelTexts model;
    model.gliderName = controls.gliderNameText;
    // The airfoil the results were computed with, not whatever the list's text field shows.
    model.profileName = controls.profile[model::ProfileRecord::Name];
    model.mass = controls.mass;
    model.wingRows = files::RowsToSave(wingGrid);
    model.tailAngle = files::TailAngleLine(controls.tail, controls.vAngle);
    model.distance = controls.distance;
    model.stabRows = files::RowsToSave(stabGrid);
    return files::WriteModelFile(model);
}

// The tools -------------------------------------------------------------------------------------

Session::PolarOutcome Session::polar() const {
    if (!computed) return {std::nullopt, std::string(words::Pattern(words::Id::PolarNeedsComputation, language()))};
    return {calc::ComputePolar(wingPanels, stabPanels, controls), {}};
}

calc::Ballast Session::ballast(std::string_view measuredText, std::string_view placeText) const {
    return calc::ComputeBallast(measuredText, placeText, controls.mass, targetCgMm(), language());
}

std::optional<double> Session::targetCgMm() const {
    return computed ? std::optional<double>(results.CgMm) : std::nullopt;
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

std::optional<catalogue::airfoil::Imported> Session::readAirfoil(std::string_view datBytes) {
    std::optional<catalogue::airfoil::Imported> imported;
    handle([&] {
        if (datBytes.size() > catalogue::airfoil::MaxFileBytes) throw aero::Error(words::Id::AirfoilTooLarge);
        imported = catalogue::airfoil::ImportAirfoil(datBytes);
    });
    return imported;
}

std::optional<std::string> Session::addAirfoil(const model::ProfileRecord& typed,
                                               std::string_view catalogueBytes) {
    hush();
    // As the window's import: a decimal comma in the values is stored as a point.
    const model::ProfileRecord entry = catalogue::airfoil::TypedEntry(typed);
    if (const std::optional<aero::Error> refusal = catalogue::airfoil::EntryRefusalError(catalogue, entry)) {
        say(*refusal);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    handle([&] { bytes = catalogue::airfoil::WithEntryAppended(catalogueBytes, entry); });
    if (!bytes) return std::nullopt;
    catalogue.profiles.push_back(entry);
    catalogue.countText = std::to_string(catalogue.profiles.size());
    // Made current as a pick in the list makes it, whether or not the list is enabled.
    chooseProfile(static_cast<int>(catalogue.profiles.size()) - 1);
    return bytes;
}

}  // namespace session
