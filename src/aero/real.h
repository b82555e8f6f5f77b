#pragma once
// Checked floating-point arithmetic. Every operation on a Real either gives a finite double or
// throws the program's floating-point Error, so no infinity or NaN ever reaches a result or a text:
//   x / 0 (x != 0)         -> "Division par zéro en virgule flottante"
//   0 / 0, sqrt(-x), ln(-x) -> "Opération en virgule flottante incorrecte"
//   a finite result too large for a double -> "Débordement en virgule flottante"
// Results too small for a double quietly become subnormal or 0, as on the FPU with underflow masked.

#include <compare>
#include <cstdint>

namespace aero {

// Throws the error for a failed result: NaN is an invalid operation, infinity an overflow.
[[noreturn]] void failResult(double result);
// Throws the error for a division by zero of `dividend`: 0/0 is an invalid operation.
[[noreturn]] void failDivision(double dividend);

inline double checked(double result) {
    // Finite values have an exponent below the all-ones pattern; one test covers NaN and infinity.
    if (!(result - result == 0)) [[unlikely]]
        failResult(result);
    return result;
}

class Real {
public:
    constexpr Real() = default;
    constexpr Real(double v) : v_(v) {}  // NOLINT: a Real is a checked double
    constexpr double value() const { return v_; }

    friend Real operator+(Real a, Real b) { return checked(a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return checked(a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return checked(a.v_ * b.v_); }
    friend Real operator/(Real a, Real b) {
        if (b.v_ == 0) failDivision(a.v_);
        return checked(a.v_ / b.v_);
    }
    friend constexpr Real operator-(Real a) { return Real(-a.v_); }
    Real& operator+=(Real b) { return *this = *this + b; }

    friend constexpr bool operator==(Real a, Real b) { return a.v_ == b.v_; }
    friend constexpr auto operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

private:
    double v_ = 0;
};

Real sqrt(Real x);
Real ln(Real x);
Real exp(Real x);
Real cos(Real x);
Real atan2(Real y, Real x);
Real ceil(Real x);
// base^exponent: exponent 0 gives 1, base 0 with a positive exponent gives 0, a whole exponent is
// repeated multiplication, anything else is exp(exponent * ln(base)).
Real power(Real base, Real exponent);
Real degToRad(Real degrees);
Real radToDeg(Real radians);

// Nearest integer, halves to the even neighbour. A value beyond the range of the result type is an
// invalid operation, as for the FPU's integer store.
std::int64_t roundHalfEven(Real x);
int roundHalfEvenToInt(Real x);

}  // namespace aero
