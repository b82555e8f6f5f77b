#pragma once
// tarvik-report's command line: the options, their messages, the help text. Parsed by CLI11; every
// value is checked here, after CLI11 has split the line, so that the messages stay the program's own.
//
// Adding an option or a mode:
//   1. a field in Options (below), with its default;
//   2. its CLI11 declaration in AddOptions (options.cpp), with a French description that names its
//      default: --help lists it from there;
//   3. its checks in CheckOptions (options.cpp), each with a message in msg:: below;
//   4. a mode that reads no model (or reads something else) gets its branch in RunReport (report.cpp),
//      where "Modes" says; an option of the model report is used in runModel there.
// README's `tarvik-report` section lists every option and exit code: add it there too.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

namespace msg {
inline constexpr std::string_view Usage =
    "usage : tarvik-report [OPTIONS] MODEL.ail|-   (--json : plusieurs modèles ; --help : le détail)";
// %s is replaced by the argument.
inline constexpr std::string_view UnknownOption = "option inconnue : %s";
inline constexpr std::string_view MissingValue = "l'option %s attend une valeur";
inline constexpr std::string_view FlagWithValue = "l'option %s ne prend pas de valeur";
// %s is replaced by the option, then by the file.
inline constexpr std::string_view OutputOverInput = "%s écrirait sur « %s », que la commande lit";
inline constexpr std::string_view BadCgPosition = "--cg attend une position entière de 0 à 20, pas « %s »";
inline constexpr std::string_view BadCzPosition = "--cz attend une position entière, pas « %s »";
inline constexpr std::string_view NoModel = "il manque le fichier du modèle";
inline constexpr std::string_view ExtraModel = "un seul fichier de modèle à la fois : « %s » est en trop";
inline constexpr std::string_view JsonOrPolar =
    "--json et --polar ne vont pas ensemble : choisissez l'un des deux";
inline constexpr std::string_view OneModelForFiles = "--svg et --template ne valent que pour un seul modèle";
inline constexpr std::string_view StdinTwice = "l'entrée standard (-) ne se lit qu'une fois";
inline constexpr std::string_view OneStdout =
    "--svg -, --template -, --json et --polar écrivent tous sur la sortie standard : un seul à la fois";
inline constexpr std::string_view FlyingWingAlone =
    "--flying-wing ne va pas avec --cg, --cz, --polar, --svg ni --template";
// %s is replaced by the option.
inline constexpr std::string_view FlyingWingOnly = "l'option %s ne vaut qu'avec --flying-wing";
inline constexpr std::string_view TemplateToTerminal =
    "--template - écrirait un PDF sur le terminal : redirigez la sortie standard vers un fichier";
inline constexpr std::string_view BadCzMax = "--czmax attend un nombre, pas « %s »";
inline constexpr std::string_view CzMaxWithoutAirfoil = "--czmax ne vaut qu'avec --airfoil";
inline constexpr std::string_view AirfoilAlone =
    "--airfoil ne va qu'avec --czmax, --name, --add-to et --json, sans modèle ni autre option";
inline constexpr std::string_view CzMaxNotPositive = "--czmax attend un nombre plus grand que 0, pas « %s »";
// %s is replaced by the option.
inline constexpr std::string_view AirfoilOnly = "l'option %s ne vaut qu'avec --airfoil";
inline constexpr std::string_view AddToWithoutCzMax =
    "--add-to demande --czmax : chaque ligne du catalogue a son cZ max";
inline constexpr std::string_view AddToStandardOutput =
    "--add-to attend un fichier de catalogue ; pour la sortie standard, omettez --add-to";
}  // namespace msg

// "-" as a model, as an --svg or --template file: standard input or output.
inline constexpr std::string_view StandardStream = "-";

struct Options {
    std::optional<std::string> cataloguePath;  // default: the catalogue file in the current directory
    std::optional<int> cgPosition;             // default: where Open leaves it
    std::optional<int> czPosition;             // default: where start-up leaves it
    bool json = false;                         // one JSON object a model, one a line
    bool polar = false;                        // the speed polar as CSV instead of the report
    std::optional<std::string> svgPath;        // where to write the planform; "-": standard output
    std::optional<std::string> templatePath;   // where to write the 1:1 template; "-": standard output
    std::optional<std::string> airfoilPath;    // a ".dat" file: its catalogue line instead of a report
    std::optional<std::string> czMax;          // the catalogue line's czmax, as typed
    std::optional<std::string> airfoilName;    // the catalogue line's name instead of the file's
    std::optional<std::string> addTo;          // the catalogue file the line is added to
    bool help = false;
    bool version = false;
    std::vector<std::string> modelPaths;  // "-": standard input
    // The flying-wing mode and its own options (flying_wing_command.h); the texts are checked there.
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

// Every option with its default, the output formats and the exit codes.
std::string HelpText();

// "tarvik-report 1.3".
std::string VersionText();

}  // namespace cli
