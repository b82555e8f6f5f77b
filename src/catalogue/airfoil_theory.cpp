// Thin-airfoil theory on the camber line of normalised coordinates.
//
// The camber line z(x) is the mean of the two surfaces' monotone cubics at the same x. With
// x = (1 - cos θ) / 2:
//   alpha0 = -(1/π) ∫₀^π z'(x) (cos θ - 1) dθ,   A_n = (2/π) ∫₀^π z'(x) cos nθ dθ,
//   cm0 (quarter chord) = (π/4) (A2 - A1).
// Between two stations of either surface z' is a polynomial in x, hence smooth in θ: Gauss-Legendre
// on every such interval integrates the interpolated camber line to rounding, so the spacing of the
// file's points, not the quadrature, sets the accuracy.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "catalogue/airfoil_coordinates.h"
#include "catalogue/monotone_cubic.h"

namespace catalogue::airfoil {

namespace {

// Eight-point Gauss-Legendre on [-1, 1], the positive half of its nodes and their weights.
constexpr std::array<double, 4> Nodes = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                         0.9602898564975363};
constexpr std::array<double, 4> Weights = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                           0.1012285362903763};

}  // namespace

Values Analyse(const Surfaces& surfaces) {
    const MonotoneCubic upper = SurfaceCubic(surfaces.upper);
    const MonotoneCubic lower = SurfaceCubic(surfaces.lower);

    std::vector<double> stations{0.0, 1.0};
    for (const auto* s : {&surfaces.upper, &surfaces.lower})
        for (const Point& p : *s)
            if (p.x > 0 && p.x < 1) stations.push_back(p.x);
    std::sort(stations.begin(), stations.end());
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());

    const double pi = std::numbers::pi;
    double i0 = 0, i1 = 0, i2 = 0;
    for (std::size_t k = 0; k + 1 < stations.size(); ++k) {
        const double a = std::acos(1 - 2 * stations[k]);
        const double b = std::acos(1 - 2 * stations[k + 1]);
        const double mid = (a + b) / 2, half = (b - a) / 2;
        for (std::size_t j = 0; j < Nodes.size(); ++j) {
            for (const double side : {-1.0, 1.0}) {
                const double theta = mid + side * half * Nodes[j];
                const double x = (1 - std::cos(theta)) / 2;
                const double w = Weights[j] * half * (upper.slope(x) + lower.slope(x)) / 2;
                const double c = std::cos(theta);
                i0 += w * (c - 1);
                i1 += w * c;
                i2 += w * (2 * c * c - 1);
            }
        }
    }
    Values v;
    // + 0: a symmetric section's -0 would keep its sign in tarvik-report's JSON.
    v.alpha0Deg = -i0 / pi * 180 / pi + 0.0;
    v.cm0 = pi / 4 * (2 / pi * i2 - 2 / pi * i1) + 0.0;
    // Turning the chord nose up by some angle makes the same attitude that much more incidence.
    v.chordAngleDeg = surfaces.chordAngleDeg + 0.0;
    v.alpha0AxisDeg = v.alpha0Deg - v.chordAngleDeg + 0.0;
    v.trailingEdgeGap = surfaces.trailingEdgeGap;
    v.trailingEdgeStagger = surfaces.trailingEdgeStagger;

    // Thickness and camber at every station and on a fine cosine grid between them.
    std::vector<double> probes = stations;
    constexpr int Fine = 2000;
    for (int i = 1; i < Fine; ++i) probes.push_back((1 - std::cos(pi * i / Fine)) / 2);
    for (const double x : probes) {
        const double yu = upper.value(x), yl = lower.value(x);
        if (yu - yl > v.thickness) v.thickness = yu - yl, v.thicknessX = x;
        const double z = (yu + yl) / 2;
        if (std::abs(z) > std::abs(v.camber)) v.camber = z, v.camberX = x;
    }
    return v;
}

}  // namespace catalogue::airfoil
