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
    for (calc::ResultText field : calc::AllResultTexts)
        controls.texts[static_cast<int>(field)] = calc::StartUpText(field, controls.textLanguage);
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
    computing_ = true;
    calc::RunComputation(wingPanels, stabPanels, controls, results, values);
    computing_ = false;
    computed = true;
    plan.BTraceClick(wingPanels, stabPanels, results, controls.distance);
    drawingShown = true;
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

template <class F>
void Session::handle(F&& handler) {
    message.clear();
    messageIsError = false;
    try {
        handler();
    } catch (const aero::Error& e) {
        computing_ = false;
        message = e.text(controls.textLanguage);
        messageIsError = true;
    }
}

// The user's events -----------------------------------------------------------------------------

void Session::typeCell(files::Surface surface, int column, int row, const std::string& text) {
    if (column < 1 || column > 4 || row < 1 || row > model::MaxPanels) return;
    message.clear();
    messageIsError = false;
    model::PanelGrid& grid = surface == files::Surface::Wing ? wingGrid : stabGrid;
    grid.setCell(column, row, text);
    int completeness = 0;
    if (!model::IsNumber(grid.cell(column, row))) {
        message = words::Pattern(words::Id::IncorrectEntry, controls.textLanguage);
        grid.setCell(column, row, "");
    } else {
        completeness = model::RowCompleteness(grid, row);
    }
    (surface == files::Surface::Wing ? wingOkEnabled : stabOkEnabled) = completeness == 4;
    // Panels join without a step: the root chord follows the tip chord of the panel before.
    if (row >= 2) grid.setCell(model::RootChord, row, grid.cell(model::TipChord, row - 1));
}

void Session::pressOk(files::Surface surface) {
    if (!(surface == files::Surface::Wing ? wingOkEnabled : stabOkEnabled)) return;
    handle([this] { fullUpdate(); });
}

void Session::typeGliderName(const std::string& text) { controls.gliderNameText = text; }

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
    if (!vAngleEnabled) return;
    controls.vAngle = text;
    handle([this] {
        if (model::IsNonZeroNumber(controls.vAngle)) recompute();
    });
}

void Session::clickTailType(calc::TailType type) {
    if (controls.tail == type) return;  // the checked button toggles nothing
    controls.tail = type;
    vAngleEnabled = type == calc::TailType::V;
    handle([this] { fullUpdate(); });
}

void Session::pickProfile(int index) {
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
    if (!controls.runControlsEnabled) return;
    handle([this, position] { setCgSliderPosition(position); });
}

void Session::moveLiftSlider(int position) {
    if (!controls.runControlsEnabled) return;
    handle([this, position] { setLiftSliderPosition(position); });
}

void Session::firstFlight() {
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
            message = e.text(controls.textLanguage);
            messageIsError = true;
            return false;
        }
        attempt.computing_ = false;
        attempt.blankResults();  // whatever a full update on the part read had shown
        attempt.controls.runControlsEnabled = true;
        *this = std::move(attempt);
        message = e.text(controls.textLanguage);
        messageIsError = true;
        return true;
    }
    *this = std::move(attempt);
    controls.runControlsEnabled = true;
    message.clear();
    messageIsError = false;
    return true;
}

std::optional<std::string> Session::saveModel() {
    std::optional<std::string> bytes;
    handle([this, &bytes] {
        files::ModelTexts model;
        model.gliderName = controls.gliderNameText;
        // The airfoil the results were computed with, not whatever the list's text field shows.
        model.profileName = controls.profile[model::ProfileRecord::Name];
        model.mass = controls.mass;
        model.wingRows = files::RowsToSave(wingGrid);
        model.tailAngle = files::TailAngleLine(controls.tail, controls.vAngle);
        model.distance = controls.distance;
        model.stabRows = files::RowsToSave(stabGrid);
        bytes = files::WriteModelFile(model);
    });
    return bytes;
}

// The tools -------------------------------------------------------------------------------------

std::optional<calc::Polar> Session::polar() {
    message.clear();
    messageIsError = false;
    if (!computed) {
        message = words::Pattern(words::Id::PolarNeedsComputation, controls.textLanguage);
        return std::nullopt;
    }
    return calc::ComputePolar(wingPanels, stabPanels, controls);
}

calc::Ballast Session::ballast(std::string_view measuredText, std::string_view placeText) const {
    return calc::ComputeBallast(measuredText, placeText, controls.mass,
                                computed ? std::optional<double>(results.CgMm) : std::nullopt,
                                controls.textLanguage);
}

calc::FlyingWingOutcome Session::flyingWing(std::string_view marginText, std::string_view liftText,
                                            int rootIndex, int tipIndex) const {
    const auto airfoil = [this](int i) {
        return i >= 0 && i < static_cast<int>(catalogue.profiles.size()) ? catalogue.profiles[i]
                                                                          : controls.profile;
    };
    return calc::ComputeFlyingWing(
        wingPanels, {std::string(marginText), std::string(liftText), airfoil(rootIndex), airfoil(tipIndex)},
        controls.textLanguage);
}

std::optional<catalogue::airfoil::Imported> Session::readAirfoil(std::string_view datBytes) {
    std::optional<catalogue::airfoil::Imported> imported;
    handle([&] {
        if (datBytes.size() > catalogue::airfoil::MaxFileBytes)
            throw aero::Error(catalogue::airfoil::msg::TooLarge);
        imported = catalogue::airfoil::ImportAirfoil(datBytes);
    });
    return imported;
}

std::optional<std::string> Session::addAirfoil(const model::ProfileRecord& typed,
                                               std::string_view catalogueBytes) {
    message.clear();
    messageIsError = false;
    // As the window's import: a decimal comma in the values is stored as a point.
    const model::ProfileRecord entry = catalogue::airfoil::TypedEntry(typed);
    if (const std::optional<std::string> refusal = catalogue::airfoil::EntryRefusal(catalogue, entry)) {
        message = *refusal;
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
