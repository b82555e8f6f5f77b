/*
 * Checks the aerodynamic formulas one by one against worked values, first the scalar ones, then
 * the geometry of a wing panel, and last the inputs that must end in aero::Error. Rounded
 * reference values are compared within 0.5 %, closed forms to floating-point precision.
 */
#include "aero/aero.h"

#include <gtest/gtest.h>

#include <cmath>

#include "aero/error.h"

namespace {

// Three significant digits, as the documented examples give them.
void expectNear3(double actual, double expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005); }

TEST(Formulas, DocumentedValues) {
    expectNear3(aero::LiftSlope3D(0.115, 10), 0.0951);
    expectNear3(aero::LiftSlope3D(0.1, 6), 0.0767);
    // At a huge aspect ratio the correction for a finite wing vanishes and the profile's own slope
    // comes back.
    EXPECT_NEAR(aero::LiftSlope3D(0.115, 1e9), 0.115, 1e-9);

    const double wingCz = aero::WingCzFromProfile(0.7, 10);
    expectNear3(wingCz, 0.583);
    expectNear3(aero::AngleOfAttack(wingCz, 10, -3), 3.38);
    // The unrounded wingCz goes in, so the result can be held to 1e-12: -3 + 9.119 * 0.7 = 3.3833.
    EXPECT_NEAR(aero::AngleOfAttack(wingCz, 10, -3), -3 + 9.119 * 0.7, 1e-12);
    expectNear3(aero::DownwashAngle(wingCz, 10, 1000, 200), 1.28);

    EXPECT_DOUBLE_EQ(aero::ProfileDrag(0), 0.02);
    EXPECT_DOUBLE_EQ(aero::ProfileDrag(0.2), 0.019);
    EXPECT_DOUBLE_EQ(aero::ReynoldsDragCorrection(0.0213, 100000, 100000), 0.0213);
    EXPECT_GT(aero::ReynoldsDragCorrection(0.02, 50000, 100000), 0.02);
    EXPECT_DOUBLE_EQ(aero::TotalDrag(0.03, 388000, 0), 1.1 * (0.03 + 0.006 / std::sqrt(388000.0)));

    EXPECT_DOUBLE_EQ(aero::AspectRatio(2000, 388000), 2000.0 * 2000.0 / 388000.0);
    EXPECT_DOUBLE_EQ(aero::TailVolume(63000, 875, 388000, 194), 63000.0 * 875 / (388000.0 * 194));
    EXPECT_DOUBLE_EQ(aero::PressureCentre(-0.07, 0.7), 0.35);
    EXPECT_DOUBLE_EQ(aero::FlightSpeed(1, 0.5, 0.4), std::sqrt(2 * 9.81 / (1.293 * 0.5 * 0.4)));
    EXPECT_DOUBLE_EQ(aero::LiftCoefficient(1, 0.06, 8), 2.0 / (8 * 8 * 1.293 * 0.06));
    EXPECT_DOUBLE_EQ(aero::ReynoldsNumber(0.2, 10), 140000);
    EXPECT_DOUBLE_EQ(aero::WingDrag(0.02, 0.5, 10), 0.25 / (3.14159265358979324 * 10) + 0.02);
}

TEST(Formulas, PanelGeometry) {
    const auto p = aero::PanelGeometry(600, 220, 200, 10);
    EXPECT_DOUBLE_EQ(p.Area, 126000);
    expectNear3(p.Mac, 210);
    expectNear3(p.MacLe, 4.92);

    const auto rect = aero::PanelGeometry(500, 180, 180, 0);
    EXPECT_DOUBLE_EQ(rect.Area, 500 * 180);
    EXPECT_DOUBLE_EQ(rect.Mac, 180);
    EXPECT_DOUBLE_EQ(rect.MacLe, 0);

    // A triangle has its mean chord two thirds of the root, a third of the way out.
    const auto tri = aero::PanelGeometry(300, 150, 0, 60);
    EXPECT_DOUBLE_EQ(tri.Mac, 100);
    // A third of the 60 of sweep.
    EXPECT_DOUBLE_EQ(tri.MacLe, 20);
}

TEST(Formulas, FailuresEndTheComputation) {
    // A tip chord of minus the root chord zeroes the divisor of the mean chord's station.
    EXPECT_THROW(aero::PanelGeometry(300, 100, -100, 0), aero::Error);
    // A negative first argument puts a negative number under the square root.
    EXPECT_THROW(aero::FlightSpeed(-1, 0.5, 0.4), aero::Error);
    EXPECT_THROW(aero::ReynoldsDragCorrection(0.02, -5, 100000), aero::Error);
    // The area divides the squared span, so zero must throw and not return infinity.
    EXPECT_THROW(aero::AspectRatio(100, 0), aero::Error);
}

}  // namespace
