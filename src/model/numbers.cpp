#include "model/numbers.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "aero/error.h"
#include "model/chars.h"

namespace model {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Decimal {
    bool negative = false;
    std::string_view intDigits;
    std::string_view fracDigits;
    bool expNegative = false;
    std::string_view expDigits;
};

std::string_view takeDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return text.substr(start, at - start);
}

// The usual short texts ("1000", "-0.07", "1.2e3"): at most 15 significant digits and a power of
// ten up to 22 are both exact doubles, so one multiplication or division rounds exactly as the
// general conversion does. Nothing when the text is not such a one.
std::optional<double> shortDecimal(const Decimal& d) {
    constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int MaxPower = 22;
    if (d.expDigits.size() > 3 || d.fracDigits.size() > 40) return std::nullopt;
    std::uint64_t mantissa = 0;
    int significant = 0;
    for (const std::string_view part : {d.intDigits, d.fracDigits}) {
        for (const char c : part) {
            if (significant == 0 && c == '0') continue;
            if (++significant > 15) return std::nullopt;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    int exponent = 0;
    for (const char c : d.expDigits) exponent = exponent * 10 + (c - '0');
    if (d.expNegative) exponent = -exponent;
    exponent -= static_cast<int>(d.fracDigits.size());
    double value = static_cast<double>(mantissa);
    if (mantissa != 0) {
        if (exponent < -MaxPower || exponent > MaxPower) return std::nullopt;
        value = exponent < 0 ? value / Powers[-exponent] : value * Powers[exponent];
    }
    return d.negative ? -value : value;
}

// The double nearest to the decimal, or nothing when it is too large for a double. Values too small
// become 0 or subnormal. Works for any number of digits and any exponent length.
std::optional<double> toDouble(const Decimal& d) {
    if (const auto value = shortDecimal(d)) return value;
    // Significant digits without leading zeros, and the power of ten of the first of them.
    std::string digits;
    digits.reserve(d.intDigits.size() + d.fracDigits.size());
    digits.append(d.intDigits).append(d.fracDigits);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return d.negative ? -0.0 : 0.0;
    digits.erase(0, first);

    constexpr std::int64_t Cap = 1'000'000;  // far beyond any double's decimal exponent
    std::int64_t exponent = 0;
    for (char c : d.expDigits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > Cap) {
            exponent = Cap;
            break;
        }
    }
    if (d.expNegative) exponent = -exponent;
    // Value = 0.digits × 10^scale.
    const std::int64_t scale =
        exponent + static_cast<std::int64_t>(d.intDigits.size()) - static_cast<std::int64_t>(first);
    if (scale > 400) return std::nullopt;
    if (scale < -400) return d.negative ? -0.0 : 0.0;

    // 800 digits decide the rounding of any double; a nonzero tail becomes a sticky last digit.
    constexpr std::size_t Keep = 800;
    if (digits.size() > Keep) {
        const bool tail = digits.find_first_not_of('0', Keep) != std::string::npos;
        digits.resize(Keep);
        if (tail) digits.push_back('1');
    }
    std::string text = "0." + digits + "e" + std::to_string(scale);
    double value = 0;
    const auto [end, ec] = ParseDouble(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (scale > 0) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return d.negative ? -value : value;
}

std::size_t skipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

std::size_t takeSign(std::string_view text, std::size_t at, bool& negative) {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    return at;
}

}  // namespace

std::optional<double> StrictNumber(std::string_view text) {
    Decimal d;
    std::size_t at = takeSign(text, skipSpaces(text, 0), d.negative);
    if (at == text.size()) return std::nullopt;
    d.intDigits = takeDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        d.fracDigits = takeDigits(text, at);
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        at = takeSign(text, at + 1, d.expNegative);
        d.expDigits = takeDigits(text, at);
        if (d.expDigits.empty()) return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    return toDouble(d);
}

std::optional<double> ToolNumber(std::string_view text) { return StrictNumber(WithDecimalPoint(text)); }

bool IsNumber(std::string_view text) { return StrictNumber(text).has_value(); }

bool IsNonZeroNumber(std::string_view text) {
    const auto value = StrictNumber(text);
    return value && *value != 0;
}

double TextToReal(std::string_view text) {
    const auto fail = [text]() -> double { throw aero::Quoting(words::Id::NotAReal, text); };
    Decimal d;
    std::size_t at = takeSign(text, skipSpaces(text, 0), d.negative);
    d.intDigits = takeDigits(text, at);
    bool point = false;
    if (at < text.size() && text[at] == '.') {
        point = true;
        ++at;
        d.fracDigits = takeDigits(text, at);
    }
    if (d.intDigits.empty() && d.fracDigits.empty() && !point) return fail();
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        at = takeSign(text, at + 1, d.expNegative);
        d.expDigits = takeDigits(text, at);
    }
    if (skipSpaces(text, at) != text.size()) return fail();
    const auto value = toDouble(d);
    return value ? *value : fail();
}

std::optional<int> WholeNumber(std::string_view text) {
    bool negative = false;
    std::size_t at = takeSign(text, skipSpaces(text, 0), negative);
    const std::string_view digits = takeDigits(text, at);
    if (digits.empty() || at != text.size()) return std::nullopt;
    // One past the largest magnitude, so that the most negative int still fits; leading zeros may be
    // as many as they like.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > Limit) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::string WithDecimalPoint(std::string_view text) {
    std::string out(text);
    const auto comma = out.find(',');
    if (comma != std::string::npos && out.find(',', comma + 1) == std::string::npos &&
        out.find('.') == std::string::npos)
        out[comma] = '.';
    return out;
}

}  // namespace model
