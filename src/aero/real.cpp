/*
 * Holds the out-of-line part of the checked arithmetic: the throwing helpers, the elementary
 * functions and the rounding to integers. Arguments outside a function's domain are refused before
 * the standard library is called, and results that could overflow go through checked().
 */
#include "aero/real.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "aero/error.h"

namespace aero {

void failResult(double result) {
    throw Error(std::isnan(result) ? words::Id::InvalidOperation : words::Id::Overflow);
}

void failDivision(double dividend) {
    throw Error(dividend == 0 ? words::Id::InvalidOperation : words::Id::DivisionByZero);
}

Real sqrt(Real x) {
    if (x.value() < 0) throw Error(words::Id::InvalidOperation);
    return std::sqrt(x.value());
}

Real ln(Real x) {
    if (x.value() < 0) throw Error(words::Id::InvalidOperation);
    if (x.value() == 0) throw Error(words::Id::DivisionByZero);
    return std::log(x.value());
}

Real exp(Real x) { return checked(std::exp(x.value())); }
Real cos(Real x) { return checked(std::cos(x.value())); }
Real atan2(Real y, Real x) { return checked(std::atan2(y.value(), x.value())); }
Real ceil(Real x) { return std::ceil(x.value()); }

// The order of the cases matters: 0 to the power 0 is 1 because the exponent is tested first. A
// zero base with a negative exponent throws DivisionByZero on either path below.
Real power(Real base, Real exponent) {
    if (exponent == 0) return 1.0;
    if (base == 0 && exponent > 0) return 0.0;
    const double e = exponent.value();
    if (e == std::trunc(e) && std::fabs(e) <= std::numeric_limits<std::int32_t>::max()) {
        // Square-and-multiply; a negative exponent takes the reciprocal at the end.
        auto n = static_cast<std::int64_t>(std::fabs(e));
        Real result = 1.0;
        Real factor = base;
        // For 2 to the power -3, n is 3: result becomes 2 and factor 4, then result 8, and the
        // reciprocal gives 0.125.
        while (n > 0) {
            if (n & 1) result = result * factor;
            n >>= 1;
            // The last square would go unused and could overflow: 1e200 to the power 1 would throw
            // without this test.
            if (n > 0) factor = factor * factor;
        }
        return e < 0 ? Real(1.0) / result : result;
    }
    // A negative base with a fractional exponent throws in ln.
    return exp(exponent * ln(base));
}

Real degToRad(Real degrees) { return degrees * (std::numbers::pi / 180); }
Real radToDeg(Real radians) { return radians * (180 / std::numbers::pi); }

std::int64_t roundHalfEven(Real x) {
    const double r = std::nearbyint(x.value());  // default rounding mode: halves to even
    // 2^63 is exact in a double; anything at or beyond it does not fit.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) throw Error(words::Id::InvalidOperation);
    // The range check has to come first, as converting a double that does not fit is undefined
    // behaviour.
    return static_cast<std::int64_t>(r);
}

// The range is tested after rounding: 2147483647.4 is accepted, but 2147483647.5 rounds up to
// 2147483648 and throws.
int roundHalfEvenToInt(Real x) {
    const std::int64_t r = roundHalfEven(x);
    if (r > std::numeric_limits<int>::max() || r < std::numeric_limits<int>::min())
        throw Error(words::Id::InvalidOperation);
    return static_cast<int>(r);
}

}  // namespace aero
