#pragma once
// The window without a window: the two panel grids and their tables, the inputs and result fields as
// plain values, the catalogue and the current airfoil, and what each of the window's handlers does
// to them. The window shows it and forwards its events to it; the report command opens models
// through it; the web page drives it event by event and only shows what it holds.
//
//   event (key released in a cell, OK, field typed, tail type, airfoil picked, slider moved,
//   "1er Vol", Détails, Open, Nouveau) -> the handler on this state -> fields, gauge, report,
//   drawing, enabled and shown controls, message
//
// Handlers that a change made by code sets off (a slider moved, a tail-type button checked) are
// plain nested calls, so an error in one ends the outer handler too. A handler that fails leaves its
// message in `message` and the state as far as it got, as the window's error box does; the next
// event goes on from there. A message that is no error (a refused cell) is one the window shows
// before the event's changes: it blanks the cell once its box is closed.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "aero/error.h"

#include "calc/ballast.h"
#include "calc/flying_wing.h"
#include "calc/plain_controls.h"
#include "calc/polar.h"
#include "calc/values.h"
#include "catalogue/airfoil_coordinates.h"
#include "catalogue/catalogue.h"
#include "files/model_file.h"
#include "model/panels.h"
#include "view/plan.h"
#include "words/words.h"

namespace session {

// Where "1er Vol", Open and Nouveau put the CG slider: a static margin of 7 % of the mean chord.
inline constexpr int SafeCgPosition = files::OpenCgPosition;
// The mass Nouveau puts in its field.
inline constexpr std::string_view NewModelMass = "1000";

// The start-up texts of the result fields, which a model no longer on screen gets back, in the
// controls' text language.
void BlankResultTexts(calc::PlainControls& controls);

// What a save writes of these grids and inputs; the window compares it with the last file to tell
// unsaved changes.
files::ModelTexts ModelTextsOf(const model::PanelGrid& wing, const model::PanelGrid& stab,
                               const calc::PlainControls& controls);

// What the import proposes for an airfoil read from its ".dat" file: its name as the catalogue can
// hold it, alpha0 to 0.01°, cm0 to 0.001, the cZ max left to the user, who reads it on a polar.
model::ProfileRecord ProposedAirfoilEntry(const catalogue::airfoil::Imported& imported);

class Session final : public files::OpenTarget {
public:
    // The state after start-up with this catalogue: labelled empty grids, the catalogue's current airfoil.
    explicit Session(catalogue::Loaded loaded = {});

    // files::OpenTarget, as the window's controls take a text set from code.
    void setGliderName(const std::string& text) override { controls.gliderNameText = text; }
    void setProfile(const catalogue::Choice& choice) override;
    void setMassText(const std::string& text) override { controls.mass = text; }
    void setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) override;
    void setTailType(calc::TailType type, const std::string& vAngleText) override;
    void setDistanceText(const std::string& text) override { controls.distance = text; }
    void fullUpdate() override;
    void setCgSliderPosition(int position) override;

    // Moves the lift slider as code does: a position that changes recomputes.
    void setLiftSliderPosition(int position);

    // The language of every text the session makes: result fields, report, legends, messages and the
    // tools' texts. French until told.
    words::Language language() const { return controls.textLanguage; }
    // Every text on show said again in `language`, word for word what the same events would have
    // made in it (a run that failed part-way included); nothing runs again.
    void setLanguage(words::Language language);
    // The drawing's two legend lines as the last drawing wrote them, in the session's language;
    // empty before the first drawing.
    std::string cgLegend() const;
    std::string neutralPointLegend() const;

    // True from the start of a computation run until it returns: still true after a run that threw,
    // which tells a computation error from an error in reading the file.
    bool inComputation() const { return computing_; }

    // The polar, the template and the ballast start from the last computation: one must have run
    // since the model was last blanked, with a wing panel and finite values.
    bool fitForTools() const;

    // The user's events. Each clears `message` first and catches what the window's error box shows.
    // A cell's text typed (columns 1 to 4, rows 1 to 5), checked as on a key release.
    void typeCell(files::Surface surface, int column, int row, const std::string& text);
    // A key released in a cell whose text, the key's effect included, is already in the grid: checked
    // unless the key is one whose release never is (model::IsIgnoredGridKey, Windows key codes).
    void releaseKeyInCell(files::Surface surface, int column, int row, int virtualKey);
    void pressOk(files::Surface surface);  // BFinA, BFinS
    void validatePanels();                 // Ctrl+Enter in a grid: what OK does, even while disabled
    void typeGliderName(const std::string& text);
    void typeMass(const std::string& text);
    void typeDistance(const std::string& text);
    void typeVAngle(const std::string& text);
    void clickTailType(calc::TailType type);
    void pickProfile(int index);  // an item of the airfoil list, from 0
    void moveCgSlider(int position);
    void moveLiftSlider(int position);
    void firstFlight();  // "1er Vol"
    void showDetails();  // "Détails" › "Afficher": compute only, then the report and the airfoil shown
    void hideDetails();  // "Détails" › "Cacher"
    // Fichier › Afficher: the report memo and the drawing area shown, the file's lines in the memo
    // once it is read (nothing when its dialog was cancelled).
    void showFile(std::optional<std::vector<std::string>> lines = std::nullopt);
    void newModel();  // Fichier › Nouveau
    // Fichier › Ouvrir once its dialog is answered, as the window does it: the model cleared and its
    // results blanked first, so a file that cannot be read leaves them so. No message when the
    // file's model is on screen.
    void openModelFile(const std::filesystem::path& path);
    // The same on the file's bytes, for the page: a file that cannot be read (ending early, a tail
    // angle that is no number) changes nothing; a model read whole whose computation fails stays on
    // screen with its results blanked, as the window leaves it. True when the file's model is the one
    // now on screen.
    bool openModel(std::string_view bytes, std::string_view fileName);
    // Fichier › Enregistrer: the file's bytes, or nothing and the message.
    std::optional<std::string> saveModel();
    // The same bytes without the event: throws the aero::Error that Enregistrer would report.
    std::string modelFileBytes() const;

    // The tools, on the state as it stands; each gives its message when there is nothing to show.
    // Outils › Polaire des vitesses, an event: its refusal is the event's message.
    std::optional<calc::Polar> polar();
    // The polar an open polar tool shows after any event: no event of its own, so the last event's
    // message stays and the refusal comes in the outcome.
    struct PolarOutcome {
        std::optional<calc::Polar> polar;
        std::string message;
    };
    PolarOutcome shownPolar() const;
    calc::Ballast ballast(std::string_view measuredText, std::string_view placeText) const;
    // The CG the ballast brings the glider to: the last computation's, none before one fit for tools.
    std::optional<double> targetCgMm() const;
    calc::FlyingWingOutcome flyingWing(std::string_view marginText, std::string_view liftText, int rootIndex,
                                       int tipIndex) const;
    // Outils › Importer un profil…: the airfoil read from a ".dat" file's bytes, or nothing and the message.
    // A file that names no airfoil takes the name of `fileName`.
    std::optional<catalogue::airfoil::Imported> readAirfoil(std::string_view datBytes, std::string_view fileName = {});
    // The user's entry added to the catalogue and made current as a pick in the list does; returns
    // the catalogue's new bytes (every earlier byte kept), or nothing and the refusal in `message`.
    std::optional<std::string> addAirfoil(const model::ProfileRecord& entry, std::string_view catalogueBytes);
    // An entry the catalogue file now holds (already typed as stored, TypedEntry): the list's new
    // last item, made current as a pick in the list makes it, whether or not the list is enabled.
    void takeAirfoil(const model::ProfileRecord& entry);

    model::PanelGrid wingGrid;  // GAile
    model::PanelGrid stabGrid;  // GStab
    model::PanelTable wingPanels;
    model::PanelTable stabPanels;
    calc::PlainControls controls;
    calc::Results results;
    calc::RunValues values;
    view::Plan plan;  // I_Plan and its legends
    catalogue::ProfileCatalogue catalogue;
    std::string profileComboText{words::French(words::Id::CaptionChooseAirfoil)};  // CBProfils
    std::optional<std::string> missingAirfoil;         // the opened model's, when the catalogue lacks it
    bool vAngleEnabled = false;                        // E_AngleStab
    bool wingOkEnabled = false;                        // BFinA
    bool stabOkEnabled = false;                        // BFinS
    bool drawingShown = false;                         // PGraph
    bool reportShown = false;                          // MemoPlus, seen while PGraph is
    bool profileShown = false;                         // SGProfils
    // A computation ran since the model was last blanked.
    bool computed = false;
    // Computation runs started, and recomputes (run and drawing) finished, since start-up: every run
    // rewrites the result fields and the report, and the tool windows follow every recompute.
    std::uint64_t runs = 0;
    std::uint64_t recomputes = 0;
    // The last event's message, as the window's box shows it; empty when it showed none.
    std::string message;
    bool messageIsError = false;

private:
    void compute();
    void recompute();
    void blankResults();
    void clearModel();
    void chooseProfile(int index);
    void quiet();
    void say(const aero::Error& said, bool isError = true);
    template <class F>
    void handle(F&& handler);
    // False when the file could not be read as a model (an error outside a computation).
    template <class Read>
    bool openInPlace(Read&& read);
    void runInOtherLanguage();
    bool computing_ = false;
    // A lift-slider step reruns one position of the open polar, not all of them.
    mutable calc::PolarCache polarCache_;

    // The result fields and the report as every run wrote them in the other language, so that a
    // switch shows at once what those runs would have shown.
    struct Texts {
        std::array<std::string, 5> fields;
        std::vector<std::string> report;
    };
    Texts other_{calc::StartUpTexts(words::Language::English), calc::PlainControls{}.report};
    std::optional<aero::Error> said_;  // the last message, to say it again in another language
    bool profileChosen_ = false;       // the airfoil list shows a name rather than its caption
    std::optional<std::pair<double, double>> drawnCg_;  // CgPct and CgMm of the last drawing
};

}  // namespace session
