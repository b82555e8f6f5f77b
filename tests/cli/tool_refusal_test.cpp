// The polar and the template start from the computed model, on the command line as in the window: a
// model without a wing panel (whose run computes on substitutes and gives 30,000 km/h) or a run with a
// value that is not finite is refused with the window's message, exit 2, and nothing is written. The
// planform is drawn whatever the results, as the window draws it.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "catalogue/catalogue.h"
#include "cli/report.h"
#include "files/model_file.h"
#include "invocation.h"

namespace {

using namespace testing_cli;

const std::string P = "tarvik-report: ";

std::string french(words::Id id) { return std::string(words::French(id)); }

// Models whose run succeeds on an empty wing.
const struct {
    const char* what;
    const char* bytes;
} Wingless[] = {
    {"empty model", "Vide\r\nPassePartout\r\n1000\r\nStab\r\n180\r\n900\r\n"},
    {"model without wing", "Stab seul\r\nPassePartout\r\n1000\r\nStab\r\n180\r\n900\r\n150;120;90;15;\r\n"},
    // A row without span is no panel.
    {"wing of no span", "Sans envergure\r\nPassePartout\r\n1000\r\n0;200;180;10;\r\nStab\r\n180\r\n900\r\n"
                        "150;120;90;15;\r\n"},
};

TEST(ToolRefusal, EachToolOptionOnAModelWithoutWingIsRefusedAndWritesNothing) {
    const std::string polar = french(words::Id::PolarNeedsComputation);
    const std::string gabarit = french(words::Id::TemplateNeedsComputation);
    const struct Tool {
        const char* what;
        std::vector<std::string> args;  // "A" and "B" stand for two old files
        std::string message;
        bool json = false;  // the failing model's line on standard output
    } tools[] = {
        {"polar", {"--polar"}, polar},
        {"polar and svg file", {"--polar", "--svg", "A"}, polar},
        {"template file", {"--template", "B"}, gabarit},
        {"template to standard output", {"--template", "-"}, gabarit},
        {"svg and template files", {"--svg", "A", "--template", "B"}, gabarit},
        {"json and template file", {"--json", "--template", "B"}, gabarit, true},
        {"english polar", {"--lang", "en", "--polar"}, std::string(words::Pattern(words::Id::PolarNeedsComputation, words::Language::English))},
    };
    for (const auto& model : Wingless) {
        for (const Tool& tool : tools) {
            SCOPED_TRACE(std::string(model.what) + ", " + tool.what);
            const testing_support::TempDir dir;
            const std::string oldA = "old A\n", oldB = "old B\n";
            const fs::path a = dir.write("plan.svg", oldA);
            const fs::path b = dir.write("gabarit.pdf", oldB);
            const fs::path file = dir.write("modèle.ail", model.bytes);
            Invocation how{{"--catalogue", (Examples / "Profils.cmo").string()}};
            for (const std::string& arg : tool.args) how.args.push_back(arg == "A" ? a.string() : arg == "B" ? b.string() : arg);
            how.args.push_back(file.string());
            how.cwd = dir.path();
            const Outcome r = run(how);
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.err, P + file.string() + ": " + tool.message + "\n");
            EXPECT_EQ(r.out, tool.json ? cli::JsonError(file.string(), tool.message, 2) : "");
            EXPECT_EQ(slurp(a), oldA);
            EXPECT_EQ(slurp(b), oldB);
            int files = 0;
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
            EXPECT_EQ(files, 3);
        }
    }
}

// The window draws the planform of any model it opens: so does --svg, and the report still comes.
TEST(ToolRefusal, ThePlanformOfAModelWithoutWingIsStillDrawn) {
    for (const auto& model : Wingless) {
        SCOPED_TRACE(model.what);
        const testing_support::TempDir dir;
        const fs::path file = dir.write("modèle.ail", model.bytes);
        const fs::path svg = dir.path() / "plan.svg";
        const Outcome r = run({"--svg", svg.string(), file.string()});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(slurp(svg).starts_with("<?xml")) << slurp(svg).substr(0, 100);
        EXPECT_TRUE(r.out.starts_with("LcZ ")) << r.out.substr(0, 100);
    }
}

// A file cannot give a value that is not finite (the computation stops at the first overflow), so the
// rule is tried on the opened example with one value spoiled, as a fault in the formulas would leave it.
TEST(ToolRefusal, AValueThatIsNotFiniteRefusesThePolarAndTheTemplate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct Spoil {
        const char* what;
        std::function<void(cli::HeadlessWindow&)> spoil;
    } spoils[] = {
        {"CG in mm", [&](cli::HeadlessWindow& w) { w.results.CgMm = nan; }},
        {"airspeed", [&](cli::HeadlessWindow& w) { w.values.trim.TrueAirSpeed = inf; }},
        {"second balance", [&](cli::HeadlessWindow& w) { w.values.secondTrim.StabLift = -inf; }},
        {"glide ratio", [&](cli::HeadlessWindow& w) { w.values.performance.GlideRatio = nan; }},
    };
    const auto options = [](bool polar, std::optional<std::string> templatePath, std::optional<std::string> svg) {
        cli::Options o;
        o.polar = polar;
        o.templatePath = std::move(templatePath);
        o.svgPath = std::move(svg);
        return o;
    };
    const struct Asked {
        const char* what;
        cli::Options options;
        std::optional<words::Id> refusal;
    } asked[] = {
        {"polar", options(true, {}, {}), words::Id::PolarNeedsComputation},
        {"template", options(false, "g.pdf", {}), words::Id::TemplateNeedsComputation},
        {"template to standard output", options(false, "-", {}), words::Id::TemplateNeedsComputation},
        {"polar and template", options(true, "g.pdf", {}), words::Id::PolarNeedsComputation},
        {"svg alone", options(false, {}, "p.svg"), std::nullopt},
        {"report alone", options(false, {}, {}), std::nullopt},
    };
    const auto opened = [] {
        cli::HeadlessWindow window(catalogue::LoadCatalogueFile((Examples / "Profils.cmo").string()));
        files::OpenModelFile((Examples / Exemple).string(), window.catalogue, window);
        return window;
    };
    for (const Asked& a : asked) {
        SCOPED_TRACE(a.what);
        const cli::HeadlessWindow sound = opened();
        // The example itself: every tool may start from it.
        EXPECT_EQ(cli::ToolRefusal(a.options, sound), std::nullopt);
        for (const Spoil& s : spoils) {
            SCOPED_TRACE(s.what);
            cli::HeadlessWindow window = opened();
            s.spoil(window);
            EXPECT_EQ(cli::ToolRefusal(a.options, window), a.refusal);
        }
    }
}

}  // namespace
