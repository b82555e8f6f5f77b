/*
 * Pins down the checked arithmetic and the texts of its errors. The first group runs operations
 * that fail, underflow or round and compares the outcome with a message or an exact value. The
 * second follows a user's text into a message: control characters are written out, and long quotes
 * are cut.
 */
#include "aero/real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "aero/error.h"

namespace {

using aero::Real;

// Turns the outcome of a call into a string, so that one comparison covers both whether it threw
// and with which message. Exceptions other than aero::Error pass through and fail the test.
std::string errorOf(auto&& f) {
    try {
        f();
    } catch (const aero::Error& e) {
        return e.what();
    }
    // Matches none of the expected messages, so a call that should have thrown and did not fails
    // its comparison.
    return "no error";
}

TEST(CheckedArithmetic, FailuresCarryTheProgramsMessages) {
    // The largest finite double: doubling it, or adding it to itself, leaves the range.
    const double big = std::numeric_limits<double>::max();
    // The divisor 1e-320 is tiny but not zero, so 1/1e-320 must report overflow (1e320 is above
    // about 1.8e308) and not division by zero.
    struct Case {
        const char* what;
        std::function<void()> f;
        std::string_view message;
    } cases[] = {
        {"1/0", [] { (void)(Real(1) / 0); }, aero::msg::DivisionByZero},
        {"-1/0", [] { (void)(Real(-1) / 0); }, aero::msg::DivisionByZero},
        {"0/0", [] { (void)(Real(0) / 0); }, aero::msg::InvalidOperation},
        {"sqrt(-1)", [] { (void)aero::sqrt(-1.0); }, aero::msg::InvalidOperation},
        {"ln(-1)", [] { (void)aero::ln(-1.0); }, aero::msg::InvalidOperation},
        {"ln(0)", [] { (void)aero::ln(0.0); }, aero::msg::DivisionByZero},
        {"max*2", [big] { (void)(Real(big) * 2); }, aero::msg::Overflow},
        {"max+max", [big] { (void)(Real(big) + big); }, aero::msg::Overflow},
        {"-max-max", [big] { (void)(Real(-big) - big); }, aero::msg::Overflow},
        {"1/1e-320", [] { (void)(Real(1) / 1e-320); }, aero::msg::Overflow},
        {"exp(1000)", [] { (void)aero::exp(1000.0); }, aero::msg::Overflow},
        {"0^-0.56", [] { (void)aero::power(0.0, -0.56); }, aero::msg::DivisionByZero},
        {"(-1)^0.5", [] { (void)aero::power(-1.0, 0.5); }, aero::msg::InvalidOperation},
        {"0^-2", [] { (void)aero::power(0.0, -2); }, aero::msg::DivisionByZero},
        {"round(1e19)", [] { (void)aero::roundHalfEven(1e19); }, aero::msg::InvalidOperation},
        {"roundInt(3e9)", [] { (void)aero::roundHalfEvenToInt(3e9); }, aero::msg::InvalidOperation},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since all cases share one line of comparison.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(c.f), c.message);
    }
}

TEST(CheckedArithmetic, UnderflowIsQuiet) {
    // The true product, 1e-600, is far below the smallest double and becomes 0 without an error.
    EXPECT_EQ((Real(1e-300) * 1e-300).value(), 0.0);
    EXPECT_GT((Real(1e-300) / 1e10).value(), 0.0);  // subnormal
    EXPECT_EQ(aero::exp(-1000.0).value(), 0.0);
}

TEST(CheckedArithmetic, PowerRules) {
    EXPECT_EQ(aero::power(5.0, 0).value(), 1.0);
    EXPECT_EQ(aero::power(0.0, 0).value(), 1.0);
    EXPECT_EQ(aero::power(0.0, 2.5).value(), 0.0);
    EXPECT_EQ(aero::power(-2.0, 3).value(), -8.0);  // whole exponents allow a negative base
    EXPECT_EQ(aero::power(2.0, -2).value(), 0.25);
    // Compared exactly: 3^13 is a whole number that a double holds without rounding.
    EXPECT_EQ(aero::power(3.0, 13).value(), 1594323.0);
    EXPECT_DOUBLE_EQ(aero::power(0.5, -0.56).value(), std::exp(-0.56 * std::log(0.5)));
}

TEST(CheckedArithmetic, RoundingHalvesGoToTheEvenNeighbour) {
    // Both directions are covered: 62.5 goes down to 62, 75.5 up to 76. The last two pairs are no
    // halves and go to the nearest whole number.
    const std::pair<double, std::int64_t> cases[] = {{62.5, 62}, {75.5, 76}, {15.5, 16},  {14.5, 14},
                                                     {-0.5, 0},  {-1.5, -2}, {2.4999, 2}, {-2.6, -3}};
    for (auto [x, expected] : cases) EXPECT_EQ(aero::roundHalfEven(x), expected) << x;
}

}  // namespace

TEST(ErrorMessages, TheTextTakesThePlaceOfPercentSAndANulStaysVisible) {
    EXPECT_EQ(aero::withText(aero::msg::NotAReal, "1,5"),
              "'1,5' n'est pas une valeur en virgule flottante correcte");
    // The message is read back through what(), a C string: a NUL must not cut it short.
    const aero::Error error(aero::withText(aero::msg::NotAReal, std::string("1\0x", 3)));
    EXPECT_STREQ(error.what(), "'1\\0x' n'est pas une valeur en virgule flottante correcte");
}

// Each text is checked alone and inside a message, which shows that withText makes its argument
// visible itself.
TEST(ErrorMessages, EveryControlCharacterIsWrittenOut) {
    const struct {
        // A std::string with an explicit length, because a C string would end at the NUL.
        std::string text;
        const char* shown;
    } cases[] = {
        {std::string("a\0b", 3), "a\\0b"},
        {"\x1B[2J", "\\x1B[2J"},  // would clear a terminal
        {"\x01\x1F\x7F", "\\x01\\x1F\\x7F"},
        {"tab\tand\r\nline ends", "tab\tand\r\nline ends"},  // no harm, and a text's own layout
        {"été ✈", "été ✈"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(aero::visible(c.text), c.shown);
        EXPECT_EQ(aero::withText("« %s »", c.text), std::string("« ") + c.shown + " »");
    }
}

TEST(ErrorMessages, AQuotedTextIsCutAfterEightyCharacters) {
    const std::string eighty(80, 'x');
    // Eighty-two characters but 85 bytes. The cut counts characters: 79 letters and the whole "é"
    // remain, then the ellipsis.
    const std::string accents = std::string(79, 'a') + "éèà";  // two-byte characters at the cut
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"empty", "", ""},
        {"eighty whole", eighty, eighty},
        {"eighty-one", eighty + "y", eighty + "…"},
        {"a character is never split", accents, std::string(79, 'a') + "é…"},
        {"ten megabytes", std::string(10'000'000, '7'), std::string(80, '7') + "…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(aero::abridged(c.text, aero::QuotedLength), c.shown);
        // withQuote must equal withText applied to the shortened text, so the cut comes on top of
        // the usual treatment.
        EXPECT_EQ(aero::withQuote(aero::msg::NotAReal, c.text), aero::withText(aero::msg::NotAReal, c.shown));
    }
}
