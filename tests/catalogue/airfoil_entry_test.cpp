/*
 * Checks the functions that prepare a profile for the catalogue file: rounding values to text,
 * turning typed decimal commas into points, refusing unusable names or values with a French
 * message, and appending the entry as a Windows-1252 line. Records are four strings in a fixed
 * order: name, alpha 0, cm0 and cz max.
 */
#include "catalogue/airfoil_entry.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue::airfoil;
using model::ProfileRecord;

TEST(RoundedText, RoundsToTheGivenPlacesWithoutTrailingZeros) {
    // -0.0004 to three places must give 0 without a minus sign, and 12.999 to two places carries
    // over to 13 and loses its decimal point as well.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {-2.1354, 2, "-2.14"}, {-2.1, 2, "-2.1"}, {-2.0, 2, "-2"},      {-0.0531, 3, "-0.053"},
        {-0.0004, 3, "0"},     {0.0004, 3, "0"},  {0.1056, 3, "0.106"}, {12.999, 2, "13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundedText(c.value, c.decimals), c.text);
    }
}

TEST(EntryRefusal, RefusesNamesAndValuesTheCatalogueCannotHold) {
    catalogue::ProfileCatalogue catalogue;
    catalogue.countText = "2";
    catalogue.profiles = {{{"Clark Y", "-3.5", "-0.08", "1.2"}}, {{"HQ 2.5", "-2", "-0.05", "1.35"}}};
    // The name with a NUL needs its explicit length of 7, or the string would end after SD. Its
    // literal is split because an octal escape takes up to three digits: written in one piece, the
    // NUL and the digits 70 would become the character 8.
    const struct {
        ProfileRecord entry;
        // An empty optional means the entry is accepted.
        std::optional<std::string> message;
    } cases[] = {
        {{{"SD7037", "-2.96", "-0.075", "1.1"}}, std::nullopt},
        {{{"Clark Y ", "-2.96", "-0.075", "1.1"}}, std::nullopt},  // names are compared byte for byte
        {{{"Clark Y", "-2.96", "-0.075", "1.1"}},
         "Le profil « Clark Y » est déjà dans le catalogue : choisissez un autre nom"},
        {{{"", "-2.96", "-0.075", "1.1"}}, "Le profil doit avoir un nom"},
        {{{"A;B", "-2.96", "-0.075", "1.1"}},
         "Le nom « A;B » contient « ; », qui sépare les champs du catalogue : choisissez un autre nom"},
        {{{"Ailette ✈", "-2.96", "-0.075", "1.1"}},
         "Le caractère « ✈ » ne peut pas être enregistré : il n'existe pas dans le jeu de caractères "
         "Windows-1252"},
        {{{"SD7037", "-2.96", "-0.075", ""}}, "cZ max : une valeur est attendue"},
        {{{"SD7037", "-2.96", "-0.075", "1,1"}}, "cZ max : « 1,1 » n'est pas un nombre"},
        {{{"SD7037", "x", "-0.075", "1.1"}}, "Alpha 0 : « x » n'est pas un nombre"},
        {{{"SD7037", "-2.96", "", "1.1"}}, "cMo : une valeur est attendue"},
        // A name the catalogue could hold but no message or list could show.
        {{{std::string("SD\0" "7037", 7), "-2.96", "-0.075", "1.1"}},
         "Le nom « SD\\07037 » contient un caractère de contrôle : choisissez un autre nom"},
        {{{"SD\x7F", "-2.96", "-0.075", "1.1"}},
         "Le nom « SD\\x7F » contient un caractère de contrôle : choisissez un autre nom"},
        {{{"SD\t7037", "-2.96", "-0.075", "1.1"}},
         "Le nom « SD\t7037 » contient un caractère de contrôle : choisissez un autre nom"},
        // The lift slider's range runs from 10 to 100 × czmax: empty at 0 or below.
        {{{"SD7037", "-2.96", "-0.075", "0"}}, "cZ max : « 0 » doit être plus grand que 0"},
        {{{"SD7037", "-2.96", "-0.075", "-0.5"}}, "cZ max : « -0.5 » doit être plus grand que 0"},
        {{{"SD7037", "-2.96", "-0.075", "1e-300"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry[0]);
        EXPECT_EQ(EntryRefusal(catalogue, c.entry), c.message);
    }
}

TEST(WithEntryAppended, KeepsEveryEarlierByteAndEndsTheLine) {
    const ProfileRecord entry{{"Profil à l'essai", "-2.14", "-0.053", "1.1"}};
    // The entry's name is UTF-8, but the line holds the accented letter as the single byte 0xE0.
    // The last field is closed by a semicolon too.
    const std::string line = "Profil \xE0 l'essai;-2.14;-0.053;1.1;\r\n";
    // An existing line end of any of the three kinds is kept, and CR LF is added only where the
    // last line has none. The bytes 0xC9 and 0xE9 already in the file must come through without
    // being encoded again.
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"", line},
        {"A;-3;-0.07;1;\r\n", "A;-3;-0.07;1;\r\n" + line},
        {"A;-3;-0.07;1;\n", "A;-3;-0.07;1;\n" + line},
        {"A;-3;-0.07;1;\r", "A;-3;-0.07;1;\r" + line},
        {"A;-3;-0.07;1;", "A;-3;-0.07;1;\r\n" + line},
        {"\xC9t\xE9;-3;-0.07;1;\r\n\r\n", "\xC9t\xE9;-3;-0.07;1;\r\n\r\n" + line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(WithEntryAppended(c.before, entry), c.after);
    }
}

TEST(TypedEntry, ReadsADecimalCommaInTheValuesOnly) {
    // A comma becomes a point only when it is the value's single separator: ,5 gives .5, while
    // 1,2,3 and 1.2,3 stay as typed. The name A,B keeps its comma.
    const struct {
        ProfileRecord typed;
        ProfileRecord entry;
    } cases[] = {
        {{{"A,B", "-2,5", "-0,06", "1,2"}}, {{"A,B", "-2.5", "-0.06", "1.2"}}},
        {{{"A", "-2.5", "-0.06", "1.2"}}, {{"A", "-2.5", "-0.06", "1.2"}}},
        {{{"A", "1,2,3", "1.2,3", ",5"}}, {{"A", "1,2,3", "1.2,3", ".5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed[3]);
        EXPECT_EQ(TypedEntry(c.typed), c.entry);
    }
}

}  // namespace
