/*
 * Converts doubles to and from text through four functions whose bodies are chosen at compile
 * time: the standard library's conversions where it announces them, otherwise the ones built here
 * on snprintf and strtod. The built ones print into a string first and copy it to the caller's
 * range only if it fits. Parsing screens the start of the text before strtod sees it. Both sets
 * report through the charconv result structs, a pointer and an error code.
 */
#include "model/chars.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace model {

namespace portable {


namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Writes all of the text or nothing, and adds no terminating null; callers must use the returned
// pointer as the end.
std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc()};
}

// The first call only measures, the second prints. Each format needs a ".*" to consume the
// precision; the extra character holds snprintf's null and is dropped afterwards.
std::string printed(const char* format, int precision, double value) {
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.pop_back();
    return text;
}

}  // namespace

// Leaves value untouched on every error.
std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
    // strtod also takes blanks, a "+" and hexadecimal, which from_chars refuses.
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // Looks at the first character after an optional minus, which stops "-+5" and "- 5". The
    // letters i and n let "inf" and "nan" through for strtod to judge.
    if (p == last || !(isDigit(*p) || *p == '.' || *p == 'i' || *p == 'I' || *p == 'n' || *p == 'N'))
        return {first, std::errc::invalid_argument};
    // "0x1F" must read as 0 with the pointer left at the "x", so the range is cut there and parsed
    // again.
    if (*p == '0' && p + 1 != last && (p[1] == 'x' || p[1] == 'X')) {
        double zero = 0;
        const auto r = ParseDouble(first, p + 1, zero);
        if (r.ec == std::errc()) value = zero;
        return r;
    }
    // strtod needs a terminating null, which the caller's range may lack; the length used is then
    // carried back to first.
    const std::string text(first, last);
    char* end = nullptr;
    // strtod does not reset errno on success, so an old ERANGE would look like a new one.
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    const std::size_t used = static_cast<std::size_t>(end - text.c_str());
    if (used == 0) return {first, std::errc::invalid_argument};
    // Out of range: beyond the largest double, or so small that nothing but zero is left.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {first + used, std::errc::result_out_of_range};
    // Subnormals arrive here too, even when strtod sets ERANGE for them.
    value = parsed;
    return {first + used, std::errc()};
}

std::to_chars_result WriteFixed(char* first, char* last, double value, int precision) {
    return copyOut(first, last, printed("%.*f", precision, value));
}

std::to_chars_result WriteScientific(char* first, char* last, double value, int precision) {
    return copyOut(first, last, printed("%.*e", precision, value));
}

std::to_chars_result WriteShortest(char* first, char* last, double value) {
    if (std::isnan(value)) return copyOut(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return copyOut(first, last, value < 0 ? "-inf" : "inf");
    // Tests the sign bit rather than "< 0", so negative zero comes out as "-0".
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return copyOut(first, last, sign + "0");
    // The fewest significant digits that read back to the same value. Whole and half numbers, most
    // of a drawing's coordinates, are exact in one decimal; others take the search.
    std::string digits;
    int exponent = 0;
    const double magnitude = std::fabs(value);
    if (magnitude < 1e15 && magnitude >= 1 && magnitude * 2 == std::floor(magnitude * 2)) {
        const std::string fixed = printed("%.*f", 1, magnitude);
        // Takes out the point: 12.5 prints as "12.5", giving digits "125" and exponent 4 - 3 = 1.
        // For 100, "100.0" gives "1000", cut to "1" below, with exponent 2.
        digits = fixed.substr(0, fixed.size() - 2) + fixed.back();
        exponent = static_cast<int>(fixed.size()) - 3;
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    } else {
        std::string sci;
        // Ends with a match at the latest at precision 16, since 17 significant digits identify
        // any double. 0.1 matches at once, as "1e-01".
        for (int precision = 0; precision <= 16; ++precision) {
            sci = printed("%.*e", precision, magnitude);
            if (std::strtod(sci.c_str(), nullptr) == magnitude) break;
        }
        const std::size_t e = sci.find('e');
        digits = sci.substr(0, e);
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        exponent = std::atoi(sci.c_str() + e + 1);
    }
    // From here the magnitude is the digits with a point after the first, times 10^exponent.
    const int n = static_cast<int>(digits.size());

    std::string fixed;
    if (exponent >= n - 1) {
        // A whole number is written with all its digits, as printf("%.0f") writes it: same length.
        fixed = printed("%.*f", 0, magnitude);
    } else if (exponent >= 0) {
        // Digits "125" with exponent 1 split into "12" and "5", giving "12.5".
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + '.' +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        // Digits "123" with exponent -3 take two zeros after the point: "0.00123".
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    std::string scientific = digits.substr(0, 1);
    if (n > 1) scientific += '.' + digits.substr(1);
    char tail[16];
    // Writes the exponent with a sign and at least two digits, which counts in the length
    // comparison below.
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    scientific += tail;
    // 10000 ties with "1e+04" at five characters and stays fixed; 100000 is longer than "1e+05"
    // and goes scientific.
    return copyOut(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}


}  // namespace portable

#if defined(__cpp_lib_to_chars)


std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

std::to_chars_result WriteFixed(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
}

std::to_chars_result WriteScientific(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

std::to_chars_result WriteShortest(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}

#else

// Same signatures as the branch above, so callers need not know which one was built.
std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
    return portable::ParseDouble(first, last, value);
}

std::to_chars_result WriteFixed(char* first, char* last, double value, int precision) {
    return portable::WriteFixed(first, last, value, precision);
}

std::to_chars_result WriteScientific(char* first, char* last, double value, int precision) {
    return portable::WriteScientific(first, last, value, precision);
}

std::to_chars_result WriteShortest(char* first, char* last, double value) {
    return portable::WriteShortest(first, last, value);
}

#endif


}  // namespace model
