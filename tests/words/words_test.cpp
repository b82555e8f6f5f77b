#include "words/words.h"

#include <gtest/gtest.h>

#include "aero/error.h"

namespace {

using words::Id;
using words::Language;

int placeholders(std::string_view pattern) {
    int count = 0;
    for (std::size_t at = pattern.find("%s"); at != std::string_view::npos; at = pattern.find("%s", at + 2)) ++count;
    return count;
}

// A translation that drops or adds an argument would show a number in the wrong place or not at all.
TEST(Words, BothWordingsTakeTheSameArguments) {
    for (const words::Wording& w : words::Table) {
        SCOPED_TRACE(w.french);
        EXPECT_EQ(placeholders(w.french), placeholders(w.english));
        EXPECT_FALSE(w.english.empty());
    }
}

// Only a text made of arguments and signs may read the same in both languages.
TEST(Words, EveryWordedMessageIsTranslated) {
    for (const words::Wording& w : words::Table) {
        std::string letters(w.french);
        for (std::size_t at = letters.find("%s"); at != std::string::npos; at = letters.find("%s"))
            letters.erase(at, 2);
        const bool hasWords = letters.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
        if (hasWords) {
            EXPECT_NE(w.french, w.english) << w.french;
        }
    }
}

TEST(Words, FillReplacesEachPlaceholderInTurn) {
    struct Case {
        std::string_view pattern;
        std::vector<std::string> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {"%s     Span: %s m", {"?", "2"}, "?     Span: 2 m"},
        {"%s %", {"41"}, "41 %"},
        {"Centre of gravity: %s %  ==> %s mm", {"41", "91.4"}, "Centre of gravity: 41 %  ==> 91.4 mm"},
        // An argument's own "%s" is copied, not filled.
        {"Airfoil: %s", {"%s"}, "Airfoil: %s"},
        // Too few arguments leave the rest of the pattern as it is.
        {"Read error: %s %s", {"a"}, "Read error: a %s"},
        {"No argument", {"unused"}, "No argument"},
        {"%s", {""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(words::Fill(c.pattern, c.arguments), c.expected);
    }
}

TEST(Words, LanguageFromCodeAndLocale) {
    EXPECT_EQ(words::LanguageFromCode("fr"), Language::French);
    EXPECT_EQ(words::LanguageFromCode("en"), Language::English);
    for (std::string_view bad : {"", "xx", "FR", "en_GB", "french"}) EXPECT_FALSE(words::LanguageFromCode(bad)) << bad;

    struct Case {
        std::string_view locale;
        Language expected;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", Language::French}, {"fr_CA", Language::French},    {"fr", Language::French},
        {"C", Language::French},           {"C.UTF-8", Language::French},  {"POSIX", Language::French},
        {"", Language::French},            {"en_US.UTF-8", Language::English}, {"en_GB.UTF-8", Language::English},
        {"de_DE.UTF-8", Language::English}, {"frr_DE", Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(words::LanguageFromLocale(c.locale), c.expected) << c.locale;
}

// The message a core error names reads in either language; what() stays the French text.
TEST(Words, ErrorsKeepTheirMessage) {
    const aero::Error plain(Id::DivisionByZero);
    EXPECT_STREQ(plain.what(), "Division par zéro en virgule flottante");
    EXPECT_EQ(plain.text(Language::English), "Floating-point division by zero");

    const aero::Error file(Id::FileNotFound, {"/tmp/a.ail"});
    EXPECT_STREQ(file.what(), "Fichier introuvable : /tmp/a.ail");
    EXPECT_EQ(file.text(Language::English), "File not found: /tmp/a.ail");

    // A NUL in a quoted text is shown as \0 in both languages, as withText shows it.
    const aero::Error nul = aero::Quoting(Id::NotAReal, std::string_view("1\0" "2", 3));
    EXPECT_STREQ(nul.what(), aero::withText(aero::msg::NotAReal, std::string_view("1\0" "2", 3)).c_str());
    EXPECT_EQ(nul.text(Language::English), "'1\\02' is not a valid floating-point value");

    // A long text is cut in both.
    const aero::Error longText = aero::Quoting(Id::NotAReal, std::string(200, '7'));
    EXPECT_EQ(longText.what(), aero::withQuote(aero::msg::NotAReal, std::string(200, '7')));
    EXPECT_EQ(longText.text(Language::English), "'" + std::string(80, '7') + "…' is not a valid floating-point value");

    // A text that is no message of the program's reads the same in every language.
    const aero::Error other("tarvik-template : données du gabarit illisibles");
    EXPECT_EQ(other.text(Language::English), other.what());
}

// A text kept in one language gives back its arguments, to be said again in the other.
TEST(Words, ArgumentsOfAFilledPattern) {
    struct Case {
        std::string_view pattern;
        std::string_view text;
        std::optional<std::vector<std::string>> arguments;
    };
    const Case cases[] = {
        {" ______ C.G. %s% ==> %s mm __________", " ______ C.G. 41% ==> 91.4 mm __________",
         std::vector<std::string>{"41", "91.4"}},
        {"%s     Envergure: %s m", "Alizé     Envergure: 2 m", std::vector<std::string>{"Alizé", "2"}},
        {"%s %", "41 %", std::vector<std::string>{"41"}},
        {"Foyer général", "Foyer général", std::vector<std::string>{}},
        {"Foyer général", "Foyer", std::nullopt},
        {"Vé longitudinal: %s °", "Vé longitudinal: 1.5", std::nullopt},  // its end missing
        {"Vé longitudinal: %s °", "Decalage: 1.5 °", std::nullopt},
        {"%s mm", "mm", std::nullopt},  // too short for its last piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto found = words::ArgumentsOf(c.pattern, c.text);
        EXPECT_EQ(found, c.arguments);
        if (found) {
            EXPECT_EQ(words::Fill(c.pattern, *found), c.text);
        }
    }
    // Every worded message read back from its French text gives the English one the same arguments.
    const words::Message cg{Id::ReportCg, {"41", "91.4"}};
    const auto arguments = words::ArgumentsOf(words::French(Id::ReportCg), cg.text(Language::French));
    ASSERT_TRUE(arguments);
    EXPECT_EQ(words::Fill(words::Pattern(Id::ReportCg, Language::English), *arguments), cg.text(Language::English));
}

}  // namespace
