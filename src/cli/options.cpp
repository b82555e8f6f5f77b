#include "cli/options.h"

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
#define TARVIK_VERSION "?"
#endif

namespace cli {

namespace {

constexpr int CgMin = 0;
constexpr int CgMax = 20;

// The values as typed: numbers are checked by CheckOptions, with the program's own messages.
struct Typed {
    std::string cg;
    std::string cz;
};

// Every option, once, for the parser and for --help. Descriptions name each default.
void AddOptions(CLI::App& app, Options& o, Typed& typed) {
    app.set_help_flag("-h,--help", "affiche cette aide et s'arrête");
    app.add_flag("--version", o.version, "affiche le nom et la version et s'arrête");
    app.add_option("--catalogue", o.cataloguePath,
                   "le catalogue des profils (par défaut : Profils.cmo du dossier courant ; s'il manque, "
                   "le profil intégré)")
        ->type_name("FILE");
    app.add_option("--cg", typed.cg,
                   "place le curseur du C.G. à N, de 0 à 20, après l'ouverture (par défaut : 13)")
        ->type_name("N");
    app.add_option("--cz", typed.cz,
                   "puis place le curseur de portance à N, tenu dans la plage du calcul, 10 à 100 × czmax "
                   "(par défaut : 70)")
        ->type_name("N");
    app.add_flag("--json", o.json,
                 "un objet JSON par modèle, sur une ligne (JSON Lines), au lieu du rapport ; accepte "
                 "plusieurs modèles");
    app.add_flag("--polar", o.polar, "la polaire des vitesses en CSV au lieu du rapport");
    app.add_option("--svg", o.svgPath,
                   "écrit aussi la vue en plan en SVG dans FILE ; - : sur la sortie standard, "
                   "à la place du rapport")
        ->type_name("FILE");
    app.add_option("--template", o.templatePath,
                   "écrit aussi le gabarit 1:1 en PDF dans FILE ; - : sur la sortie standard (pas un "
                   "terminal), à la place du rapport")
        ->type_name("FILE.pdf");
    app.add_option("--airfoil", o.airfoilPath,
                   "au lieu d'un rapport, la ligne du catalogue d'un profil calculée depuis ses coordonnées "
                   "(Selig ou Lednicer) ; avec --json, ses valeurs, son épaisseur et sa cambrure")
        ->type_name("FILE.dat");
    app.add_option("--czmax", o.czMax,
                   "le cZ max à mettre dans la ligne de --airfoil, plus grand que 0 (par défaut : aucun)")
        ->type_name("X");
    app.add_option("--name", o.airfoilName,
                   "le nom à mettre dans la ligne de --airfoil (par défaut : celui du fichier, « ; » "
                   "remplacé par « , »)")
        ->type_name("NAME");
    app.add_option("--add-to", o.addTo,
                   "ajoute la ligne de --airfoil au catalogue FILE comme la fenêtre (Windows-1252, CR LF, "
                   "octets existants gardés, rien d'écrit en cas de refus) ; demande --czmax")
        ->type_name("FILE.cmo");
    app.add_flag("--flying-wing", o.flyingWing,
                 "aile volante : foyer, C.G. pour la marge statique, vrillage de Panknin (aile droite : "
                 "le Cm0 que le profil doit avoir), au lieu du rapport ; le modèle n'a pas besoin de "
                 "stabilisateur");
    app.add_option("--margin", o.margin,
                   "avec --flying-wing : la marge statique, fraction de la corde moyenne aérodynamique, "
                   "de 0 à 0.3 (par défaut : 0.05)")
        ->type_name("S");
    app.add_option("--cl", o.lift,
                   "avec --flying-wing : le Cz de calcul, de 0 au Cz max du profil d'emplanture "
                   "(par défaut : 0.7, le curseur de portance au démarrage)")
        ->type_name("C");
    app.add_option("--root-airfoil", o.rootAirfoil,
                   "avec --flying-wing : le profil d'emplanture, par son nom dans le catalogue "
                   "(par défaut : celui du modèle)")
        ->type_name("NAME");
    app.add_option("--tip-airfoil", o.tipAirfoil,
                   "avec --flying-wing : le profil de saumon, par son nom dans le catalogue "
                   "(par défaut : celui du modèle)")
        ->type_name("NAME");
    app.add_option("model", o.modelPaths, "le fichier du modèle ; - : l'entrée standard")
        ->type_name("MODEL.ail");
    // A repeated option keeps its last value, as it always did.
    for (CLI::Option* option : app.get_options())
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.get_option("model")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    // Unknown options are reported by CheckOptions, with their name.
    app.allow_extras();
}

// "--svg=" with nothing after "=" would leave CLI11 to take the next argument as its value (a model,
// which it would then overwrite): an option written with "=" has its value there or none at all.
std::string CheckEqualsForms(const std::vector<std::string>& arguments, const CLI::App& app) {
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        const std::size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string::npos) continue;
        const std::string name = argument.substr(0, equals);
        const CLI::Option* option = app.get_option_no_throw(name);
        if (!option) continue;  // unknown: CheckOptions names it
        if (option->get_expected_max() == 0) return aero::withText(msg::FlagWithValue, name);
        if (equals + 1 == argument.size()) return aero::withText(msg::MissingValue, name);
    }
    return {};
}

// The same file, by name or as the system knows it (a link, another path).
bool sameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// A file written must not be one the command reads: the model would be lost before it was read.
std::string CheckOutputsAgainstInputs(const Options& o) {
    std::vector<std::string> inputs;
    for (const std::string& model : o.modelPaths)
        if (model != StandardStream) inputs.push_back(model);
    if (o.cataloguePath) {
        inputs.push_back(*o.cataloguePath);
    } else {
        for (const std::filesystem::path& place : CatalogueCandidates()) inputs.push_back(place.string());
    }
    const std::pair<const char*, const std::optional<std::string>*> outputs[] = {{"--svg", &o.svgPath},
                                                                                 {"--template", &o.templatePath}};
    for (const auto& [name, path] : outputs) {
        if (!*path || **path == StandardStream) continue;
        for (const std::string& input : inputs)
            if (sameFile(**path, input)) return aero::withText(aero::withText(msg::OutputOverInput, name), input);
    }
    return {};
}

std::string CheckOptions(Options& o, const Typed& typed, CLI::App& app) {
    const auto fail = [](std::string_view pattern, std::string_view text) {
        return aero::withQuote(pattern, text);
    };
    for (const std::string& extra : app.remaining())
        if (extra != "--") return fail(msg::UnknownOption, extra);
    if (app.get_option("--cg")->count() > 0) {
        o.cgPosition = model::WholeNumber(typed.cg);
        if (!o.cgPosition || *o.cgPosition < CgMin || *o.cgPosition > CgMax)
            return fail(msg::BadCgPosition, typed.cg);
    }
    if (app.get_option("--cz")->count() > 0) {
        o.czPosition = model::WholeNumber(typed.cz);
        if (!o.czPosition) return fail(msg::BadCzPosition, typed.cz);
    }
    if (o.json && o.polar) return std::string(msg::JsonOrPolar);
    if (o.czMax && !o.airfoilPath) return std::string(msg::CzMaxWithoutAirfoil);
    if (o.czMax && !model::IsNumber(*o.czMax)) return fail(msg::BadCzMax, *o.czMax);
    if (o.czMax && catalogue::airfoil::CzMaxRefusal(*o.czMax)) return fail(msg::CzMaxNotPositive, *o.czMax);
    if (!o.airfoilPath)
        for (const char* name : {"--name", "--add-to"})
            if (app.get_option(name)->count() > 0) return fail(msg::AirfoilOnly, name);
    if (o.airfoilPath) {
        if (!o.modelPaths.empty() || o.polar || o.svgPath || o.templatePath || o.cataloguePath ||
            o.cgPosition || o.czPosition || o.flyingWing)
            return std::string(msg::AirfoilAlone);
        for (const char* name : {"--margin", "--cl", "--root-airfoil", "--tip-airfoil"})
            if (app.get_option(name)->count() > 0) return std::string(msg::AirfoilAlone);
        if (o.addTo && *o.addTo == StandardStream) return std::string(msg::AddToStandardOutput);
        if (o.addTo && !o.czMax) return std::string(msg::AddToWithoutCzMax);
        return {};
    }
    if (o.flyingWing && (o.cgPosition || o.czPosition || o.polar || o.svgPath || o.templatePath))
        return std::string(msg::FlyingWingAlone);
    if (!o.flyingWing)
        for (const char* name : {"--margin", "--cl", "--root-airfoil", "--tip-airfoil"})
            if (app.get_option(name)->count() > 0) return fail(msg::FlyingWingOnly, name);
    const auto toStdout = [](const std::optional<std::string>& path) {
        return path && *path == StandardStream;
    };
    if (toStdout(o.svgPath) + toStdout(o.templatePath) + (o.json || o.polar) > 1)
        return std::string(msg::OneStdout);
    if (o.help || o.version) return {};
    if (o.modelPaths.empty()) return std::string(msg::NoModel);
    if (o.modelPaths.size() > 1) {
        if (!o.json) return fail(msg::ExtraModel, o.modelPaths[1]);
        if (o.svgPath || o.templatePath) return std::string(msg::OneModelForFiles);
        if (std::count(o.modelPaths.begin(), o.modelPaths.end(), StandardStream) > 1)
            return std::string(msg::StdinTwice);
    }
    return CheckOutputsAgainstInputs(o);
}

// Characters, not bytes, of UTF-8 text.
std::size_t width(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Words joined into lines of at most `columns` characters; CLI11 indents the lines after the first.
std::string wrapped(const std::string& text, std::size_t columns) {
    std::string out;
    std::size_t line = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view word(text.data() + start, end - start);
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

}  // namespace

Parsed ParseArguments(const std::vector<std::string>& arguments) {
    Parsed parsed;
    Typed typed;
    CLI::App app;
    AddOptions(app, parsed.options, typed);
    parsed.error = CheckEqualsForms(arguments, app);
    if (!parsed.error.empty()) return parsed;
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        parsed.options.help = true;
        return parsed;
    } catch (const CLI::ArgumentMismatch& e) {
        // "--svg: 1 required TEXT missing": an option without its value.
        const std::string what = e.what();
        parsed.error = aero::withText(msg::MissingValue, what.substr(0, what.find(':')));
        return parsed;
    } catch (const CLI::ParseError& e) {
        parsed.error = e.what();
        return parsed;
    }
    parsed.error = CheckOptions(parsed.options, typed, app);
    return parsed;
}

std::string HelpText() {
    Options o;
    Typed typed;
    CLI::App app;
    AddOptions(app, o, typed);
    const auto formatter = std::make_shared<CLI::Formatter>();
    constexpr std::size_t NameColumns = 24;
    formatter->column_width(NameColumns);
    for (CLI::Option* option : app.get_options())
        option->description(wrapped(option->get_description(), 80 - NameColumns));
    formatter->label("Positionals", "Arguments");
    formatter->label("Options", "Options");
    app.formatter(formatter);
    return std::string(msg::Usage) + "\n\n" +
           "Ouvre le modèle comme la commande Ouvrir de la fenêtre (curseur du C.G. à 13) et affiche les\n"
           "champs de résultat et les dix-neuf lignes du rapport, en UTF-8.\n" +
           formatter->make_positionals(&app) + formatter->make_groups(&app, CLI::AppFormatMode::Normal) +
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
           "     modèles, le plus grand code de ceux-ci\n";
}

std::string VersionText() { return std::string("tarvik-report ") + TARVIK_VERSION + "\n"; }

}  // namespace cli
