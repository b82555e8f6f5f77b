/*
 * Turns wing and stabiliser dimensions, lift coefficients and speeds into lift, drag, angle and
 * panel figures. The functions share only the constants below and keep no state. Inside each one
 * the operands are wrapped in Real before they are combined, so a failing step throws there
 * instead of passing on a bad number.
 */
#include "aero/aero.h"

#include "aero/real.h"

namespace aero {

namespace {
constexpr double Gravity = 9.81;
constexpr double AirDensity = 1.293;
constexpr double DegreesPerRadianOverPi = 18.25;     // 57.3 / π
constexpr double DegreesPerRadianOverTwoPi = 9.119;  // 57.3 / 2π
constexpr double Pi = 3.14159265358979324;
}  // namespace

// Each formula is evaluated left to right as grouped; the order is part of the result.

double LiftSlope3D(double slope2D, double aspectRatio) {
    const Real s = slope2D, a = aspectRatio;
    return (s * a / (a + DegreesPerRadianOverPi * s)).value();
}

double AspectRatio(double span, double area) {
    const Real b = span, s = area;
    return (b * b / s).value();
}

double TailVolume(double stabArea, double lever, double wingArea, double meanChord) {
    return ((Real(stabArea) * lever) / (Real(wingArea) * meanChord)).value();
}

// Divides by the factor that AngleOfAttack multiplies by: at aspect ratio 8 it is 1.25, so a
// profileCz of 1 gives 0.8.
double WingCzFromProfile(double profileCz, double aspectRatio) {
    return (Real(profileCz) / (Real(2) / aspectRatio + 1)).value();
}

double AngleOfAttack(double cz, double aspectRatio, double alpha0) {
    return ((Real(2) / aspectRatio + 1) * (Real(cz) * DegreesPerRadianOverTwoPi) + alpha0).value();
}

double FlightSpeed(double massKg, double cz, double areaM2) {
    // With positive mass and area, a zero cz throws in the division and a negative one in sqrt.
    return sqrt(Real(2) * massKg * Gravity / (Real(AirDensity) * cz * areaM2)).value();
}

double LiftCoefficient(double liftN, double areaM2, double speed) {
    const Real v = speed;
    return (Real(2) * liftN / (v * v * AirDensity * areaM2)).value();
}

double ReynoldsNumber(double chordM, double speed) {
    return (Real(chordM) * 1000 * 70 * speed).value();
}

double PressureCentre(double cm0, double cz) { return (Real(0.25) - Real(cm0) / cz).value(); }

double DownwashAngle(double cz, double aspectRatio, double lever, double meanChord) {
    const Real a = aspectRatio;
    const Real q = a / (Real(2) * lever / meanChord);
    return (Real(DegreesPerRadianOverTwoPi) * cz / a * (Real(1) + sqrt(Real(1) + q * q))).value();
}

// For 600, 220, 200 and 10 the area is 126000, y about 295.2, Mac about 210.2 and MacLe about 4.9.
// A zero span throws at mac, which becomes 0/0.
PanelShape PanelGeometry(double span, double rootChord, double tipChord, double sweepStep) {
    const Real b = span, cr = rootChord, ct = tipChord, s = sweepStep;
    const Real area = (cr + ct) / 2 * b;
    const Real y = (cr + Real(2) * ct) / (cr + ct) * (b / 3);
    const Real mac = (b * cr - y * cr + y * ct) / b;
    const Real macLe = y * s / b;
    return {area.value(), mac.value(), macLe.value()};
}

double ProfileDrag(double cz) {
    const Real c = cz;
    return (c * c * 0.025 - Real(0.01) * c + 0.02).value();
}

double ReynoldsDragCorrection(double cd, double re, double reRef) {
    // The exponent is not whole, so power goes through ln and the ratio must be above zero. At
    // half of reRef, cd grows about 1.47 times.
    return (power(Real(re) / reRef, -0.56) * cd).value();
}

double WingDrag(double cd0, double cz, double aspectRatio) {
    const Real c = cz;
    return (c * c / (Real(Pi) * aspectRatio) + cd0).value();
}

double TotalDrag(double wingCd, double wingArea, double stabArea) {
    const Real t1 = Real(0.006) / sqrt(wingArea);
    const Real t2 = Real(stabArea) / wingArea * 0.015;
    const Real s = Real(wingCd) + t1 + t2;
    return (s + s * 0.1).value();
}

}  // namespace aero
