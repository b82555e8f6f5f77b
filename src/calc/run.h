#pragma once
// The computation run: panel tables and the window's inputs in, every result value, result text
// and the nineteen-line details report out.
//
//   PanelTables + RunControls (distance, tail type, V angle, CG slider, airfoil, lift slider, mass)
//     -> geometry: spans, areas, tail volume, neutral point, CG          (Results, Geometry)
//     -> balance at the lift slider's cz, then at cz + 1                 (Trim, Performance)
//     -> result texts and gauge as they are reached, report last         (RunControls)
//
// Reads and writes go through RunControls in the order the window would see them, so whatever the
// run wrote before an Error stays written. The session, behind the window, the page and the report
// command, drives this one function.

#include <string>
#include <string_view>

#include "calc/values.h"
#include "model/panels.h"
#include "model/profile.h"
#include "words/words.h"

namespace calc {

enum class TailType { T, Cross, V };

// The result fields, named after their controls.
enum class ResultText { LcZ, LCdGpc, EVe, ETas, EFinesse };
inline constexpr ResultText AllResultTexts[] = {ResultText::LcZ, ResultText::LCdGpc, ResultText::EVe,
                                               ResultText::ETas, ResultText::EFinesse};
std::string_view controlName(ResultText field);

// What the run reads from and writes to the window.
class RunControls {
public:
    virtual ~RunControls() = default;

    // First thing of every run: "1er Vol" shown; the "Détails" menu, the airfoil list and both
    // slider panels enabled; the details report emptied.
    virtual void beginRun() = 0;

    virtual std::string distanceText() const = 0;  // E_BaBa
    virtual TailType tailType() const = 0;
    virtual std::string vAngleText() const = 0;  // E_AngleStab, read for a V-tail only
    virtual int cgSliderMax() const = 0;         // SBCdG
    virtual int cgSliderPosition() const = 0;
    virtual model::ProfileRecord currentProfile() const = 0;  // SGProfils row 1

    // SBcZ. Moves caused by this range update start no nested run.
    virtual void setLiftSliderMax(int max) = 0;
    virtual void setLiftSliderMin(int min) = 0;
    virtual int liftSliderPosition() const = 0;

    virtual std::string massText() const = 0;  // E_Masse, in grams
    virtual void setMassText(const std::string& text) = 0;
    virtual std::string gliderName() const = 0;  // ENomPlaneur

    virtual void setResultText(ResultText field, const std::string& text) = 0;
    virtual void setGaugePosition(int position) = 0;  // PBFinesse, already held in 0..30
    virtual void appendReportLine(const std::string& line) = 0;  // MemoPlus

    // The language of the result texts and the report.
    virtual words::Language language() const { return words::Language::French; }
};

// The gauge's range.
inline constexpr int GaugeMin = 0;
inline constexpr int GaugeMax = 30;

// Runs the whole computation. `results` keeps what the run reaches; `values` is rebuilt from zero.
// Throws aero::Error (conversion, floating-point or slider-range error) at the step that fails.
void RunComputation(const model::PanelTable& wing, const model::PanelTable& stab, RunControls& controls,
                    Results& results, RunValues& values);

// The same run without the five result texts and the report, for the speed polar's hundreds of
// positions: the same values, the same writes to the sliders, the mass and the gauge, and the same
// failure at the same step (neither the texts nor the report can fail on the finite values a run
// gives).
void RunValuesOnly(const model::PanelTable& wing, const model::PanelTable& stab, RunControls& controls,
                   Results& results, RunValues& values);

// A V-tail's included angle lies from 0 to 180° (180° is a flat tail). True for a text that is a
// number outside that range; the run still takes it, the window shows it as doubtful.
bool VAngleOutOfRange(std::string_view text);

// Whether the tools that start from the computed model (speed polar, 1:1 template, ballast) may use
// a run's results: the run had at least one wing panel, and every value it worked out is finite. An
// empty wing computes on its substitutes and gives nonsense (30,000 km/h, a CG at 0 mm).
bool ResultsFitForTools(const model::PanelTable& wing, const Results& results, const RunValues& values);

}  // namespace calc
