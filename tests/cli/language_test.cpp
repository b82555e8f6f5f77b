// Every mode of tarvik-report under --lang en, its refusals and remarks included: no French letter or
// word is left in what it prints, and the numbers and JSON keys are those of the French run. The
// fixtures' own names are English, so that whatever French is found is the program's.

#include <gtest/gtest.h>

#include <regex>

#include "../catalogue/naca.h"
#include "../support/panel_tables.h"
#include "invocation.h"
#include "view/template.h"

namespace {

using namespace testing_cli;

std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(it->str(1));
    return found;
}

// A French letter, guillemet or word of the program's texts; none is English. The letters are
// alternatives, not a class: the regex reads bytes, and "°" shares its first byte with "«".
const std::regex French(
    "(à|â|ç|é|è|ê|ë|î|ï|ô|ù|û|ü|ÿ|œ|æ|À|Â|Ç|É|È|Ê|Ë|Î|Ï|Ô|Ù|Û|Ü|Ÿ|Œ|Æ|«|»|\\b(de|du|le|la|les|des|est|pas|une|un|et|avec|sans|pour|dans|sur|"
    "Ligne|fichier|Fichier|profil|Profil|corde|Corde|Erreur|introuvable|trop|attend|Aile|Foyer|Envergure|Masse|"
    "Vitesse|Finesse|Marge|Vrillage|Allongement|Effilement|Surface|polaire|gabarit|lignes|ignorée|"
    "ignorées|points d'|extrados|intrados|contour|Bord|catalogue :)\\b)");
const std::regex Number(R"((-?[0-9]+(\.[0-9]+)?(E-?[0-9]+)?))");
const std::regex Key(R"re("([A-Za-z0-9_]+)":)re");

TEST(Language, EveryModeSpeaksEnglishWithTheSameNumbersAndKeys) {
    const testing_support::TempDir dir;
    const std::string example = slurp(Examples / Exemple);
    const std::string glider = "Glider" + example.substr(example.find("\r\n"));
    dir.write("glider.ail", glider);
    dir.write("swept.ail", "Swept\r\nPassePartout\r\n1000\r\n600;250;150;200;\r\nStab\r\n180\r\n900\r\n");
    dir.write("stranger.ail", "Stranger\r\nUnknown\r\n1000\r\n400;200;180;10;\r\nStab\r\n180\r\n900\r\n"
                              "150;120;90;15;\r\n");
    dir.write("wingless.ail", "Wingless\r\nPassePartout\r\n1000\r\nStab\r\n180\r\n900\r\n");
    dir.write("short.ail", "Short\r\nPassePartout\r\n1000\r\n400;200;180;10;\r\n");
    // Its lift slider reaches positions whose run overflows: the polar leaves them out and says why.
    dir.write("skips.ail", "Skips\r\nPassePartout\r\n1e155\r\n0.5;1e-3;10;200;\r\nStab\r\n180\r\n1e-150\r\n"
                           "2;0.5;1e154;5;\r\n");
    using namespace testing_airfoil;
    // Few points, a thick section, a chord turned from the x axis, a note after the outline.
    dir.write("section.dat", DatFile(Naca(4430), 15, Spacing::Cosine, false) + "Drawn by hand\n");
    dir.write("wrong.dat", "Section\n1 0\n0.5 abc\n");
    const std::string section = DatFile(Naca(2412), 40, Spacing::Cosine, false);
    dir.write("nameless.dat", section.substr(section.find('\n') + 1));
    dir.write("Profils.cmo", slurp(Examples / "Profils.cmo"));
    dir.write("added.cmo", slurp(Examples / "Profils.cmo"));
    dir.write("taken.cmo", "NACA section;-3;-0.1;1.2;\r\n");
    fs::create_directory(dir.path() / "bare");
    const fs::path big = dir.write("big.ail", "");
    fs::resize_file(big, 100u << 20);

    const struct Mode {
        const char* what;
        std::vector<std::string> args;
        std::string stdinFile = {};
        bool binary = false;  // standard output is a PDF
        fs::path cwd = {};
        bool words = true;  // false: numbers only, the same in both languages
    } modes[] = {
        {"report", {"glider.ail"}},
        {"json of several models", {"--json", "glider.ail", "stranger.ail", "short.ail"}},
        {"polar", {"--polar", "glider.ail"}, {}, false, {}, false},
        {"polar with positions left out", {"--polar", "skips.ail"}},
        {"svg", {"--svg", "-", "glider.ail"}, {}, false, {}, false},
        {"template", {"--template", "-", "glider.ail"}, {}, true},
        {"flying wing, straight", {"--flying-wing", "glider.ail"}},
        {"flying wing, swept", {"--flying-wing", "swept.ail"}},
        {"flying wing as json", {"--flying-wing", "--json", "glider.ail", "swept.ail"}, {}, false, {}, false},
        {"flying wing refused", {"--flying-wing", "--margin", "0.5", "swept.ail"}},
        {"flying wing, unknown airfoil", {"--flying-wing", "--root-airfoil", "Nothing", "swept.ail"}},
        {"airfoil", {"--airfoil", "section.dat"}},
        {"airfoil as json", {"--airfoil", "section.dat", "--json"}},
        {"airfoil added", {"--airfoil", "section.dat", "--czmax", "1.2", "--name", "Fresh", "--add-to", "added.cmo"}},
        {"airfoil already there", {"--airfoil", "section.dat", "--czmax", "1.2", "--add-to", "taken.cmo"}},
        {"airfoil refused", {"--airfoil", "wrong.dat"}},
        {"airfoil named after its file", {"--airfoil", "nameless.dat"}},
        {"airfoil from an endless stream", {"--airfoil", "-"}, "/dev/zero"},
        {"model from an endless stream", {"-"}, "/dev/zero"},
        {"model too large", {"big.ail"}},
        {"model missing", {"absent.ail"}},
        {"model ending early", {"short.ail"}},
        {"airfoil not in the catalogue", {"stranger.ail"}},
        {"no catalogue anywhere", {(dir.path() / "glider.ail").string()}, {}, false, dir.path() / "bare"},
        {"catalogue missing", {"--catalogue", "absent.cmo", "glider.ail"}},
        {"polar of a wingless model", {"--polar", "wingless.ail"}},
        {"template of a wingless model", {"--template", "t.pdf", "wingless.ail"}},
        {"svg not written", {"--svg", "absent/plan.svg", "glider.ail"}},
        {"usage error", {"--cg", "99", "glider.ail"}},
        {"help", {"--help"}},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.what);
        Invocation fr{mode.args, mode.stdinFile};
        fr.cwd = mode.cwd.empty() ? dir.path() : mode.cwd;
        Invocation en = fr;
        en.args.insert(en.args.begin(), {"--lang", "en"});
        // The same catalogue before each run: the first one adds to it.
        dir.write("added.cmo", slurp(Examples / "Profils.cmo"));
        const Outcome f = run(fr);
        dir.write("added.cmo", slurp(Examples / "Profils.cmo"));
        const Outcome e = run(en);
        EXPECT_EQ(e.code, f.code);
        if (mode.words) {
            EXPECT_NE(f.out + f.err, e.out + e.err) << "nothing was translated";
        } else {
            EXPECT_EQ(e.out, f.out);
        }
        std::smatch french;
        // The search finds the French run's words: it would find them left in English.
        if (mode.words && !mode.binary) {
            EXPECT_TRUE(std::regex_search(f.out + f.err, French)) << f.out << f.err;
        }
        if (!mode.binary) {
            EXPECT_FALSE(std::regex_search(e.out, french, French)) << "« " << french.str() << " » in " << e.out;
            EXPECT_EQ(matches(e.out, Number), matches(f.out, Number));
            EXPECT_EQ(matches(e.out, Key), matches(f.out, Key));
        }
        EXPECT_FALSE(std::regex_search(e.err, french, French)) << "« " << french.str() << " » in " << e.err;
        EXPECT_EQ(matches(e.err, Number), matches(f.err, Number)) << f.err << e.err;
    }
}

// The template's texts, which its PDF holds compressed: labels, page numbers and the scale's note.
TEST(Language, TheTemplateIsWrittenInTheLanguageAskedFor) {
    const model::PanelTable wing = testing_support::tableOf({{400, 200, 180, 10}});
    const model::PanelTable stab = testing_support::tableOf({{150, 120, 90, 15}});
    calc::Results results;
    results.CgMm = 93.4;
    results.NeutralPointMm = 107;
    const auto texts = [&](words::Language language) {
        const view::Template t = view::MakeTemplate(wing, stab, results, "900", "Glider", "01/01/2027", language);
        std::string all;
        for (const view::MmText& text : t.texts) all += text.text + "\n";
        for (const view::TemplatePage& page : t.pages)
            for (const view::MmText& text : page.texts) all += text.text + "\n";
        return all;
    };
    const std::string fr = texts(words::Language::French);
    const std::string en = texts(words::Language::English);
    for (const char* text : {"C.G. : 93.4 mm du B.A.", "Foyer : 107 mm du B.A.", "(colonne 1, ligne 1)",
                             "100 mm (imprimer à 100 %, sans ajustement)"})
        EXPECT_NE(fr.find(text), std::string::npos) << text;
    for (const char* text : {"CG: 93.4 mm behind the LE", "Neutral point: 107 mm behind the LE", "(column 1, row 1)",
                             "100 mm (print at 100 %, no fitting to the page)"})
        EXPECT_NE(en.find(text), std::string::npos) << text;
    std::smatch french;
    EXPECT_FALSE(std::regex_search(en, french, French)) << french.str();
    EXPECT_EQ(matches(en, Number), matches(fr, Number));
}

}  // namespace
