#include "model/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "aero/error.h"
#include "model/chars.h"

namespace model {

// Written into fixed buffers: the computation formats some twenty numbers a run, and a drag of a
// slider runs it at every position.
std::string FormatGeneral(double value, int n) {
    if (!std::isfinite(value)) throw aero::Error(words::Id::InvalidOperation);
    if (value == 0) return "0";
    n = std::clamp(n, 1, 18);

    // 18 significant digits, exactly rounded: d.ddddddddddddddddde±x
    char sci[40];
    const char* end = WriteScientific(sci, sci + sizeof sci, std::fabs(value), 17).ptr;
    char digits[18];
    digits[0] = sci[0];
    std::copy(sci + 2, sci + 19, digits + 1);
    int exponent = 0;  // value = 0.d1d2... × 10^exponent
    std::from_chars(sci[20] == '+' ? sci + 21 : sci + 20, end, exponent);
    ++exponent;

    // Round half up to n digits, looking at the first dropped digit.
    int k = n;
    if (n < 18 && digits[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';  // 99..9 became 100..0: one digit more before the point
            ++exponent;
        }
    }
    while (k > 1 && digits[k - 1] == '0') --k;

    char out[64];
    char* p = out;
    if (value < 0) *p++ = '-';
    if (exponent > n || exponent < -3) {
        *p++ = digits[0];
        if (k > 1) {
            *p++ = '.';
            p = std::copy(digits + 1, digits + k, p);
        }
        *p++ = 'E';
        p = std::to_chars(p, out + sizeof out, exponent - 1).ptr;
    } else if (exponent <= 0) {
        *p++ = '0';
        *p++ = '.';
        p = std::fill_n(p, -exponent, '0');
        p = std::copy(digits, digits + k, p);
    } else {
        p = std::copy(digits, digits + std::min(k, exponent), p);
        if (k < exponent) p = std::fill_n(p, exponent - k, '0');
        if (k > exponent) {
            *p++ = '.';
            p = std::copy(digits + exponent, digits + k, p);
        }
    }
    return std::string(out, p);
}

}  // namespace model
