#pragma once
// tarvik-report: opens a model file as the window's Open command does and prints what the window
// then shows, as text or as JSON.
//
//   arguments -> Options (options.h) -> catalogue -> for each model ("-": standard input):
//     HeadlessWindow -> OpenModelFile (full update, CG slider 13)
//     -> --cg, --cz moved as a user would -> field texts, gauge and report (or every value as JSON)
//     -> --svg: the planform as the window last drew it
//     -> --polar: the computation at every lift-slider position, as CSV
//     -> --template: the 1:1 template of the same drawing, through the TemplateRenderer main() gives
//     -> the files written together, all of them or none (output.h)
//     -> --json: one line a model, a failing one included; the worst exit code is the command's

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/words.h"

#include "calc/polar.h"
#include "cli/headless.h"
#include "cli/options.h"
#include "view/template.h"

namespace cli {

// Both wordings of each message; msg:: names the French one.
namespace said {
// %s is replaced by the number of positions, then by the reason.
inline constexpr words::Both PolarSkipped{"%s positions du curseur sans résultat",
    "%s positions of the slider without a result"};
inline constexpr words::Both StandardOutput{"sortie standard",
    "standard output"};
inline constexpr words::Both StandardInput{"entrée standard",
    "standard input"};
// %s is replaced by the airfoil's name.
inline constexpr words::Both AirfoilNotInCatalogue{"le profil « %s » n'est pas dans le catalogue : le calcul prend le profil intégré PassePartout",
    "the airfoil “%s” is not in the catalogue: the computation takes the built-in airfoil PassePartout"};
}  // namespace said

namespace msg {
inline constexpr std::string_view PolarSkipped = said::PolarSkipped.french;
inline constexpr std::string_view StandardOutput = said::StandardOutput.french;
inline constexpr std::string_view StandardInput = said::StandardInput.french;
inline constexpr std::string_view AirfoilNotInCatalogue = said::AirfoilNotInCatalogue.french;
}  // namespace msg

inline constexpr int ExitOk = 0;
inline constexpr int ExitComputationError = 1;
inline constexpr int ExitUsageOrFileError = 2;

// The field texts by control name, the gauge, a blank line and the report lines, one a line.
std::string TextReport(const HeadlessWindow& window);

// One JSON object on one line: "format", "file" (the model's path as given), "catalogue" (the file
// read, null for the built-in airfoil), "warnings", every shared result and working value by name, the
// second balance under "secondTrim", the field texts by control name, "PBFinesse", the two sliders and
// the report.
std::string JsonReport(const HeadlessWindow& window, std::string_view file,
                       const std::optional<std::string>& cataloguePath, const std::vector<std::string>& warnings);

// The JSON of the catalogue read: its path, or null for the built-in airfoil.
std::string JsonCatalogue(const std::optional<std::string>& cataloguePath);

// The warnings about a model: its airfoil missing from the catalogue.
std::vector<std::string> ModelWarnings(const std::optional<std::string>& missingAirfoil, words::Language language);

// "tarvik-report: FILE: ": how every message about a file begins on standard error.
std::string MessagePrefix(std::string_view file);

// The line of a model that failed: "format", "file", "error" (its message) and "exitCode".
std::string JsonError(std::string_view file, std::string_view message, int exitCode);

// The version of JsonReport's layout; a key's meaning never changes within one.
inline constexpr int JsonFormat = 1;

// Why the polar or the template asked for cannot start from the model's results, as the window's tools
// refuse them (no wing panel, a value that is not finite); nothing when they can. The planform is
// drawn whatever the results, as in the window.
std::optional<words::Id> ToolRefusal(const Options& options, const HeadlessWindow& window);

// The speed polar at the sliders as they stand: a header line, then one line a lift-slider position,
// cz,speed_kmh,sink_ms,glide_ratio,dihedral_deg, numbers that read back to the same double.
std::string PolarCsv(const calc::Polar& polar);

// A template as a PDF document; the PDF writer needs Qt, which lives in another program
// (template_process.h).
using TemplateRenderer = std::function<std::string(const view::Template& t)>;

// Today's date as the template's pages show it: "15/12/2026".
std::string TodayText();

// The whole command; returns the exit code. `arguments` excludes the program name. A model "-" is read
// from standard input. Every write to `out` is checked: output that cannot be written whole is an
// error (exit 2), as is a file not written whole; then no file of the command is replaced.
int RunReport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              const TemplateRenderer& renderTemplate);

}  // namespace cli
