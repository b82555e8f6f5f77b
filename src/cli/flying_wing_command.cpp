#include "cli/flying_wing_command.h"

#include <filesystem>
#include <ostream>
#include <vector>

#include "aero/error.h"
#include "calc/flying_wing.h"
#include "calc/plain_controls.h"
#include "catalogue/catalogue.h"
#include "cli/json.h"
#include "files/model_file.h"
#include "model/format.h"
#include "model/text_file.h"

namespace cli {

namespace {

constexpr std::string_view Program = "tarvik-report";
constexpr int ExitOk = 0;
constexpr int ExitComputationError = 1;
constexpr int ExitUsageOrFileError = 2;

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

// Every value as the double it is, so that a script reads back exactly what was computed.
std::string json(const calc::FlyingWing& w, const std::string& root, const std::string& tip) {
    std::string out = "{\n  \"rootAirfoil\": " + JsonString(root) + ",\n  \"tipAirfoil\": " + JsonString(tip);
    for (const Value& v : values(w)) out += ",\n  " + JsonString(v.key) + ": " + JsonNumber(v.value);
    return out + "\n}\n";
}

}  // namespace

int RunFlyingWing(const FlyingWingOptions& options, std::ostream& out, std::ostream& err) {
    WingOnly model;
    model::ProfileRecord root;
    model::ProfileRecord tip;
    try {
        const std::filesystem::path path(options.cataloguePath.value_or(std::string(catalogue::FileName)));
        catalogue::Loaded loaded = catalogue::LoadCatalogueFile(path);
        if (loaded.message) {
            if (options.cataloguePath)
                throw aero::Error(aero::withText(model::msg::FileNotFound, path.string()));
            err << Program << ": " << *loaded.message << '\n';
        }
        model.profile = loaded.current;
        files::OpenModelFile(options.modelPath, loaded.catalogue, model);
        root = tip = model.profile;
        for (auto [name, airfoil] : {std::pair{&options.rootAirfoil, &root}, {&options.tipAirfoil, &tip}}) {
            if (!*name) continue;
            const std::optional<model::ProfileRecord> found = byName(loaded.catalogue, **name);
            if (!found) throw aero::Error(aero::withText(msg::UnknownAirfoil, **name));
            *airfoil = *found;
        }
    } catch (const aero::Error& e) {
        err << Program << ": " << e.what() << '\n';
        return ExitUsageOrFileError;
    }

    const std::string lift = options.liftText.value_or(
        model::FormatGeneral(calc::PlainControls{}.liftSlider.Position / 100.0, 15));
    const calc::FlyingWingOutcome outcome =
        calc::ComputeFlyingWing(model.wing, {options.marginText, lift, root, tip});
    if (!outcome.result) {
        err << outcome.message << '\n';
        return ExitComputationError;
    }
    const std::string& rootName = root[model::ProfileRecord::Name];
    const std::string& tipName = tip[model::ProfileRecord::Name];
    out << (options.json ? json(*outcome.result, rootName, tipName)
                         : text(*outcome.result, rootName, tipName));
    return ExitOk;
}

}  // namespace cli
