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

#include "words/words.h"

namespace cli {

// Both wordings of each message; msg:: names the French one.
namespace said {
inline constexpr words::Both Usage{"usage : tarvik-report [OPTIONS] MODEL.ail|-   (--json : plusieurs modèles ; --help : le détail)",
    "usage: tarvik-report [OPTIONS] MODEL.ail|-   (--json: several models; --help: the details)"};
// %s is replaced by the argument.
inline constexpr words::Both UnknownOption{"option inconnue : %s",
    "unknown option: %s"};
inline constexpr words::Both MissingValue{"l'option %s attend une valeur",
    "the option %s expects a value"};
inline constexpr words::Both FlagWithValue{"l'option %s ne prend pas de valeur",
    "the option %s takes no value"};
// %s is replaced by the option, then by the file.
inline constexpr words::Both OutputOverInput{"%s écrirait sur « %s », que la commande lit",
    "%s would write over “%s”, which the command reads"};
inline constexpr words::Both BadCgPosition{"--cg attend une position entière de 0 à 20, pas « %s »",
    "--cg expects a whole position from 0 to 20, not “%s”"};
inline constexpr words::Both BadCzPosition{"--cz attend une position entière, pas « %s »",
    "--cz expects a whole position, not “%s”"};
inline constexpr words::Both NoModel{"il manque le fichier du modèle",
    "the model file is missing"};
inline constexpr words::Both ExtraModel{"un seul fichier de modèle à la fois : « %s » est en trop",
    "one model file at a time: “%s” is one too many"};
inline constexpr words::Both JsonOrPolar{"--json et --polar ne vont pas ensemble : choisissez l'un des deux",
    "--json and --polar do not go together: choose one of them"};
inline constexpr words::Both OneModelForFiles{"--svg et --template ne valent que pour un seul modèle",
    "--svg and --template hold for one model only"};
inline constexpr words::Both StdinTwice{"l'entrée standard (-) ne se lit qu'une fois",
    "standard input (-) can be read only once"};
inline constexpr words::Both OneStdout{"--svg -, --template -, --json et --polar écrivent tous sur la sortie standard : un seul à la fois",
    "--svg -, --template -, --json and --polar all write to standard output: only one at a time"};
inline constexpr words::Both FlyingWingAlone{"--flying-wing ne va pas avec --cg, --cz, --polar, --svg ni --template",
    "--flying-wing does not go with --cg, --cz, --polar, --svg or --template"};
// %s is replaced by the option.
inline constexpr words::Both FlyingWingOnly{"l'option %s ne vaut qu'avec --flying-wing",
    "the option %s holds only with --flying-wing"};
inline constexpr words::Both TemplateToTerminal{"--template - écrirait un PDF sur le terminal : redirigez la sortie standard vers un fichier",
    "--template - would write a PDF to the terminal: redirect standard output to a file"};
inline constexpr words::Both BadCzMax{"--czmax attend un nombre, pas « %s »",
    "--czmax expects a number, not “%s”"};
inline constexpr words::Both CzMaxWithoutAirfoil{"--czmax ne vaut qu'avec --airfoil",
    "--czmax holds only with --airfoil"};
inline constexpr words::Both AirfoilAlone{"--airfoil ne va qu'avec --czmax, --name, --add-to et --json, sans modèle ni autre option",
    "--airfoil goes only with --czmax, --name, --add-to and --json, without a model or any other option"};
inline constexpr words::Both CzMaxNotPositive{"--czmax attend un nombre plus grand que 0, pas « %s »",
    "--czmax expects a number greater than 0, not “%s”"};
// %s is replaced by the option.
inline constexpr words::Both AirfoilOnly{"l'option %s ne vaut qu'avec --airfoil",
    "the option %s holds only with --airfoil"};
inline constexpr words::Both AddToWithoutCzMax{"--add-to demande --czmax : chaque ligne du catalogue a son cZ max",
    "--add-to needs --czmax: every line of the catalogue has its CL max"};
inline constexpr words::Both AddToStandardOutput{"--add-to attend un fichier de catalogue ; pour la sortie standard, omettez --add-to",
    "--add-to expects a catalogue file; for standard output, leave --add-to out"};
inline constexpr words::Both BadLanguage{"--lang attend fr ou en, pas « %s »",
    "--lang expects fr or en, not “%s”"};
}  // namespace said

namespace msg {
inline constexpr std::string_view Usage = said::Usage.french;
inline constexpr std::string_view UnknownOption = said::UnknownOption.french;
inline constexpr std::string_view MissingValue = said::MissingValue.french;
inline constexpr std::string_view FlagWithValue = said::FlagWithValue.french;
inline constexpr std::string_view OutputOverInput = said::OutputOverInput.french;
inline constexpr std::string_view BadCgPosition = said::BadCgPosition.french;
inline constexpr std::string_view BadCzPosition = said::BadCzPosition.french;
inline constexpr std::string_view NoModel = said::NoModel.french;
inline constexpr std::string_view ExtraModel = said::ExtraModel.french;
inline constexpr std::string_view JsonOrPolar = said::JsonOrPolar.french;
inline constexpr std::string_view OneModelForFiles = said::OneModelForFiles.french;
inline constexpr std::string_view StdinTwice = said::StdinTwice.french;
inline constexpr std::string_view OneStdout = said::OneStdout.french;
inline constexpr std::string_view FlyingWingAlone = said::FlyingWingAlone.french;
inline constexpr std::string_view FlyingWingOnly = said::FlyingWingOnly.french;
inline constexpr std::string_view TemplateToTerminal = said::TemplateToTerminal.french;
inline constexpr std::string_view BadCzMax = said::BadCzMax.french;
inline constexpr std::string_view CzMaxWithoutAirfoil = said::CzMaxWithoutAirfoil.french;
inline constexpr std::string_view AirfoilAlone = said::AirfoilAlone.french;
inline constexpr std::string_view CzMaxNotPositive = said::CzMaxNotPositive.french;
inline constexpr std::string_view AirfoilOnly = said::AirfoilOnly.french;
inline constexpr std::string_view AddToWithoutCzMax = said::AddToWithoutCzMax.french;
inline constexpr std::string_view AddToStandardOutput = said::AddToStandardOutput.french;
inline constexpr std::string_view BadLanguage = said::BadLanguage.french;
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
    words::Language language = words::Language::French;  // of every text but the JSON keys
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
std::string HelpText(words::Language language = words::Language::French);

// "tarvik-report 1.3".
std::string VersionText();

}  // namespace cli
