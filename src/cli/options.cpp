/*
 * Turns the command line into an Options value, or into one message saying what is wrong with it.
 * ParseArguments settles the language first, then binds the CLI11 options to the fields of Options
 * and Typed, checks the forms written with "=", lets CLI11 split the line and checks the values
 * and their combinations. The checks stop at the first fault and return its text; an empty string
 * means that nothing was found. HelpText builds the same options without parsing, so that the list
 * shown and the list accepted come from one place. Disk access here is limited to asking whether
 * an output names the same file as an input.
 */
#include "cli/options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "aero/error.h"
#include "catalogue/airfoil_entry.h"
#include "cli/catalogue_lookup.h"
#include "model/numbers.h"

#ifndef TARVIK_VERSION
// Used when the build defines no version: VersionText then gives "tarvik-report ?".
#define TARVIK_VERSION "?"
#endif

namespace cli {

namespace {

// Both bounds are accepted positions. The help of --cg and the message BadCgPosition write 0 and
// 20 out in their own text, so a new range has to be changed there too, in both languages.
constexpr int CgMin = 0;
constexpr int CgMax = 20;

// The values as typed: numbers are checked by CheckOptions, with the program's own messages.
struct Typed {
    // An empty text here does not tell whether the option was given; CheckOptions asks the
    // parser's count() for that.
    std::string cg;
    std::string cz;
    // Gives --lang a place to be parsed into, so that it is a known option. The language in use
    // comes from languageCode, which has read the arguments before the parser exists.
    std::string lang;
};

using words::Both;

// Every option, once, for the parser and for --help. Descriptions name each default.
void AddOptions(CLI::App& app, Options& o, Typed& typed, words::Language language) {
    // Makes an owned string, since CLI11 keeps descriptions as std::string. The parser also keeps
    // references to o and typed, so both must stay in place until the parse is over.
    const auto in = [language](const Both& both) { return std::string(both.in(language)); };
    // French sets a space before the colon that CLI11 writes after each heading.
    app.option_defaults()->group(in({"Options ", "Options"}));
    app.add_option("--lang", typed.lang,
                   in({"la langue des textes : fr ou en ; les clés JSON ne changent pas (par défaut : fr)",
                       "the language of the texts: fr or en; the JSON keys never change (default: fr)"}))
        ->type_name("fr|en");
    // CLI11 answers this flag by throwing CallForHelp, which ParseArguments catches. --version
    // below is an ordinary flag: parsing goes on after it and CheckOptions still runs.
    app.set_help_flag("-h,--help", in({"affiche cette aide et s'arrête",
                       "shows this help and stops"}));
    app.add_flag("--version", o.version, in({"affiche le nom et la version et s'arrête",
                       "shows the name and the version and stops"}));
    app.add_option("--catalogue", o.cataloguePath,
                   in({"le catalogue des profils (par défaut : Profils.cmo du dossier courant ; s'il manque, "
                       "le profil intégré)",
                       "the airfoil catalogue (default: Profils.cmo in the current folder; when it is missing, the built-in airfoil)"}))
        ->type_name("FILE");
    // Bound to a text and not to an int: with an int, CLI11 would refuse "abc" itself, with its
    // own message instead of BadCgPosition. --cz below follows the same rule.
    app.add_option("--cg", typed.cg,
                   in({"place le curseur du C.G. à N, de 0 à 20, après l'ouverture (par défaut : 13)",
                       "puts the CG slider at N, from 0 to 20, after opening (default: 13)"}))
        ->type_name("N");
    app.add_option("--cz", typed.cz,
                   in({"puis place le curseur de portance à N, tenu dans la plage du calcul, 10 à 100 × czmax "
                       "(par défaut : 70)",
                       "then puts the lift slider at N, held within the computation's range, 10 to 100 × czmax (default: 70)"}))
        ->type_name("N");
    app.add_flag("--json", o.json,
                 in({"un objet JSON par modèle, sur une ligne (JSON Lines), au lieu du rapport ; accepte "
                       "plusieurs modèles",
                       "one JSON object a model, on one line (JSON Lines), instead of the report; takes several models"}));
    app.add_flag("--polar", o.polar, in({"la polaire des vitesses en CSV au lieu du rapport",
                       "the speed polar as CSV instead of the report"}));
    app.add_option("--svg", o.svgPath,
                   in({"écrit aussi la vue en plan en SVG dans FILE ; - : sur la sortie standard, "
                       "à la place du rapport",
                       "also writes the planform as SVG to FILE; -: to standard output, instead of the report"}))
        ->type_name("FILE");
    app.add_option("--template", o.templatePath,
                   in({"écrit aussi le gabarit 1:1 en PDF dans FILE ; - : sur la sortie standard (pas un "
                       "terminal), à la place du rapport",
                       "also writes the 1:1 template as PDF to FILE; -: to standard output (not a terminal), instead of the report"}))
        ->type_name("FILE.pdf");
    app.add_option("--airfoil", o.airfoilPath,
                   in({"au lieu d'un rapport, la ligne du catalogue d'un profil calculée depuis ses coordonnées "
                       "(Selig ou Lednicer) ; avec --json, ses valeurs, son épaisseur et sa cambrure",
                       "instead of a report, the catalogue line of an airfoil computed from its coordinates (Selig or Lednicer); with --json, its values, its thickness and its camber"}))
        ->type_name("FILE.dat");
    // Stays a text in Options: CheckOptions tests that it is a number greater than 0 but does not
    // replace it by the number read.
    app.add_option("--czmax", o.czMax,
                   in({"le cZ max à mettre dans la ligne de --airfoil, plus grand que 0 (par défaut : aucun)",
                       "the CL max to put in the line of --airfoil, greater than 0 (default: none)"}))
        ->type_name("X");
    app.add_option("--name", o.airfoilName,
                   in({"le nom à mettre dans la ligne de --airfoil (par défaut : celui du fichier, « ; » "
                       "remplacé par « , »)",
                       "the name to put in the line of --airfoil (default: the file's, “;” replaced by “,”)"}))
        ->type_name("NAME");
    app.add_option("--add-to", o.addTo,
                   in({"ajoute la ligne de --airfoil au catalogue FILE comme la fenêtre (Windows-1252, CR LF, "
                       "octets existants gardés, rien d'écrit en cas de refus) ; demande --czmax",
                       "adds the line of --airfoil to the catalogue FILE as the window does (Windows-1252, CR LF, existing bytes kept, nothing written when refused); needs --czmax"}))
        ->type_name("FILE.cmo");
    app.add_flag("--flying-wing", o.flyingWing,
                 in({"aile volante : foyer, C.G. pour la marge statique, vrillage de Panknin (aile droite : "
                       "le Cm0 que le profil doit avoir), au lieu du rapport ; le modèle n'a pas besoin de "
                       "stabilisateur",
                       "flying wing: neutral point, CG for the static margin, Panknin's washout (straight wing: the Cm0 the airfoil must have), instead of the report; the model needs no tailplane"}));
    // This option and the three after it are stored unchecked. CheckOptions refuses them without
    // --flying-wing, and says nothing there of their range or of whether an airfoil name exists.
    app.add_option("--margin", o.margin,
                   in({"avec --flying-wing : la marge statique, fraction de la corde moyenne aérodynamique, "
                       "de 0 à 0.3 (par défaut : 0.05)",
                       "with --flying-wing: the static margin, a fraction of the mean aerodynamic chord, from 0 to 0.3 (default: 0.05)"}))
        ->type_name("S");
    app.add_option("--cl", o.lift,
                   in({"avec --flying-wing : le Cz de calcul, de 0 au Cz max du profil d'emplanture "
                       "(par défaut : 0.7, le curseur de portance au démarrage)",
                       "with --flying-wing: the design CL, from 0 to the CL max of the root airfoil (default: 0.7, the lift slider at start-up)"}))
        ->type_name("C");
    app.add_option("--root-airfoil", o.rootAirfoil,
                   in({"avec --flying-wing : le profil d'emplanture, par son nom dans le catalogue "
                       "(par défaut : celui du modèle)",
                       "with --flying-wing: the root airfoil, by its name in the catalogue (default: the model's)"}))
        ->type_name("NAME");
    app.add_option("--tip-airfoil", o.tipAirfoil,
                   in({"avec --flying-wing : le profil de saumon, par son nom dans le catalogue "
                       "(par défaut : celui du modèle)",
                       "with --flying-wing: the tip airfoil, by its name in the catalogue (default: the model's)"}))
        ->type_name("NAME");
    app.add_option("model", o.modelPaths, in({"le fichier du modèle ; - : l'entrée standard",
                       "the model file; -: standard input"}))
        ->type_name("MODEL.ail");
    // A repeated option keeps its last value, as it always did.
    for (CLI::Option* option : app.get_options())
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // The models are a list, kept whole so that CheckOptions can count them and name the one too
    // many. This has to follow the loop, which has just set TakeLast on this argument as on the
    // others.
    app.get_option("model")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // Unknown options are reported by CheckOptions, with their name.
    app.allow_extras();
}

// "--svg=" with nothing after "=" would leave CLI11 to take the next argument as its value (a model,
// which it would then overwrite): an option written with "=" has its value there or none at all.
std::string CheckEqualsForms(const std::vector<std::string>& arguments, const CLI::App& app,
                             words::Language language) {
    // Looks at the raw arguments, before CLI11 has joined options and values, because afterwards
    // "--svg=" can no longer be told from "--svg" followed by a file.
    for (const std::string& argument : arguments) {
        // After "--" an argument is a file name, even one that starts with dashes and holds "=".
        if (argument == "--") break;
        const std::size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string::npos) continue;
        // Cut at the first "=", so a value may hold others: "--svg=a=b.svg" gives the name
        // "--svg".
        const std::string name = argument.substr(0, equals);
        const CLI::Option* option = app.get_option_no_throw(name);
        if (!option) continue;  // unknown: CheckOptions names it
        // An option that expects at most 0 values is a flag: "--json=1" is refused here.
        if (option->get_expected_max() == 0) return aero::withText(said::FlagWithValue.in(language), name);
        // In "--svg=" the sign is at index 5 and the size is 6, so nothing follows it and the
        // message names --svg.
        if (equals + 1 == argument.size()) return aero::withText(said::MissingValue.in(language), name);
    }
    return {};
}

// The same file, by name or as the system knows it (a link, another path).
bool sameFile(const std::string& a, const std::string& b) {
    // Equal names count as the same file even when no such file exists yet, a case that equivalent
    // reports as an error.
    if (a == b) return true;
    std::error_code error;
    // The form with an error code does not throw for a missing file; an error counts as "not the
    // same", since a file that is not there cannot be overwritten.
    return std::filesystem::equivalent(a, b, error) && !error;
}

// "/dev/stdin" or any other name of the file standard input reads: "-" gives no name to compare.
bool isStandardInputFile(const std::string& path) {
    struct stat in {}, file {};
    // Device and inode together identify a file, whatever its name. Standard input must be a
    // regular file: a pipe or a terminal holds no stored contents that writing could destroy. When
    // either stat call fails the answer is false.
    return ::fstat(STDIN_FILENO, &in) == 0 && S_ISREG(in.st_mode) && ::stat(path.c_str(), &file) == 0 &&
           in.st_dev == file.st_dev && in.st_ino == file.st_ino;
}

// A file written must not be one the command reads: the model would be lost before it was read.
std::string CheckOutputsAgainstInputs(const Options& o) {
    const words::Language language = o.language;
    // Collects the names the command will read, then compares the outputs with them. Standard
    // input has no name, so it is remembered apart and compared by device and inode.
    std::vector<std::string> inputs;
    bool readsStandardInput = false;
    for (const std::string& model : o.modelPaths) {
        if (model == StandardStream) {
            readsStandardInput = true;
        } else {
            inputs.push_back(model);
        }
    }
    // CheckOptions has refused --airfoil with a model or --catalogue before it comes here, so the
    // coordinate file is then the one input.
    if (o.airfoilPath) {
        // The import reads no catalogue but the one it adds to.
        if (*o.airfoilPath == StandardStream) {
            readsStandardInput = true;
        } else {
            inputs.push_back(*o.airfoilPath);
        }
    } else if (o.cataloguePath) {
        inputs.push_back(*o.cataloguePath);
    } else {
        // Without --catalogue, the places from CatalogueCandidates count as inputs, so "--svg
        // Profils.cmo" is refused too if that file is among them.
        for (const std::filesystem::path& place : CatalogueCandidates()) inputs.push_back(place.string());
    }
    // Holds pointers to the optionals, so that the loop can tell an output not asked for from one
    // with a path.
    const std::pair<const char*, const std::optional<std::string>*> outputs[] = {
        {"--svg", &o.svgPath}, {"--template", &o.templatePath}, {"--add-to", &o.addTo}};
    for (const auto& [name, path] : outputs) {
        if (!*path || **path == StandardStream) continue;
        // The copy "name = name" gives the lambda a variable of its own, because some compilers do
        // not let a structured binding be captured directly.
        const auto over = [&, name = name](const std::string& file) {
            // The inner call fills the first %s with the option, the outer one the second %s with
            // the file; swapped, the message would name them the wrong way round.
            return aero::withText(aero::withText(said::OutputOverInput.in(language), name), file);
        };
        for (const std::string& input : inputs)
            if (sameFile(**path, input)) return over(input);
        // For "--svg wing.ail - < wing.ail" the model is "-", so no model name matches; this test
        // finds that the output is the file behind standard input.
        if (readsStandardInput && isStandardInputFile(**path)) return over(**path);
    }
    return {};
}

// Returns the first fault found, so the order of the tests decides which message is shown when
// several apply. Besides checking, it fills cgPosition and czPosition from the typed texts, which
// is why the options are not const; the tests on combinations further down rely on those two being
// set already. The language must have been put in the options before the call.
std::string CheckOptions(Options& o, const Typed& typed, CLI::App& app) {
    const words::Language language = o.language;
    const auto fail = [language](const Both& pattern, std::string_view text) {
        return aero::withQuote(pattern.in(language), text);
    };
    const auto say = [language](const Both& message) { return std::string(message.in(language)); };
    // AddOptions lets unknown arguments through, and they end up here. A "--" is the separator
    // between options and files, not an unknown option.
    for (const std::string& extra : app.remaining())
        if (extra != "--") return fail(said::UnknownOption, extra);
    // "--svg ''" names no file, as "--svg=" does not: the same usage error, not a failed write.
    const std::pair<const char*, const std::optional<std::string>*> files[] = {
        {"--catalogue", &o.cataloguePath}, {"--svg", &o.svgPath},   {"--template", &o.templatePath},
        {"--airfoil", &o.airfoilPath},     {"--add-to", &o.addTo}};
    for (const auto& [name, path] : files)
        if (*path && (*path)->empty()) return aero::withText(said::MissingValue.in(language), name);
    // count() tells an option given with an empty text from one not given at all, which leaves
    // cgPosition unset and the default in force.
    if (app.get_option("--cg")->count() > 0) {
        o.cgPosition = model::WholeNumber(typed.cg);
        // A text that is no whole number leaves the optional empty and is tested first, before the
        // value is read. "20" passes; "21" and "-1" are refused.
        if (!o.cgPosition || *o.cgPosition < CgMin || *o.cgPosition > CgMax)
            return fail(said::BadCgPosition, typed.cg);
    }
    if (app.get_option("--cz")->count() > 0) {
        o.czPosition = model::WholeNumber(typed.cz);
        // No range is tested here, unlike --cg: the limits of the lift slider depend on the
        // computation, and the help says that the position is held within them.
        if (!o.czPosition) return fail(said::BadCzPosition, typed.cz);
    }
    if (o.json && o.polar) return say(said::JsonOrPolar);
    // Three tests from the general to the particular, each with its own message: the option is out
    // of place, its text is no number, its number is not accepted. The last one relies on the text
    // having passed the second.
    if (o.czMax && !o.airfoilPath) return say(said::CzMaxWithoutAirfoil);
    if (o.czMax && !model::IsNumber(*o.czMax)) return fail(said::BadCzMax, *o.czMax);
    if (o.czMax && catalogue::airfoil::CzMaxRefusal(*o.czMax)) return fail(said::CzMaxNotPositive, *o.czMax);
    // Tested by count(), so that the message can name the option as it was typed, even when its
    // value is empty.
    if (!o.airfoilPath)
        for (const char* name : {"--name", "--add-to"})
            if (app.get_option(name)->count() > 0) return fail(said::AirfoilOnly, name);
    // The airfoil import is settled entirely in this block, which returns: the tests further down,
    // such as the one for a missing model, do not concern it. --json stays allowed.
    if (o.airfoilPath) {
        if (!o.modelPaths.empty() || o.polar || o.svgPath || o.templatePath || o.cataloguePath ||
            o.cgPosition || o.czPosition || o.flyingWing)
            return say(said::AirfoilAlone);
        // These four belong to --flying-wing, but with --airfoil the message is AirfoilAlone,
        // because this block comes before the FlyingWingOnly test.
        for (const char* name : {"--margin", "--cl", "--root-airfoil", "--tip-airfoil"})
            if (app.get_option(name)->count() > 0) return say(said::AirfoilAlone);
        if (o.addTo && *o.addTo == StandardStream) return say(said::AddToStandardOutput);
        if (o.addTo && !o.czMax) return say(said::AddToWithoutCzMax);
        return CheckOutputsAgainstInputs(o);
    }
    // The model and --catalogue are not in this list, as the mode needs a model and may be given a
    // catalogue; --json is accepted too.
    if (o.flyingWing && (o.cgPosition || o.czPosition || o.polar || o.svgPath || o.templatePath))
        return say(said::FlyingWingAlone);
    if (!o.flyingWing)
        for (const char* name : {"--margin", "--cl", "--root-airfoil", "--tip-airfoil"})
            if (app.get_option(name)->count() > 0) return fail(said::FlyingWingOnly, name);
    const auto toStdout = [](const std::optional<std::string>& path) {
        return path && *path == StandardStream;
    };
    // The booleans add up as 0 or 1. "--svg - --json" gives 1 + 0 + 1 = 2 and is refused; "--svg
    // plan.svg --json" gives 1 and passes. --json and --polar share one term, since having both
    // was refused above.
    if (toStdout(o.svgPath) + toStdout(o.templatePath) + (o.json || o.polar) > 1)
        return say(said::OneStdout);
    // --version needs no model, so it leaves before the test for one. The tests above still apply
    // to it.
    if (o.help || o.version) return {};
    if (o.modelPaths.empty()) return say(said::NoModel);
    // Several models need --json, which keeps their results apart, one object a line. For "a.ail
    // b.ail" without it, the message names b.ail, the first one too many.
    if (o.modelPaths.size() > 1) {
        if (!o.json) return fail(said::ExtraModel, o.modelPaths[1]);
        // There is one path for each kind of file, so a second model would have nowhere of its own
        // to go.
        if (o.svgPath || o.templatePath) return say(said::OneModelForFiles);
        // The first reading of standard input takes it to its end, and a second "-" would find
        // nothing left.
        if (std::count(o.modelPaths.begin(), o.modelPaths.end(), StandardStream) > 1)
            return say(said::StdinTwice);
    }
    return CheckOutputsAgainstInputs(o);
}

// Characters, not bytes, of UTF-8 text.
std::size_t width(std::string_view utf8) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx; counting the
    // others counts the characters. "é" is C3 A9: C3 counts, A9 & C0 gives 80 and does not, so the
    // width is 1.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Words joined into lines of at most `columns` characters; CLI11 indents the lines after the first.
std::string wrapped(const std::string& text, std::size_t columns) {
    // Fills lines greedily; "line" is the width in characters of the line being written, not its
    // bytes.
    std::string out;
    std::size_t line = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view word(text.data() + start, end - start);
        // The 1 stands for the space before the word. With 10 columns, "aaaa bbbbb cc" puts the
        // first two words together (4 + 1 + 5 = 10), and "cc" starts a new line (10 + 1 + 2 = 13).
        // A word wider than the columns is not cut: on an empty line the test on "line > 0" lets
        // it through.
        if (line > 0 && line + 1 + width(word) > columns) {
            out += '\n';
            line = 0;
        } else if (line > 0) {
            out += ' ';
            ++line;
        }
        out += word;
        line += width(word);
        start = end + 1;
    }
    return out;
}

// The language --lang names, looked for before parsing so that every message is in it; the last
// one counts, as for every option.
std::optional<std::string> languageCode(const std::vector<std::string>& arguments) {
    std::optional<std::string> code;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // What follows "--" is a file name, even if it reads "--lang".
        if (arguments[i] == "--") break;
        // A "--lang" that ends the line has no value to take; the parser reports it later as an
        // option without its value.
        if (arguments[i] == "--lang" && i + 1 < arguments.size()) code = arguments[i + 1];
        // "--lang=" with nothing after it is refused as every such option is, by CheckEqualsForms.
        if (arguments[i].starts_with("--lang=") && arguments[i].size() > 7) code = arguments[i].substr(7);
    }
    // Empty when no language was named, and the caller then keeps the default of Options.
    return code;
}

}  // namespace

Parsed ParseArguments(const std::vector<std::string>& arguments) {
    Parsed parsed;
    if (const std::optional<std::string> code = languageCode(arguments)) {
        const std::optional<words::Language> chosen = words::LanguageFromCode(*code);
        if (!chosen) {
            // With no known language to write in, this message uses the French wording, the
            // default language.
            parsed.error = aero::withQuote(said::BadLanguage.french, *code);
            return parsed;
        }
        parsed.options.language = *chosen;
    }
    const words::Language language = parsed.options.language;
    // typed and app live until the end of the function: the parser writes into typed and into
    // parsed.options by reference, and CheckOptions then reads both and asks app for its counts.
    Typed typed;
    CLI::App app;
    AddOptions(app, parsed.options, typed, language);
    // Has to come before the parse, which would already have taken the next argument as the value
    // of an option ending in "=".
    parsed.error = CheckEqualsForms(arguments, app, language);
    if (!parsed.error.empty()) return parsed;
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Help wins over the checks: CheckOptions is not run, so "--help" without a model is no
        // error.
        parsed.options.help = true;
        return parsed;
    } catch (const CLI::ArgumentMismatch& e) {
        // "--svg: 1 required TEXT missing": an option without its value.
        const std::string what = e.what();
        // CLI11 puts the option's name before the first colon, so the cut keeps "--svg" for the
        // program's own message. This handler and the one for help must precede the one for
        // ParseError, their base class, which would otherwise catch both.
        parsed.error = aero::withText(said::MissingValue.in(language), what.substr(0, what.find(':')));
        return parsed;
    } catch (const CLI::ParseError& e) {
        // The remaining parse errors keep CLI11's own wording, whatever the language.
        parsed.error = e.what();
        return parsed;
    }
    parsed.error = CheckOptions(parsed.options, typed, app);
    return parsed;
}

std::string HelpText(words::Language language) {
    // The options and typed values are there for AddOptions to bind to; nothing is parsed, so they
    // keep their defaults and are dropped at the end.
    Options o;
    Typed typed;
    CLI::App app;
    AddOptions(app, o, typed, language);
    const auto formatter = std::make_shared<CLI::Formatter>();
    constexpr std::size_t NameColumns = 24;
    formatter->column_width(NameColumns);
    // Wraps the descriptions beforehand to 80 - 24 = 56 characters, the room left beside the
    // column of names on a line of 80. As wrapped counts characters, accented French text gets the
    // same width as English.
    for (CLI::Option* option : app.get_options())
        option->description(wrapped(option->get_description(), 80 - NameColumns));
    // The model has its own heading in CLI11, outside the option group, so the French space before
    // the colon has to be added here as well.
    formatter->label("Positionals", std::string(Both{"Arguments ", "Arguments"}.in(language)));
    app.formatter(formatter);
    constexpr Both Opening{
        "Ouvre le modèle comme la commande Ouvrir de la fenêtre (curseur du C.G. à 13) et affiche les\n"
        "champs de résultat et les dix-neuf lignes du rapport, en UTF-8.\n",
        "Opens the model as the window's Open command does (CG slider at 13) and prints the result\n"
        "fields and the nineteen lines of the report, in UTF-8.\n"};
    // Written by hand, unlike the list of options: a change to an output format, the CSV columns
    // or an exit code has to be made here in both languages. The lines are already broken and do
    // not go through wrapped.
    constexpr Both Closing{
        "\nSorties :\n"
        "  rapport    les champs par nom de contrôle, la jauge, une ligne vide, les 19 lignes\n"
        "  --json     un objet par ligne : \"format\":1, \"file\", chaque valeur par nom ; un modèle\n"
        "             en échec donne \"error\" et \"exitCode\", les autres suivent\n"
        "  --polar    CSV : cz,speed_kmh,sink_ms,glide_ratio,dihedral_deg\n"
        "  --flying-wing  les résultats de l'aile volante, une ligne chacun (avec --json : un objet\n"
        "             par ligne, chaque valeur par nom)\n"
        "  --svg      SVG de 489 × 433 ; --template : PDF, pages A4 à l'échelle 1:1\n"
        "  --airfoil  la ligne du catalogue nom;alpha0;cm0;czmax; (avec --json : les valeurs,\n"
        "             l'épaisseur et la cambrure, en fractions de la corde) ; les remarques sur\n"
        "             le fichier et l'angle de la corde sur la sortie d'erreur\n"
        "\nCodes de sortie :\n"
        "  0  fait\n"
        "  1  erreur de calcul (le message du programme sur la sortie d'erreur)\n"
        "  2  erreur d'usage, de lecture ou d'écriture (sortie standard comprise) ; avec plusieurs\n"
        "     modèles, le plus grand code de ceux-ci\n",
        "\nOutputs:\n"
        "  report     the fields by control name, the gauge, an empty line, the 19 lines\n"
        "  --json     one object a line: \"format\":1, \"file\", every value by name; a model that\n"
        "             fails gives \"error\" and \"exitCode\", the others follow\n"
        "  --polar    CSV: cz,speed_kmh,sink_ms,glide_ratio,dihedral_deg\n"
        "  --flying-wing  the flying wing's results, one a line (with --json: one object a line,\n"
        "             every value by name)\n"
        "  --svg      SVG of 489 × 433; --template: PDF, A4 pages at a scale of 1:1\n"
        "  --airfoil  the catalogue line name;alpha0;cm0;czmax; (with --json: the values, the\n"
        "             thickness and the camber, as fractions of the chord); the remarks on the\n"
        "             file and the chord angle on standard error\n"
        "\nExit codes:\n"
        "  0  done\n"
        "  1  computation error (the program's message on standard error)\n"
        "  2  usage, read or write error (standard output included); with several models, the\n"
        "     highest code of theirs\n"};
    // Puts the parts together itself instead of asking the parser for its complete help, so that
    // the usage line and the two texts come from this program, and CLI11 lays out just the
    // argument and the options.
    return std::string(said::Usage.in(language)) + "\n\n" + std::string(Opening.in(language)) +
           formatter->make_positionals(&app) + formatter->make_groups(&app, CLI::AppFormatMode::Normal) +
           std::string(Closing.in(language));
}

// The text ends with its own line break, so a caller prints it as it is.
std::string VersionText() { return std::string("tarvik-report ") + TARVIK_VERSION + "\n"; }

}  // namespace cli
