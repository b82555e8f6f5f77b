#pragma once
// tarvik-report: opens a model file as the window's Open command does and prints what the window
// then shows, as text or as JSON.
//
//   arguments -> Options -> catalogue -> HeadlessWindow -> OpenModelFile (full update, CG slider 13)
//     -> --cg, --cz moved as a user would -> field texts, gauge and report (or every value as JSON)
//     -> --svg: the planform as the window last drew it
//     -> --polar: the computation at every lift-slider position, as CSV
//     -> --template: the 1:1 template of the same drawing, through the TemplateWriter main() gives

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/polar.h"
#include "cli/headless.h"
#include "view/template.h"

namespace cli {

namespace msg {
inline constexpr std::string_view Usage =
    "usage : tarvik-report [--catalogue FILE] [--cg N] [--cz N] [--json | --polar] [--svg FILE] "
    "[--template FILE.pdf] MODEL.ail\n"
    "        tarvik-report --flying-wing [--catalogue FILE] [--margin S] [--cl C] [--root-airfoil NAME] "
    "[--tip-airfoil NAME] [--json] MODEL.ail";
// %s is replaced by the argument.
inline constexpr std::string_view UnknownOption = "option inconnue : %s";
inline constexpr std::string_view MissingValue = "l'option %s attend une valeur";
inline constexpr std::string_view BadCgPosition = "--cg attend une position entière de 0 à 20, pas « %s »";
inline constexpr std::string_view BadCzPosition = "--cz attend une position entière, pas « %s »";
inline constexpr std::string_view NoModel = "il manque le fichier du modèle";
inline constexpr std::string_view ExtraModel = "un seul fichier de modèle à la fois : « %s » est en trop";
inline constexpr std::string_view JsonOrPolar =
    "--json et --polar ne vont pas ensemble : choisissez l'un des deux";
inline constexpr std::string_view FlyingWingAlone =
    "--flying-wing ne va pas avec --cg, --cz, --polar, --svg ni --template";
// %s is replaced by the option.
inline constexpr std::string_view FlyingWingOnly = "l'option %s ne vaut qu'avec --flying-wing";
// %s is replaced by the number of positions, then by the reason.
inline constexpr std::string_view PolarSkipped = "%s positions du curseur sans résultat";
}  // namespace msg

inline constexpr int ExitOk = 0;
inline constexpr int ExitComputationError = 1;
inline constexpr int ExitUsageOrFileError = 2;

struct Options {
    std::optional<std::string> cataloguePath;  // default: the catalogue file in the current directory
    std::optional<int> cgPosition;             // default: where Open leaves it
    std::optional<int> czPosition;             // default: where start-up leaves it
    bool json = false;
    bool polar = false;                       // the speed polar as CSV instead of the report
    std::optional<std::string> svgPath;       // where to write the planform
    std::optional<std::string> templatePath;  // where to write the 1:1 template
    bool help = false;
    std::string modelPath;
    // --flying-wing and its own options (cli/flying_wing_command.h).
    bool flyingWing = false;
    std::optional<std::string> margin;
    std::optional<std::string> lift;
    std::optional<std::string> rootAirfoil;
    std::optional<std::string> tipAirfoil;
};

// The options, or the message of what is wrong with them.
struct Parsed {
    Options options;
    std::string error;
};
Parsed ParseArguments(const std::vector<std::string>& arguments);

// The field texts by control name, the gauge, a blank line and the report lines, one a line.
std::string TextReport(const HeadlessWindow& window);

// One JSON object: every shared result and working value by name, the second balance under
// "secondTrim", the field texts by control name, "PBFinesse", the two sliders and the report.
std::string JsonReport(const HeadlessWindow& window);

// The speed polar at the sliders as they stand: a header line, then one line a lift-slider position,
// cz,speed_kmh,sink_ms,glide_ratio,dihedral_deg, numbers that read back to the same double.
std::string PolarCsv(const calc::Polar& polar);

// Writes a template to a file; the PDF writer needs Qt, which only the executable links.
using TemplateWriter = std::function<void(const std::string& path, const view::Template& t)>;

// Today's date as the template's pages show it: "15/12/2026".
std::string TodayText();

// The whole command; returns the exit code. `arguments` excludes the program name.
int RunReport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              const TemplateWriter& writeTemplate);

}  // namespace cli
