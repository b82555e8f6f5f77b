/*
 * Opens models onto a wing grid alone, computes each as a flying wing and prints the results as
 * text or as one JSON object a line. RunFlyingWing loads the catalogue once and calls runModel for
 * every path; runModel opens the file through WingOnly, settles the two airfoils and hands the
 * wing to the computation. The table made by values feeds both output forms, so a new result needs
 * one entry there. A model that fails throws Failure, which the loop turns into messages and an
 * exit code before it goes on.
 */
#include "cli/flying_wing_command.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <vector>

#include "aero/error.h"
#include "calc/flying_wing.h"
#include "calc/plain_controls.h"
#include "catalogue/catalogue.h"
#include "cli/catalogue_lookup.h"
#include "cli/json.h"
#include "cli/report.h"
#include "files/model_file.h"
#include "model/format.h"
#include "model/text_file.h"

namespace cli {

namespace {

constexpr std::string_view Program = "tarvik-report";

// Open's target for a tailless reading: the wing grid and the airfoil are all that is kept.
class WingOnly final : public files::OpenTarget {
public:
    void setGliderName(const std::string&) override {}
    void setProfile(const catalogue::Choice& choice) override {
        profile = choice.current;
        missingAirfoil = choice.missing;
    }
    void setMassText(const std::string&) override {}
    void setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) override {
        // Stabiliser rows are dropped, which leaves the wing as the only surface in the grid.
        if (surface != files::Surface::Wing) return;
        // Grid columns count from 1 and cells from 0, so cells[0] goes to column 1 and cells[3] to
        // column 4.
        for (int c = 1; c <= 4; ++c) grid.setCell(c, row, cells[c - 1]);
    }
    void setTailType(calc::TailType, const std::string&) override {}
    void setDistanceText(const std::string&) override {}
    // The wing table is filled here from the grid's texts and stays empty until this call, so the
    // rows must be set first.
    void fullUpdate() override { model::ReadPanelGrid(grid, wing); }
    void setCgSliderPosition(int) override {}

    model::PanelGrid grid;
    model::PanelTable wing;
    model::ProfileRecord profile;
    std::optional<std::string> missingAirfoil;
};

// The last airfoil of that name, as the window's choice finds it.
std::optional<model::ProfileRecord> byName(const catalogue::ProfileCatalogue& catalogue,
                                           const std::string& name) {
    // Searching from the end makes the last of equal names win, the same rule as ChoisirProfil,
    // but without a built-in airfoil to fall back on.
    for (auto it = catalogue.profiles.rbegin(); it != catalogue.profiles.rend(); ++it)
        if ((*it)[model::ProfileRecord::Name] == name) return *it;
    return std::nullopt;
}

struct Value {
    const char* key;    // JSON
    const char* label;  // text
    double value;
    int digits;
    const char* unit;
    // An area of 250000 mm² with shownPer 10000 is shown as 25 dm². JSON ignores this field and
    // writes 250000 under a key that names its unit.
    double shownPer = 1;  // the text shows value / shownPer
};

// The order here is the order of the output in both forms. The keys are what scripts read and the
// labels what people read, so either can change without the other.
std::vector<Value> values(const calc::FlyingWing& w) {
    const calc::FlyingWingShape& s = w.shape;
    return {
        {"span", "Envergure b", s.span, 4, " mm"},
        {"areaMm2", "Surface S", s.area, 4, " dm²", 10000},
        {"aspectRatio", "Allongement A", s.aspectRatio, 3, ""},
        {"taper", "Effilement λ", s.taper, 3, ""},
        {"sweepDeg", "Flèche au quart de corde φ", s.sweepDeg, 3, " °"},
        {"mac", "Corde moyenne aérodynamique", s.mac, 4, " mm"},
        {"macLeMm", "B.A. de la CMA", s.macLeMm, 4, " mm derrière le B.A."},
        {"macYMm", "Position de la CMA", s.macYMm, 4, " mm de l'axe"},
        {"neutralPointMm", "Foyer", s.neutralPointMm, 4, " mm derrière le B.A."},
        {"margin", "Marge statique σ", w.margin, 3, ""},
        {"lift", "Cz de calcul", w.lift, 3, ""},
        {"cgMm", "C.G.", w.cgMm, 4, " mm derrière le B.A."},
        {"cgPct", "C.G. en % de la CMA", w.cgPct, 3, " %"},
        {"k1", "K1", w.k1, 3, ""},
        {"k2", "K2", w.k2, 3, ""},
        {"twistDeg", "Vrillage aérodynamique α", w.twistDeg, 3, " °"},
        {"washoutDeg", "Vrillage géométrique", w.washoutDeg, 3, " ° (B.A. du saumon vers le bas)"},
        {"requiredCm0", "Cm0 requis σ × Cz", w.requiredCm0, 3, ""},
        {"airfoilCm0", "Cm0 des profils", w.airfoilCm0, 3, ""},
    };
}

// The text form alone asks this; JSON writes both keys for a swept wing too, so its objects have
// the same members for every model.
bool plankOnly(std::string_view key) { return key == "requiredCm0" || key == "airfoilCm0"; }

std::string text(const calc::FlyingWing& w, const std::string& root, const std::string& tip) {
    std::string out = "Profil d'emplanture : " + root + "\nProfil de saumon : " + tip + '\n';
    for (const Value& v : values(w)) {
        // A straight wing has no washout to build; its airfoils' moment must trim it instead.
        if (w.swept && plankOnly(v.key)) continue;
        // A result that does not apply to this wing arrives as a non-finite number and is shown as
        // words, without digits or unit.
        const bool applies = std::isfinite(v.value);
        out += std::string(v.label) + " : " +
               (applies ? model::FormatGeneral(v.value / v.shownPer, v.digits) + v.unit
                        : std::string(calc::msg::FlyingWingWashoutNotApplicable)) +
               '\n';
    }
    // The verdict on trim by the airfoils' own moment concerns a straight wing; JSON gives it for
    // both shapes as "airfoilTrims".
    if (!w.swept)
        out += "Équilibre : " +
               std::string(w.airfoilTrims() ? calc::msg::FlyingWingAirfoilTrims : calc::msg::FlyingWingAirfoilCannotTrim) +
               '\n';
    return out;
}

// One line, as the report's JSON Lines: every value as the double it is, so that a script reads back
// exactly what was computed.
std::string json(std::string_view file, const ReportCatalogue& found, const std::vector<std::string>& warnings,
                 const calc::FlyingWing& w, const std::string& root, const std::string& tip) {
    // Without a catalogue file, "catalogue" is null rather than absent, which tells a reader that
    // the built-in airfoil was the start.
    std::string out = "{\"format\":" + std::to_string(JsonFormat) + ',' + JsonPathMembers("file", file) + ',' +
                      (found.path ? JsonPathMembers("catalogue", *found.path) : "\"catalogue\":null") +
                      ",\"warnings\":[";
    for (std::size_t i = 0; i < warnings.size(); ++i) out += (i ? "," : "") + JsonString(warnings[i]);
    out += "],\"rootAirfoil\":" + JsonString(root) + ",\"tipAirfoil\":" + JsonString(tip);
    for (const Value& v : values(w)) out += ',' + JsonString(v.key) + ':' + JsonNumber(v.value);
    out += std::string(",\"swept\":") + (w.swept ? "true" : "false") +
           ",\"airfoilTrims\":" + (w.airfoilTrims() ? "true" : "false");
    return out + "}\n";
}

// Carries the exit code with the message, because a file that cannot be used and a computation
// that refuses its input end in different codes. It is thrown by runModel and caught for each
// model in RunFlyingWing.
struct Failure {
    int code;
    std::string message;
};

// One model's output, or why there is none.
std::string runModel(const FlyingWingOptions& options, const ReportCatalogue& found, const std::string& path,
                     std::ostream& err) {
    const catalogue::Loaded& loaded = found.loaded;
    WingOnly opened{};  // value-initialised: clang 14 crashes compiling the plain declaration
    // The catalogue's start-up airfoil holds unless opening the model chooses another through
    // setProfile. A fresh target for each model keeps anything from carrying over from the one
    // before.
    opened.profile = loaded.current;
    try {
        if (path == StandardStream) {
            files::OpenModel(model::ReadStreamBytes(std::cin, files::MaxModelBytes, msg::StandardInput), path,
                             loaded.catalogue, opened);
        } else {
            files::OpenModelFile(path, loaded.catalogue, opened);
        }
    } catch (const aero::Error& e) {
        throw Failure{ExitUsageOrFileError, e.what()};
    }
    const std::vector<std::string> warnings = ModelWarnings(opened.missingAirfoil);
    // Warnings go out before the computation, so they are seen even if it then refuses the wing.
    // JSON repeats them in its "warnings" member.
    for (const std::string& warning : warnings) err << MessagePrefix(path) << warning << '\n';
    model::ProfileRecord root = opened.profile;
    model::ProfileRecord tip = opened.profile;
    // Pairs each option with the record it replaces, so that root and tip go through the same
    // lookup.
    const std::pair<const std::optional<std::string>*, model::ProfileRecord*> choices[] = {
        {&options.rootAirfoil, &root}, {&options.tipAirfoil, &tip}};
    for (const auto& [name, airfoil] : choices) {
        // Without the option, root or tip keeps the model's airfoil.
        if (!*name) continue;
        // This found hides the parameter of the same name inside the loop; the JSON call at the
        // end uses the parameter again.
        const std::optional<model::ProfileRecord> found = byName(loaded.catalogue, **name);
        if (!found)
            throw Failure{ExitUsageOrFileError, aero::withQuote(msg::UnknownAirfoil, **name)};
        *airfoil = *found;
    }
    // The computation takes the lift coefficient as text, so the default is formatted too: a
    // slider position of 70 becomes 70 / 100.0 and then "0.7".
    const std::string lift = options.liftText.value_or(
        model::FormatGeneral(calc::PlainControls{}.liftSlider.Position / 100.0, 15));
    const calc::FlyingWingOutcome outcome =
        calc::ComputeFlyingWing(opened.wing, {options.marginText, lift, root, tip});
    // A refusal comes back as an outcome without a result, not as an exception, and must be tested
    // before result is dereferenced below.
    if (!outcome.result) throw Failure{ExitComputationError, outcome.message};
    const std::string& rootName = root[model::ProfileRecord::Name];
    const std::string& tipName = tip[model::ProfileRecord::Name];
    return options.json ? json(path, found, warnings, *outcome.result, rootName, tipName)
                        : text(*outcome.result, rootName, tipName);
}

}  // namespace

int RunFlyingWing(const FlyingWingOptions& options, std::ostream& out, std::ostream& err) {
    ReportCatalogue loaded;
    try {
        loaded = LoadReportCatalogue(options.cataloguePath, err);
    } catch (const aero::Error& e) {
        // Without a catalogue no model is tried, and even with JSON there is no error line, since
        // the failure belongs to no model.
        err << Program << ": " << e.what() << '\n';
        return ExitUsageOrFileError;
    }
    int code = ExitOk;
    for (const std::string& path : options.modelPaths) {
        try {
            // runModel returns its whole output as one string, so a model that throws has written
            // nothing to out yet.
            out << runModel(options, loaded, path, err);
        } catch (const Failure& f) {
            err << MessagePrefix(path) << f.message << '\n';
            if (options.json) out << JsonError(path, f.message, f.code);
            // Keeps the highest code so far: a later model that succeeds does not hide an earlier
            // failure.
            code = std::max(code, f.code);
        }
        // Output that cannot be written whole ends the command.
        if (!out.flush()) {
            out.clear();
            err << Program << ": " << aero::withText(model::msg::FileUnwritable, msg::StandardOutput) << '\n';
            return ExitUsageOrFileError;
        }
    }
    return code;
}

}  // namespace cli
