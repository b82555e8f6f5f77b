#include "cli/flying_wing_command.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <vector>

#include "aero/error.h"
#include "calc/flying_wing.h"
#include "calc/plain_controls.h"
#include "catalogue/catalogue.h"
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
    void setProfile(const catalogue::Choice& choice) override { profile = choice.current; }
    void setMassText(const std::string&) override {}
    void setPanelRow(files::Surface surface, int row, const files::PanelRow& cells) override {
        if (surface != files::Surface::Wing) return;
        for (int c = 1; c <= 4; ++c) grid.setCell(c, row, cells[c - 1]);
    }
    void setTailType(calc::TailType, const std::string&) override {}
    void setDistanceText(const std::string&) override {}
    void fullUpdate() override { model::ReadPanelGrid(grid, wing); }
    void setCgSliderPosition(int) override {}

    model::PanelGrid grid;
    model::PanelTable wing;
    model::ProfileRecord profile;
};

// The last airfoil of that name, as the window's choice finds it.
std::optional<model::ProfileRecord> byName(const catalogue::ProfileCatalogue& catalogue,
                                           const std::string& name) {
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
    double shownPer = 1;  // the text shows value / shownPer
};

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
    };
}

std::string text(const calc::FlyingWing& w, const std::string& root, const std::string& tip) {
    std::string out = "Profil d'emplanture : " + root + "\nProfil de saumon : " + tip + '\n';
    for (const Value& v : values(w))
        out += std::string(v.label) + " : " + model::FormatGeneral(v.value / v.shownPer, v.digits) + v.unit +
               '\n';
    return out;
}

// One line, as the report's JSON Lines: every value as the double it is, so that a script reads back
// exactly what was computed.
std::string json(std::string_view file, const calc::FlyingWing& w, const std::string& root,
                 const std::string& tip) {
    std::string out = "{\"format\":" + std::to_string(JsonFormat) + ",\"file\":" + JsonString(file) +
                      ",\"rootAirfoil\":" + JsonString(root) + ",\"tipAirfoil\":" + JsonString(tip);
    for (const Value& v : values(w)) out += ',' + JsonString(v.key) + ':' + JsonNumber(v.value);
    return out + "}\n";
}

struct Failure {
    int code;
    std::string message;
};

// One model's output, or why there is none.
std::string runModel(const FlyingWingOptions& options, const catalogue::Loaded& loaded,
                     const std::string& path) {
    WingOnly opened{};  // value-initialised: clang 14 crashes compiling the plain declaration
    opened.profile = loaded.current;
    try {
        if (path == StandardStream) {
            files::OpenModel(model::ReadStreamBytes(std::cin, files::MaxModelBytes, msg::StandardInput), path,
                             loaded.catalogue, opened);
        } else {
            files::OpenModelFile(path, loaded.catalogue, opened);
        }
    } catch (const aero::Error& e) {
        throw Failure{ExitUsageOrFileError, std::string(Program) + ": " + e.what()};
    }
    model::ProfileRecord root = opened.profile;
    model::ProfileRecord tip = opened.profile;
    const std::pair<const std::optional<std::string>*, model::ProfileRecord*> choices[] = {
        {&options.rootAirfoil, &root}, {&options.tipAirfoil, &tip}};
    for (const auto& [name, airfoil] : choices) {
        if (!*name) continue;
        const std::optional<model::ProfileRecord> found = byName(loaded.catalogue, **name);
        if (!found)
            throw Failure{ExitUsageOrFileError,
                          std::string(Program) + ": " + aero::withQuote(msg::UnknownAirfoil, **name)};
        *airfoil = *found;
    }
    const std::string lift = options.liftText.value_or(
        model::FormatGeneral(calc::PlainControls{}.liftSlider.Position / 100.0, 15));
    const calc::FlyingWingOutcome outcome =
        calc::ComputeFlyingWing(opened.wing, {options.marginText, lift, root, tip});
    if (!outcome.result) throw Failure{ExitComputationError, outcome.message};
    const std::string& rootName = root[model::ProfileRecord::Name];
    const std::string& tipName = tip[model::ProfileRecord::Name];
    return options.json ? json(path, *outcome.result, rootName, tipName)
                        : text(*outcome.result, rootName, tipName);
}

}  // namespace

int RunFlyingWing(const FlyingWingOptions& options, std::ostream& out, std::ostream& err) {
    catalogue::Loaded loaded;
    try {
        const std::filesystem::path path(options.cataloguePath.value_or(std::string(catalogue::FileName)));
        loaded = catalogue::LoadCatalogueFile(path);
        if (loaded.message) {
            // A catalogue asked for by name must be there; the default one falls back as in the window.
            if (options.cataloguePath)
                throw aero::Error(aero::withText(model::msg::FileNotFound, path.string()));
            err << Program << ": " << *loaded.message << '\n';
        }
    } catch (const aero::Error& e) {
        err << Program << ": " << e.what() << '\n';
        return ExitUsageOrFileError;
    }
    int code = ExitOk;
    for (const std::string& path : options.modelPaths) {
        try {
            out << runModel(options, loaded, path);
        } catch (const Failure& f) {
            err << f.message << '\n';
            // The error line holds the message without the program's name, as the report's do.
            const std::string prefix = std::string(Program) + ": ";
            const std::string_view bare = std::string_view(f.message).starts_with(prefix)
                                              ? std::string_view(f.message).substr(prefix.size())
                                              : std::string_view(f.message);
            if (options.json) out << JsonError(path, bare, f.code);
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
