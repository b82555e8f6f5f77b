/*
 * Turns the command's arguments into reports on models and an exit code. RunReport parses the
 * arguments, lets help, version, airfoil and flying wing return early, loads the catalogue once
 * and calls runModel for each path. runModel opens the model in a HeadlessWindow, moves the
 * sliders, stages the SVG and template in a FileBatch, and prints the text, JSON or CSV built by
 * the string functions. A failing model or file becomes an exit code inside runModel, while lost
 * standard output travels as OutputLost up to RunReport and ends the run.
 */
#include "cli/report.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <istream>
#include <ostream>

#include "aero/error.h"
#include "calc/run.h"
#include "cli/airfoil_command.h"
#include "cli/catalogue_lookup.h"
#include "cli/file_failure.h"
#include "cli/flying_wing_command.h"
#include "cli/json.h"
#include "cli/output.h"
#include "model/text_file.h"
#include "view/svg.h"

namespace cli {

namespace {

constexpr std::string_view Program = "tarvik-report";

// Pads the name so that texts start in column 12: "PBFinesse" has 9 characters and gets 2 spaces.
// A name of 11 or more still gets one space, which keeps it apart from its text.
void writeLine(std::string& out, std::string_view name, std::string_view text) {
    out += name;
    out.append(name.size() < 11 ? 11 - name.size() : 1, ' ');
    out += text;
    out += '\n';
}

// Members of one JSON object, on one line.
class JsonObject {
public:
    // The key is quoted here, but the value goes in as it stands, so callers pass finished JSON:
    // JsonString for a text, JsonNumber or to_string for a number.
    void add(std::string_view key, const std::string& json) { addMembers(JsonString(key) + ':' + json); }
    // Takes one or more ready-made "key":value pairs. The comma goes in front of every addition
    // but the first, so an empty string must not be passed once the body has content.
    void addMembers(const std::string& members) {
        if (!body_.empty()) body_ += ',';
        body_ += members;
    }
    std::string str() const { return '{' + body_ + '}'; }

private:
    std::string body_;
};

std::string sliderJson(const calc::ScrollBar& bar) {
    return "{\"Min\":" + std::to_string(bar.Min) + ",\"Max\":" + std::to_string(bar.Max) +
           ",\"Position\":" + std::to_string(bar.Position) + "}";
}

}  // namespace

std::string TextReport(const HeadlessWindow& window) {
    std::string out;
    for (const calc::ResultText field : calc::AllResultTexts)
        writeLine(out, calc::controlName(field), window.controls.text(field));
    writeLine(out, "PBFinesse", std::to_string(window.controls.gauge));
    out += '\n';
    for (const std::string& line : window.controls.report) out += line + '\n';
    return out;
}

std::string JsonCatalogue(const std::optional<std::string>& cataloguePath) {
    return cataloguePath ? JsonString(*cataloguePath) : "null";
}

// runModel prints this list on standard error and asks for it again for the JSON report, so both
// carry the same wording. An airfoil that was found gives an empty list.
std::vector<std::string> ModelWarnings(const std::optional<std::string>& missingAirfoil, words::Language language) {
    if (!missingAirfoil) return {};
    return {aero::withQuote(said::AirfoilNotInCatalogue.in(language), *missingAirfoil)};
}

std::string MessagePrefix(std::string_view file) {
    return std::string(Program) + ": " + aero::visible(file) + ": ";
}

// Keys come out in the order they are added. The results, geometry, trim and performance values
// all land directly in the top object, so a name used by two of them, or equal to a fixed key such
// as "file", would appear twice.
std::string JsonReport(const HeadlessWindow& window, std::string_view file,
                       const std::optional<std::string>& cataloguePath, const std::vector<std::string>& warnings) {
    JsonObject top;
    top.add("format", std::to_string(JsonFormat));
    top.addMembers(JsonPathMembers("file", file));
    if (cataloguePath) {
        top.addMembers(JsonPathMembers("catalogue", *cataloguePath));
    } else {
        top.add("catalogue", "null");
    }
    std::string list = "[";
    for (std::size_t i = 0; i < warnings.size(); ++i) list += (i ? "," : "") + JsonString(warnings[i]);
    top.add("warnings", list + "]");
    // Builds a visitor bound to one object. It holds that object by reference, so the object has
    // to outlive the visit.
    const auto addTo = [](JsonObject& object) {
        return [&object](std::string_view name, double value) { object.add(name, JsonNumber(value)); };
    };
    calc::forEachValue(window.results, addTo(top));
    calc::forEachValue(window.values.geometry, addTo(top));
    calc::forEachValue(window.values.trim, addTo(top));
    calc::forEachValue(window.values.performance, addTo(top));
    // The second trim gets an object of its own, which keeps its value names from meeting those
    // already in the top object.
    JsonObject second;
    calc::forEachValue(window.values.secondTrim, addTo(second));
    top.add("secondTrim", second.str());

    for (const calc::ResultText field : calc::AllResultTexts)
        top.add(calc::controlName(field), JsonString(window.controls.text(field)));
    top.add("PBFinesse", std::to_string(window.controls.gauge));
    top.add("SBCdG", sliderJson(window.controls.cgSlider));
    top.add("SBcZ", sliderJson(window.controls.liftSlider));

    std::string report = "[";
    for (std::size_t i = 0; i < window.controls.report.size(); ++i)
        report += (i ? "," : "") + JsonString(window.controls.report[i]);
    top.add("report", report + "]");
    return top.str() + '\n';
}

// Ends with a newline as JsonReport does, so a failed model takes exactly one line among the
// others.
std::string JsonError(std::string_view file, std::string_view message, int exitCode) {
    JsonObject line;
    line.add("format", std::to_string(JsonFormat));
    line.addMembers(JsonPathMembers("file", file));
    line.add("error", JsonString(message));
    line.add("exitCode", std::to_string(exitCode));
    return line.str() + '\n';
}

// The header names the columns in the order the loop writes them; change both together.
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
    // "31/01/2025" takes 10 characters and the terminator. strftime returns the length written, or
    // 0 if the text does not fit, which would give an empty string.
    char text[16];
    return std::string(text, std::strftime(text, sizeof text, "%d/%m/%Y", &local));
}

// With both tools requested, the polar's refusal is the one reported. An SVG request alone is not
// refused, even when the results are unfit.
std::optional<words::Id> ToolRefusal(const Options& options, const HeadlessWindow& window) {
    if (window.fitForTools()) return std::nullopt;
    if (options.polar) return words::Id::PolarNeedsComputation;
    if (options.templatePath) return words::Id::TemplateNeedsComputation;
    return std::nullopt;
}

namespace {

// Output that cannot be written whole ends the command: nothing after it could be trusted.
struct OutputLost {};

// The flush matters: a buffered stream may accept the text and fail only when it reaches the
// descriptor, for example on a full disk.
void emit(std::ostream& out, std::string_view text) {
    out << text;
    if (!out.flush()) throw OutputLost{};
}

// An output that could not be made or written: its message starts with the file's name, not the
// model's; the template's program is no file.
struct OutputFailed {
    // Empty when the failure came as a plain aero::Error, as from the template renderer; the
    // message then starts with the program's name alone.
    std::optional<std::string> path;
    aero::Error error;
};

// Rewraps errors so that runModel can tell a failed output from a failed model, whose errors are
// aero::Error too. FileFailure is caught first because it carries the path to name in the message.
template <class Write>
void writeOutput(Write&& write) {
    try {
        write();
    } catch (const FileFailure& f) {
        throw OutputFailed{f.path, f};
    } catch (const aero::Error& e) {
        throw OutputFailed{std::nullopt, e};
    }
}

// One model, its output written; returns its exit code.
int runModel(const Options& options, const ReportCatalogue& found, const std::string& path,
             std::ostream& out, std::ostream& err, const TemplateRenderer& renderTemplate) {
    const catalogue::Loaded& loaded = found.loaded;
    // Declared outside the try because the handlers ask it whether a computation was under way,
    // and the report after the try reads it. It stays empty if construction throws.
    std::optional<HeadlessWindow> window;
    // An option that was not given compares unequal to StandardStream, so both flags are false
    // without --svg or --template.
    const bool svgToStdout = options.svgPath == StandardStream;
    const bool templateToStdout = options.templatePath == StandardStream;
    try {
        window.emplace(loaded);
        window->setLanguage(options.language);
        if (path == StandardStream) {
            files::OpenModel(model::ReadStreamBytes(std::cin, files::MaxModelBytes,
                                                    std::string(said::StandardInput.in(options.language))),
                             path, window->catalogue, *window);
        } else {
            files::OpenModelFile(path, window->catalogue, *window);
        }
        for (const std::string& warning : ModelWarnings(window->missingAirfoil, options.language))
            err << MessagePrefix(path) << warning << '\n';
        if (options.cgPosition) window->setCgSliderPosition(*options.cgPosition);
        if (options.czPosition) window->setLiftSliderPosition(*options.czPosition);
        // Checked after the sliders have moved, so the answer concerns the state the tools would
        // start from. Throwing here gives a refusal the same message form and JSON line as a model
        // that failed.
        if (const std::optional<words::Id> refusal = ToolRefusal(options, *window)) throw aero::Error(*refusal);
        // Every output made before any is written: a template that fails leaves the SVG file as it was.
        FileBatch batch;
        std::string toStdout;
        // Standard output is only collected here and files are only staged, so an error in a later
        // output finds nothing printed and no regular file replaced.
        const auto output = [&](const std::string& file, std::string bytes) {
            if (file == StandardStream) {
                toStdout = std::move(bytes);
            } else {
                // A file that cannot be staged is the output's failure, not the model's.
                writeOutput([&] { batch.stage(file, bytes); });
            }
        };
        if (options.svgPath) output(*options.svgPath, view::PlanSvg(window->plan.picture()));
        if (options.templatePath) {
            const view::Template t =
                view::MakeTemplate(window->wingPanels, window->stabPanels, window->results,
                                   window->controls.distance, window->controls.gliderNameText, TodayText(),
                                   options.language);
            std::string pdf;
            writeOutput([&] { pdf = renderTemplate(t); });
            output(*options.templatePath, std::move(pdf));
        }
        // Printed before the commit: if standard output is lost, OutputLost leaves this block, the
        // batch's destructor removes the temporaries and the files keep their old content.
        if (svgToStdout || templateToStdout) emit(out, toStdout);
        writeOutput([&] { batch.commit(); });
    } catch (const OutputFailed& f) {
        // A failed output gives ExitUsageOrFileError without asking the window about a
        // computation. The message names the output file, while the JSON line still names the
        // model.
        const std::string message = f.error.text(options.language);
        err << (f.path ? MessagePrefix(*f.path) : std::string(Program) + ": ") << message << '\n';
        if (options.json) emit(out, JsonError(path, message, ExitUsageOrFileError));
        return ExitUsageOrFileError;
    } catch (const aero::Error& e) {
        // An error raised while the window was computing gives 1; one from reading the model, or
        // before the window existed, gives 2.
        const bool computation = window && window->inComputation();
        const std::string message = e.text(options.language);
        err << MessagePrefix(path) << message << '\n';
        const int code = computation ? ExitComputationError : ExitUsageOrFileError;
        if (options.json) emit(out, JsonError(path, message, code));
        return code;
    }
    // The SVG or PDF is then the whole of standard output; a report after it would corrupt the
    // document.
    if (svgToStdout || templateToStdout) return ExitOk;
    if (options.polar) {
        const calc::Polar polar =
            calc::ComputePolar(window->wingPanels, window->stabPanels, window->controls);
        // Skipped positions are a warning, not a failure: the count and reasons go to standard
        // error, the remaining points are still printed and the exit code stays 0.
        if (polar.skipped > 0) {
            err << MessagePrefix(path) << aero::withText(said::PolarSkipped.in(options.language), std::to_string(polar.skipped));
            for (const std::string& reason : polar.reasonsIn(options.language)) err << " ; " << reason;
            err << '\n';
        }
        emit(out, PolarCsv(polar));
        return ExitOk;
    }
    emit(out, options.json ? JsonReport(*window, path, found.path, ModelWarnings(window->missingAirfoil, options.language))
                           : TextReport(*window));
    return ExitOk;
}

int usageError(std::ostream& err, std::string_view message, words::Language language) {
    err << Program << ": " << message << '\n' << said::Usage.in(language) << '\n';
    return ExitUsageOrFileError;
}

}  // namespace

int RunReport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              const TemplateRenderer& renderTemplate) {
    const Parsed parsed = ParseArguments(arguments);
    const Options& options = parsed.options;
    // The options are used even after a parse error, for the language of the message and the usage
    // text.
    if (!parsed.error.empty()) return usageError(err, parsed.error, options.language);
    int code = ExitOk;
    try {
        // Modes: one that reads no model returns from here, before the catalogue is read.
        if (options.help) {
            emit(out, HelpText(options.language));
            return ExitOk;
        }
        if (options.version) {
            emit(out, VersionText());
            return ExitOk;
        }
        if (options.airfoilPath)
            return RunAirfoil({*options.airfoilPath, options.czMax, options.json, options.airfoilName,
                               options.addTo, options.language},
                              std::cin, out, err);
        // The flying wing reads its models its own way: the wing and the airfoil, no computation.
        if (options.flyingWing)
            return RunFlyingWing({options.cataloguePath, options.modelPaths,
                                  options.margin.value_or(FlyingWingOptions{}.marginText), options.lift,
                                  options.rootAirfoil, options.tipAirfoil, options.json, options.language},
                                 out, err);
        // Refused before the catalogue is read or a model opened, as binary PDF data would garble
        // a terminal. Sent to a pipe or a file, it passes.
        if (options.templatePath == StandardStream && ::isatty(STDOUT_FILENO))
            return usageError(err, said::TemplateToTerminal.in(options.language), options.language);

        // Loaded once and shared by all the models; a catalogue that cannot be read stops the
        // command before the first.
        ReportCatalogue loaded;
        try {
            loaded = LoadReportCatalogue(options.cataloguePath, err, options.language);
        } catch (const FileFailure& f) {
            err << MessagePrefix(f.path) << f.text(options.language) << '\n';
            return ExitUsageOrFileError;
        }
        // Several models (--json only): each gives its line; the worst code is the command's.
        for (const std::string& path : options.modelPaths)
            code = std::max(code, runModel(options, loaded, path, out, err, renderTemplate));
    } catch (const OutputLost&) {
        // Reached from any mode that emits through this function or runModel. The models still to
        // come are not run, since their output would have nowhere to go.
        out.clear();
        err << Program << ": "
            << words::Message{words::Id::FileUnwritable, {std::string(said::StandardOutput.in(options.language))}}.text(
                   options.language)
            << '\n';
        return ExitUsageOrFileError;
    }
    // A message that could not be written is output lost too, though there is nowhere left to say so.
    return err.flush() ? code : ExitUsageOrFileError;
}

}  // namespace cli
