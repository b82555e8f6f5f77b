/*
 * Runs the number readers over tables of texts with known results and over random texts whose
 * value comes from std::from_chars. The strict reader answers a bad text with an empty optional,
 * while the lenient one throws, so each test looks for a refusal in the form its reader uses. One
 * table holds the expected result of both grammars and serves twice: once to compare them, and
 * once to show that the reader taking a decimal comma changes nothing for texts without one. Whole
 * numbers and the replacement of the comma have tables of their own.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "aero/error.h"

namespace {

using model::IsNonZeroNumber;
using model::IsNumber;
using model::StrictNumber;
using model::TextToReal;

// Neither grammar contains the other, so both results are written out for each text: "12 " is a
// number only for the lenient one and "e5" only for the strict one.
struct GrammarCase {
    const char* text;
    std::optional<double> strict;   // value under IsNumber, or not a number
    std::optional<double> lenient;  // value under TextToReal, or a conversion error
};

// Leading blanks pass in both grammars, trailing ones only in the lenient. For the strict one a
// missing mantissa counts as 0, so "e5" is 0; the lenient one drops an exponent without digits, so
// "1e" is 1. Too large a value is refused, as "1e309", but too small a one becomes 0, as "1e-400".
// A zero mantissa wins over any exponent: "0e99999999999999999999" is 0, so an exponent too long
// for an integer must not be refused by itself.
const GrammarCase grammarCases[] = {
    {"12", 12, 12},
    {"-100", -100, -100},
    {"+7", 7, 7},
    {"5.", 5, 5},
    {".5", 0.5, 0.5},
    {" 12", 12, 12},
    {"   -3.25", -3.25, -3.25},
    {"12 ", std::nullopt, 12},
    {" 12  ", std::nullopt, 12},
    {"1,5", std::nullopt, std::nullopt},
    {"12a", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"   ", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"+", std::nullopt, std::nullopt},
    {".", 0, 0},
    {"-.", -0.0, -0.0},
    {"e5", 0, std::nullopt},
    {"E5", 0, std::nullopt},
    {"-e5", -0.0, std::nullopt},
    {"1e", std::nullopt, 1},
    {"1e+", std::nullopt, 1},
    {"1e5", 1e5, 1e5},
    {"1E-2", 0.01, 0.01},
    {"2.5e+3", 2500, 2500},
    {"0", 0, 0},
    {"000.000", 0, 0},
    {"0.1", 0.1, 0.1},
    {"1.7976931348623157e308", 1.7976931348623157e308, 1.7976931348623157e308},
    {"1e309", std::nullopt, std::nullopt},
    {"-1e309", std::nullopt, std::nullopt},
    {"0e99999999999999999999", 0, 0},
    {"1e-400", 0, 0},
    {"4.9e-324", 4.9e-324, 4.9e-324},
    {"0.000000000000000000000000000001e30", 1, 1},
    {"1e99999999999999999999999", std::nullopt, std::nullopt},
    {"1e-99999999999999999999999", 0, 0},
    {"1 2", std::nullopt, std::nullopt},
    {"--1", std::nullopt, std::nullopt},
    {"1..2", std::nullopt, std::nullopt},
    {"\t1", std::nullopt, std::nullopt},
    {"1\n", std::nullopt, std::nullopt},
    {"١", std::nullopt, std::nullopt},
};

TEST(NumberGrammar, StrictAndLenientOnTheSameTexts) {
    for (const auto& c : grammarCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const auto strict = StrictNumber(c.text);
        // This has to stop the test on a mismatch, because the branch below reads both optionals
        // after testing only one.
        ASSERT_EQ(strict.has_value(), c.strict.has_value());
        EXPECT_EQ(IsNumber(c.text), c.strict.has_value());
        if (strict) {
            EXPECT_EQ(*strict, *c.strict);
            // -0.0 == 0.0 holds, so the line above cannot see a lost sign; "-e5" and "-." must
            // give -0.0.
            EXPECT_EQ(std::signbit(*strict), std::signbit(*c.strict));
            EXPECT_EQ(IsNonZeroNumber(c.text), *c.strict != 0);
        } else {
            EXPECT_FALSE(IsNonZeroNumber(c.text));
        }
        if (c.lenient) {
            EXPECT_EQ(TextToReal(c.text), *c.lenient);
        } else {
            EXPECT_THROW(TextToReal(c.text), aero::Error);
        }
    }
}

TEST(NumberGrammar, ValuesAreCorrectlyRounded) {
    EXPECT_EQ(TextToReal("0.1"), 0.1);
    EXPECT_EQ(TextToReal("2.45"), 2.45);
    EXPECT_EQ(TextToReal("123456789012345678901234567890"), 123456789012345678901234567890.0);
    // A long tail of digits beyond any double's precision still decides a halfway case.
    EXPECT_EQ(TextToReal("9007199254740993" + std::string(900, '0') + "1e-901"), 9007199254740994.0);
    // 9007199254740993 is 2^53 + 1, halfway between the doubles ending in 992 and 994. With only
    // zeros behind it the tie goes to the even 992; the text above has a 1 after 900 zeros, lies
    // just over the half and goes up to 994. Cutting the digits short would make the two alike.
    EXPECT_EQ(TextToReal("9007199254740993" + std::string(900, '0') + "e-900"), 9007199254740992.0);
}

// Short texts take a quicker road than long ones; both must give the double the C++ library's
// correctly rounded conversion gives, on the edges of that road and on many random texts.
TEST(NumberGrammar, ShortAndLongTextsRoundAlike) {
    // std::from_chars takes no leading blank or plus sign, so the texts given here have neither.
    // Checking the end as well as the error code keeps a half-read text from serving as the
    // expected value.
    const auto reference = [](const std::string& text) {
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
        return value;
    };
    // Both readers are held to the same value. The last comparison also fails when the strict
    // reader refuses the text, as an empty optional equals no double.
    const auto same = [&](const std::string& text) {
        SCOPED_TRACE(text);
        const double value = TextToReal(text);
        const double expected = reference(text);
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
        EXPECT_EQ(value, expected);
        EXPECT_EQ(StrictNumber(text), expected);
    };
    for (const char* text : {
             "999999999999999",         // 15 digits: the most the quick road takes
             "9999999999999999",        // 16
             "9007199254740993",        // 2^53 + 1 is no double: ties to even
             "0.000000000000000000001",  // 1e-21
             "1e22", "1e23", "1e-22", "1e-23",
             "123456789012345e22", "123456789012345e-22", "0.123456789012345e-7",
             "-0.0", "-0", "0e400", "0.07", "-0.07", "1.2", "3.3", "0.3", "1e-5", "25e-1",
             "000000000000000000000000000012.5000000000000000000000000000",
         })
        same(text);
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, 999'999'999'999'999'999);
    // Drawn for two uses: times 3 it is a right shift of 0 to 57 bits, which varies the length
    // from 18 digits down to a single one from 0 to 6, and by itself it is the place of the point.
    std::uniform_int_distribution<int> cut(0, 19);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        // Digits with the point somewhere among them, and an exponent now and then.
        std::string digits = std::to_string(mantissa(random) >> cut(random) * 3);
        // A place beyond the end would make insert throw, hence the minimum: "5" with a cut of 7
        // becomes "5.", and with a cut of 0 it becomes ".5".
        digits.insert(std::min<std::size_t>(cut(random), digits.size()), ".");
        // Exponents come every third round and minus signs every second, so all four combinations
        // turn up within six rounds.
        if (i % 3 == 0) digits += "e" + std::to_string(exponent(random));
        same((i % 2 ? "-" : "") + digits);
    }
}

TEST(NumberGrammar, ConversionErrorQuotesTheText) {
    try {
        TextToReal("1,5");
        // Without this the test would pass when nothing is thrown, since the message is compared
        // only in the handler.
        FAIL() << "no error";
    } catch (const aero::Error& e) {
        EXPECT_STREQ(e.what(), "'1,5' n'est pas une valeur en virgule flottante correcte");
    }
    try {
        TextToReal("");
        FAIL() << "no error";
    } catch (const aero::Error& e) {
        EXPECT_STREQ(e.what(), "'' n'est pas une valeur en virgule flottante correcte");
    }
}

}  // namespace

namespace {

// The tool windows take a decimal comma as well; every strict number stays what it was.
TEST(ToolNumber, CommaStandsForThePointWhenThereIsNone) {
    // A single comma is read as a point and the strict grammar then decides: "," becomes "." and
    // gives 0, while "1,e" becomes "1.e" and is refused. With a point already there, or a second
    // comma, the text is no number. A trailing blank is still refused, as in "1,5 ".
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"110,5", 110.5}, {"-0,05", -0.05}, {",5", 0.5}, {"5,", 5}, {" 1,5e2", 150},
        {"110.5", 110.5}, {"12", 12},       {",", 0},    {"1,5.2", std::nullopt}, {"1.5,2", std::nullopt},
        {"1,2,3", std::nullopt}, {"1 ,5", std::nullopt}, {"1,5 ", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt},   {"1,e", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(model::ToolNumber(text), expected);
    }
    for (const GrammarCase& c : grammarCases) {
        SCOPED_TRACE(c.text);
        // Texts with a comma are left out because there the two readers differ on purpose: "1,5"
        // is no strict number but gives 1.5 here.
        if (std::string_view(c.text).find(',') == std::string_view::npos) {
            EXPECT_EQ(model::ToolNumber(c.text), c.strict);
        }
    }
}

TEST(WithDecimalPoint, OneCommaWithoutAPointIsTheDecimalPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"110,5", "110.5"}, {"-1,2e3", "-1.2e3"}, {",5", ".5"},   {"110.5", "110.5"},
        {"1,2,3", "1,2,3"}, {"1.2,3", "1.2,3"},   {"abc", "abc"}, {"", ""},
    };
    // Only the text is changed and nothing is checked, so "abc" comes back as it is; so do "1,2,3"
    // and "1.2,3", where the comma cannot be the only decimal mark.
    for (const auto& [text, shown] : cases) EXPECT_EQ(model::WithDecimalPoint(text), shown) << text;
}

TEST(WholeNumber, SignDigitsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The limit is on the value and not on the number of digits: a long run of zeros before 12 is
    // accepted, while 2147483648 is one too many. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int before the minus is applied. Leading blanks may come
    // before the sign but not after it, so "- 5" is refused.
    const Case cases[] = {
        {"1500", 1500},
        {"0", 0},
        {"   42", 42},
        {"+7", 7},
        {"-1000", -1000},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0000000000000000000000012", 12},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"10.5", std::nullopt},
        {"1.", std::nullopt},
        {"1e3", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"\t5", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(model::WholeNumber(c.text), c.value);
    }
}

}  // namespace
