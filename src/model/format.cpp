#include "model/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "aero/error.h"

namespace model {

std::string FormatGeneral(double value, int n) {
    if (!std::isfinite(value)) throw aero::Error(aero::msg::InvalidOperation);
    if (value == 0) return "0";
    n = std::clamp(n, 1, 18);

    // 18 significant digits, exactly rounded: d.ddddddddddddddddde±x
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 17);
    std::string mantissa;
    const char* p = buffer;
    for (; p < result.ptr && *p != 'e'; ++p)
        if (*p != '.') mantissa.push_back(*p);
    int exponent = std::atoi(p + 1) + 1;  // value = 0.d1d2... × 10^exponent

    // Round half up to n digits, looking at the first dropped digit.
    std::string digits = mantissa.substr(0, n);
    if (n < static_cast<int>(mantissa.size()) && mantissa[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const int k = static_cast<int>(digits.size());

    std::string out = value < 0 ? "-" : "";
    if (exponent > n || exponent < -3) {
        out += digits[0];
        if (k > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        out += "0." + std::string(-exponent, '0') + digits;
    } else {
        out += digits.substr(0, std::min(k, exponent));
        if (k < exponent) out += std::string(exponent - k, '0');
        if (k > exponent) out += "." + digits.substr(exponent);
    }
    return out;
}

}  // namespace model
