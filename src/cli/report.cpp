#include "cli/report.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "aero/error.h"
#include "cli/json.h"
#include "model/numbers.h"
#include "model/text_file.h"
#include "view/svg.h"

namespace cli {

namespace {

constexpr std::string_view Program = "tarvik-report";
constexpr int CgMin = 0;
constexpr int CgMax = 20;

void writeLine(std::string& out, std::string_view name, std::string_view text) {
    out += name;
    out.append(name.size() < 11 ? 11 - name.size() : 1, ' ');
    out += text;
    out += '\n';
}

// Members of one JSON object, one a line, joined with commas.
class JsonObject {
public:
    explicit JsonObject(int indent) : indent_(indent) {}
    void add(std::string_view key, const std::string& json) {
        if (!body_.empty()) body_ += ",\n";
        body_ += std::string(indent_ + 2, ' ') + JsonString(key) + ": " + json;
    }
    std::string str() const { return "{\n" + body_ + "\n" + std::string(indent_, ' ') + "}"; }

private:
    int indent_;
    std::string body_;
};

std::string sliderJson(const calc::ScrollBar& bar) {
    return "{\"Min\": " + std::to_string(bar.Min) + ", \"Max\": " + std::to_string(bar.Max) +
           ", \"Position\": " + std::to_string(bar.Position) + "}";
}

catalogue::Loaded loadCatalogue(const Options& options, std::ostream& err) {
    const std::filesystem::path path(options.cataloguePath.value_or(std::string(catalogue::FileName)));
    catalogue::Loaded loaded = catalogue::LoadCatalogueFile(path);
    if (loaded.message) {
        // A catalogue asked for by name must be there; the default one falls back as in the window.
        if (options.cataloguePath) throw aero::Error(aero::withText(model::msg::FileNotFound, path.string()));
        err << Program << ": " << *loaded.message << '\n';
    }
    return loaded;
}

void writeSvg(const std::string& path, const view::Plan& plan) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << view::PlanSvg(plan.picture());
    file.close();
    if (!file) throw aero::Error(aero::withText(model::msg::FileUnwritable, path));
}

}  // namespace

Parsed ParseArguments(const std::vector<std::string>& arguments) {
    Parsed parsed;
    Options& o = parsed.options;
    const auto fail = [&](std::string_view pattern, std::string_view text) {
        parsed.error = aero::withQuote(pattern, text);
        return parsed;
    };
    bool optionsEnded = false;
    bool haveModel = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (!optionsEnded && a.starts_with('-') && a != "-") {
            if (a == "--") {
                optionsEnded = true;
            } else if (a == "--json") {
                o.json = true;
            } else if (a == "--polar") {
                o.polar = true;
            } else if (a == "-h" || a == "--help") {
                o.help = true;
            } else if (a == "--catalogue" || a == "--cg" || a == "--cz" || a == "--svg" ||
                       a == "--template") {
                if (i + 1 == arguments.size()) return fail(msg::MissingValue, a);
                const std::string& value = arguments[++i];
                if (a == "--catalogue") {
                    o.cataloguePath = value;
                } else if (a == "--svg") {
                    o.svgPath = value;
                } else if (a == "--template") {
                    o.templatePath = value;
                } else if (a == "--cg") {
                    o.cgPosition = model::WholeNumber(value);
                    if (!o.cgPosition || *o.cgPosition < CgMin || *o.cgPosition > CgMax)
                        return fail(msg::BadCgPosition, value);
                } else {
                    o.czPosition = model::WholeNumber(value);
                    if (!o.czPosition) return fail(msg::BadCzPosition, value);
                }
            } else {
                return fail(msg::UnknownOption, a);
            }
        } else if (haveModel) {
            return fail(msg::ExtraModel, a);
        } else {
            o.modelPath = a;
            haveModel = true;
        }
    }
    if (o.json && o.polar) parsed.error = msg::JsonOrPolar;
    if (!haveModel && !o.help && parsed.error.empty()) parsed.error = msg::NoModel;
    return parsed;
}

std::string TextReport(const HeadlessWindow& window) {
    std::string out;
    for (const calc::ResultText field : calc::AllResultTexts)
        writeLine(out, calc::controlName(field), window.controls.text(field));
    writeLine(out, "PBFinesse", std::to_string(window.controls.gauge));
    out += '\n';
    for (const std::string& line : window.controls.report) out += line + '\n';
    return out;
}

std::string JsonReport(const HeadlessWindow& window) {
    JsonObject top(0);
    const auto addTo = [](JsonObject& object) {
        return [&object](std::string_view name, double value) { object.add(name, JsonNumber(value)); };
    };
    calc::forEachValue(window.results, addTo(top));
    calc::forEachValue(window.values.geometry, addTo(top));
    calc::forEachValue(window.values.trim, addTo(top));
    calc::forEachValue(window.values.performance, addTo(top));
    JsonObject second(2);
    calc::forEachValue(window.values.secondTrim, addTo(second));
    top.add("secondTrim", second.str());

    for (const calc::ResultText field : calc::AllResultTexts)
        top.add(calc::controlName(field), JsonString(window.controls.text(field)));
    top.add("PBFinesse", std::to_string(window.controls.gauge));
    top.add("SBCdG", sliderJson(window.controls.cgSlider));
    top.add("SBcZ", sliderJson(window.controls.liftSlider));

    std::string report = "[";
    for (std::size_t i = 0; i < window.controls.report.size(); ++i)
        report += (i ? ",\n    " : "\n    ") + JsonString(window.controls.report[i]);
    top.add("report", report + "\n  ]");
    return top.str() + '\n';
}

std::string PolarCsv(const calc::Polar& polar) {
    std::string out = "cz,speed_kmh,sink_ms,glide_ratio,dihedral_deg\n";
    for (const calc::PolarPoint& p : polar.points)
        out += JsonNumber(p.cz) + ',' + JsonNumber(p.speedKmh) + ',' + JsonNumber(p.sinkMs) + ',' +
               JsonNumber(p.glideRatio) + ',' + JsonNumber(p.dihedralDeg) + '\n';
    return out;
}

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    return std::string(text, std::strftime(text, sizeof text, "%d/%m/%Y", &local));
}

int RunReport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              const TemplateWriter& writeTemplate) {
    const Parsed parsed = ParseArguments(arguments);
    if (!parsed.error.empty()) {
        err << Program << ": " << parsed.error << '\n' << msg::Usage << '\n';
        return ExitUsageOrFileError;
    }
    const Options& options = parsed.options;
    if (options.help) {
        out << msg::Usage << '\n';
        return ExitOk;
    }

    std::optional<HeadlessWindow> window;
    try {
        window.emplace(loadCatalogue(options, err));
        files::OpenModelFile(options.modelPath, window->catalogue, *window);
        if (options.cgPosition) window->setCgSliderPosition(*options.cgPosition);
        if (options.czPosition) window->setLiftSliderPosition(*options.czPosition);
        if (options.svgPath) writeSvg(*options.svgPath, window->plan);
        if (options.templatePath) {
            writeTemplate(
                *options.templatePath,
                view::MakeTemplate(window->wingPanels, window->stabPanels, window->results,
                                   window->controls.distance, window->controls.gliderNameText, TodayText()));
        }
    } catch (const aero::Error& e) {
        if (window && window->inComputation()) {
            err << e.what() << '\n';
            return ExitComputationError;
        }
        err << Program << ": " << e.what() << '\n';
        return ExitUsageOrFileError;
    }
    if (options.polar) {
        const calc::Polar polar =
            calc::ComputePolar(window->wingPanels, window->stabPanels, window->controls);
        if (polar.skipped > 0) {
            err << Program << ": " << aero::withText(msg::PolarSkipped, std::to_string(polar.skipped));
            for (const std::string& reason : polar.skipReasons) err << " ; " << reason;
            err << '\n';
        }
        out << PolarCsv(polar);
        return ExitOk;
    }
    out << (options.json ? JsonReport(*window) : TextReport(*window));
    return ExitOk;
}

}  // namespace cli
