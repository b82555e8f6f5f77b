/*
 * Computes the flying-wing figures of each model file given and prints them as text or as one JSON
 * line per model. RunFlyingWing loads a single catalogue for all models; runModel then opens each
 * model into a WingOnly target, settles the root and tip airfoils, runs the computation and
 * renders the result. Both renderings draw on the table built by values(), which keeps key, label,
 * precision and unit together. A Failure ends one model and the loop goes on to the next, whereas
 * an unreadable catalogue or a failed write to the output ends the command.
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
#include "cli/file_failure.h"
#include "cli/json.h"
#include "cli/report.h"
#include "files/model_file.h"
#include "model/format.h"
#include "model/text_file.h"
#include "words/flying_wing_text.h"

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
        if (surface != files::Surface::Wing) return;
        // Grid columns count from 1 and cells from 0, so cells[0] lands in column 1 and cells[3]
        // in column 4.
        for (int c = 1; c <= 4; ++c) grid.setCell(c, row, cells[c - 1]);
    }
    void setTailType(calc::TailType, const std::string&) override {}
    void setDistanceText(const std::string&) override {}
    // The numeric table is filled only here, from the rows the grid holds by then; the computation
    // reads `wing`, not `grid`.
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
    for (auto it = catalogue.profiles.rbegin(); it != catalogue.profiles.rend(); ++it)
        if ((*it)[model::ProfileRecord::Name] == name) return *it;
    // No built-in airfoil stands in here, unlike in ChoisirProfil: the caller must be able to
    // refuse an unknown name.
    return std::nullopt;
}

namespace fw = words::flying_wing;

// One output figure, described for both renderings. JSON uses only the key and the raw value;
// digits, unit and shownPer affect the text alone.
struct Value {
    const char* key;           // JSON
    const words::Both* label;  // text
    double value;
    int digits;
    const words::Both* unit;
    // For the area, held in mm² and shown in dm², this is 10000: 250000 mm² appears as 25 in the
    // text and stays 250000 in JSON.
    double shownPer = 1;  // the text shows value / shownPer
};

// The order of the rows is the order of output in both forms.
std::vector<Value> values(const calc::FlyingWing& w) {
    const calc::FlyingWingShape& s = w.shape;
    return {
        {"span", &fw::Span, s.span, 4, &fw::Mm},
        {"areaMm2", &fw::Area, s.area, 4, &fw::Dm2, 10000},
        {"aspectRatio", &fw::AspectRatio, s.aspectRatio, 3, &fw::None},
        {"taper", &fw::Taper, s.taper, 3, &fw::None},
        {"sweepDeg", &fw::Sweep, s.sweepDeg, 3, &fw::Degrees},
        {"mac", &fw::Mac, s.mac, 4, &fw::Mm},
        {"macLeMm", &fw::MacLe, s.macLeMm, 4, &fw::BehindLe},
        {"macYMm", &fw::MacY, s.macYMm, 4, &fw::FromAxis},
        {"neutralPointMm", &fw::NeutralPoint, s.neutralPointMm, 4, &fw::BehindLe},
        {"margin", &fw::Margin, w.margin, 3, &fw::None},
        {"lift", &fw::Lift, w.lift, 3, &fw::None},
        {"cgMm", &fw::Cg, w.cgMm, 4, &fw::BehindLe},
        {"cgPct", &fw::CgPct, w.cgPct, 3, &fw::Percent},
        {"k1", &fw::K1, w.k1, 3, &fw::None},
        {"k2", &fw::K2, w.k2, 3, &fw::None},
        {"twistDeg", &fw::Twist, w.twistDeg, 3, &fw::Degrees},
        {"washoutDeg", &fw::Washout, w.washoutDeg, 3, &fw::TipDown},
        {"requiredCm0", &fw::RequiredCm0, w.requiredCm0, 3, &fw::None},
        {"airfoilCm0", &fw::AirfoilCm0, w.airfoilCm0, 3, &fw::None},
    };
}

// Rows are matched by their JSON key, so renaming either key in values() needs the same change
// here, or the text for a swept wing would start to show that row.
bool plankOnly(std::string_view key) { return key == "requiredCm0" || key == "airfoilCm0"; }

std::string text(const calc::FlyingWing& w, const std::string& root, const std::string& tip,
                 words::Language language) {
    const auto line = [language](const words::Both& label, std::string_view value) {
        return std::string(label.in(language)) + std::string(fw::Separator.in(language)) + std::string(value) + '\n';
    };
    std::string out = line(fw::RootAirfoil, root) + line(fw::TipAirfoil, tip);
    for (const Value& v : values(w)) {
        // A straight wing has no washout to build; its airfoils' moment must trim it instead.
        if (w.swept && plankOnly(v.key)) continue;
        // An infinite or NaN value marks a figure that does not apply to this wing; the text then
        // shows a phrase in place of number and unit.
        const bool applies = std::isfinite(v.value);
        out += line(*v.label, applies ? model::FormatGeneral(v.value / v.shownPer, v.digits) + std::string(v.unit->in(language))
                                      : std::string(words::Pattern(words::Id::FlyingWingWashoutNotApplicable, language)));
    }
    // Only an unswept wing gets this closing line, which says whether its airfoils' own moment can
    // trim it.
    if (!w.swept)
        out += line(fw::Trim, words::Pattern(w.airfoilTrims() ? words::Id::FlyingWingAirfoilTrims
                                                              : words::Id::FlyingWingAirfoilCannotTrim,
                                             language));
    return out;
}

// One line, as the report's JSON Lines: every value as the double it is, so that a script reads back
// exactly what was computed.
std::string json(std::string_view file, const ReportCatalogue& found, const std::vector<std::string>& warnings,
                 const calc::FlyingWing& w, const std::string& root, const std::string& tip) {
    // "catalogue" is null when no file was found and the built-in airfoil is in use.
    std::string out = "{\"format\":" + std::to_string(JsonFormat) + ',' + JsonPathMembers("file", file) + ',' +
                      (found.path ? JsonPathMembers("catalogue", *found.path) : "\"catalogue\":null") +
                      ",\"warnings\":[";
    for (std::size_t i = 0; i < warnings.size(); ++i) out += (i ? "," : "") + JsonString(warnings[i]);
    out += "],\"rootAirfoil\":" + JsonString(root) + ",\"tipAirfoil\":" + JsonString(tip);
    // Nothing is left out here, unlike in the text: a swept wing also gets requiredCm0 and
    // airfoilCm0, and "swept" tells the reader which case applies.
    for (const Value& v : values(w)) out += ',' + JsonString(v.key) + ':' + JsonNumber(v.value);
    out += std::string(",\"swept\":") + (w.swept ? "true" : "false") +
           ",\"airfoilTrims\":" + (w.airfoilTrims() ? "true" : "false");
    return out + "}\n";
}

// Thrown by runModel and caught in RunFlyingWing's loop. It is not an aero::Error; its message is
// already in the user's language and its code tells a bad file or airfoil name from a failed
// computation.
struct Failure {
    int code;
    std::string message;
};

// One model's output, or why there is none.
std::string runModel(const FlyingWingOptions& options, const ReportCatalogue& found, const std::string& path,
                     std::ostream& err) {
    const catalogue::Loaded& loaded = found.loaded;
    WingOnly opened{};  // value-initialised: clang 14 crashes compiling the plain declaration
    // This start value stays in force if opening the model sets no airfoil.
    opened.profile = loaded.current;
    try {
        if (path == StandardStream) {
            files::OpenModel(model::ReadStreamBytes(std::cin, files::MaxModelBytes,
                                                    std::string(said::StandardInput.in(options.language))),
                             path, loaded.catalogue, opened);
        } else {
            files::OpenModelFile(path, loaded.catalogue, opened);
        }
    } catch (const aero::Error& e) {
        throw Failure{ExitUsageOrFileError, e.text(options.language)};
    }
    const std::vector<std::string> warnings = ModelWarnings(opened.missingAirfoil, options.language);
    // Warnings go out before the computation, so they are seen even when it fails; with JSON a
    // successful result repeats them.
    for (const std::string& warning : warnings) err << MessagePrefix(path) << warning << '\n';
    // Both ends start with the model's airfoil, and each option replaces only its own. With just a
    // tip airfoil named, the root stays as the model has it.
    model::ProfileRecord root = opened.profile;
    model::ProfileRecord tip = opened.profile;
    const std::pair<const std::optional<std::string>*, model::ProfileRecord*> choices[] = {
        {&options.rootAirfoil, &root}, {&options.tipAirfoil, &tip}};
    for (const auto& [name, airfoil] : choices) {
        if (!*name) continue;
        // This `found` hides the parameter of the same name inside the loop; the json call further
        // down uses the parameter again.
        const std::optional<model::ProfileRecord> found = byName(loaded.catalogue, **name);
        if (!found)
            throw Failure{ExitUsageOrFileError, aero::withQuote(fw::UnknownAirfoil.in(options.language), **name)};
        *airfoil = *found;
    }
    // The computation takes the lift as text, so the default is formatted too. It comes from a
    // fresh PlainControls, not from the model: a slider position of 60 would mean 0.6.
    const std::string lift = options.liftText.value_or(
        model::FormatGeneral(calc::PlainControls{}.liftSlider.Position / 100.0, 15));
    const calc::FlyingWingOutcome outcome =
        calc::ComputeFlyingWing(opened.wing, {options.marginText, lift, root, tip});
    // A missing result is a refusal by the computation, with its own exit code, so callers can
    // tell it from a file problem.
    if (!outcome.result) throw Failure{ExitComputationError, outcome.messageIn(options.language)};
    const std::string& rootName = root[model::ProfileRecord::Name];
    const std::string& tipName = tip[model::ProfileRecord::Name];
    return options.json ? json(path, found, warnings, *outcome.result, rootName, tipName)
                        : text(*outcome.result, rootName, tipName, options.language);
}

}  // namespace

int RunFlyingWing(const FlyingWingOptions& options, std::ostream& out, std::ostream& err) {
    ReportCatalogue loaded;
    try {
        // Without a catalogue no model can be opened, so this failure is reported once, on `err`
        // only, even when JSON is asked for.
        loaded = LoadReportCatalogue(options.cataloguePath, err, options.language);
    } catch (const FileFailure& f) {
        err << MessagePrefix(f.path) << f.text(options.language) << '\n';
        return ExitUsageOrFileError;
    }
    int code = ExitOk;
    for (const std::string& path : options.modelPaths) {
        try {
            out << runModel(options, loaded, path, err);
        } catch (const Failure& f) {
            err << MessagePrefix(path) << f.message << '\n';
            // A failed model still gets its JSON entry, so the output accounts for each model
            // processed.
            if (options.json) out << JsonError(path, f.message, f.code);
            // The highest code wins: a later success does not hide an earlier failure.
            code = std::max(code, f.code);
        }
        // Output that cannot be written whole ends the command.
        if (!out.flush()) {
            out.clear();
            err << Program << ": "
                << words::Message{words::Id::FileUnwritable, {std::string(said::StandardOutput.in(options.language))}}.text(
                       options.language)
                << '\n';
            return ExitUsageOrFileError;
        }
    }
    return code;
}

}  // namespace cli
