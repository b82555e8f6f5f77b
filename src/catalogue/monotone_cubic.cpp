/*
 * Computes a slope at each point from the secants of the neighbouring intervals, once in the
 * constructor, then evaluates cubic Hermite pieces from points and slopes. value and slope find
 * the piece through interval and share the same straight lines beyond the ends, so one is the
 * derivative of the other.
 */
#include "catalogue/monotone_cubic.h"

#include <algorithm>
#include <cmath>

namespace catalogue::airfoil {

namespace {

// The end slope of the three-point formula, kept from overshooting.
double endSlope(double h0, double h1, double del0, double del1) {
    double d = ((2 * h0 + h1) * del0 - h0 * del1) / (h0 + h1);
    if (std::signbit(d) != std::signbit(del0) || d == 0) return 0;
    // With unit steps, del0 = 1 and del1 = -5, the formula gives 4, which is cut here to 3.
    if (std::signbit(del0) != std::signbit(del1) && std::abs(d) > std::abs(3 * del0)) d = 3 * del0;
    return d;
}

}  // namespace

// d_ is sized from the member x_, already filled, because x_ is declared before it. With fewer
// than two points n - 1 would wrap or leave no secant.
MonotoneCubic::MonotoneCubic(std::vector<double> x, std::vector<double> y)
    : x_(std::move(x)), y_(std::move(y)), d_(x_.size(), 0.0) {
    const std::size_t n = x_.size();
    std::vector<double> h(n - 1), del(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        h[i] = x_[i + 1] - x_[i];
        del[i] = (y_[i + 1] - y_[i]) / h[i];
    }
    if (n == 2) {
        d_[0] = d_[1] = del[0];
        return;
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // At a local extremum or beside a flat run the slope stays 0, which also keeps zero
        // secants out of the divisions below.
        if (del[i - 1] == 0 || del[i] == 0 || std::signbit(del[i - 1]) != std::signbit(del[i])) continue;
        const double w1 = 2 * h[i] + h[i - 1];
        const double w2 = h[i] + 2 * h[i - 1];
        // A weighted harmonic mean leans towards the flatter secant: unit steps with secants 1 and
        // 3 give 6 / (3 + 1) = 1.5, not 2.
        d_[i] = (w1 + w2) / (w1 / del[i - 1] + w2 / del[i]);
    }
    d_[0] = endSlope(h[0], h[1], del[0], del[1]);
    // The same formula seen from the far end, so the last interval comes first.
    d_[n - 1] = endSlope(h[n - 2], h[n - 3], del[n - 2], del[n - 3]);
}

std::size_t MonotoneCubic::interval(double x) const {
    const auto it = std::upper_bound(x_.begin(), x_.end(), x);
    const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - x_.begin(), 1)) - 1;
    // Keeps i + 1 a valid index: for x equal to the last point the search alone would give that
    // point, which starts no interval.
    return std::min(i, x_.size() - 2);
}

double MonotoneCubic::value(double x) const {
    if (x <= x_.front()) return y_.front() + d_.front() * (x - x_.front());
    if (x >= x_.back()) return y_.back() + d_.back() * (x - x_.back());
    const std::size_t i = interval(x);
    const double h = x_[i + 1] - x_[i];
    const double t = (x - x_[i]) / h;
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * y_[i] + (t3 - 2 * t2 + t) * h * d_[i] + (-2 * t3 + 3 * t2) * y_[i + 1] +
           (t3 - t2) * h * d_[i + 1];
}

double MonotoneCubic::slope(double x) const {
    if (x <= x_.front()) return d_.front();
    if (x >= x_.back()) return d_.back();
    const std::size_t i = interval(x);
    const double h = x_[i + 1] - x_[i];
    const double t = (x - x_[i]) / h;
    const double t2 = t * t;
    return (6 * t2 - 6 * t) / h * (y_[i] - y_[i + 1]) + (3 * t2 - 4 * t + 1) * d_[i] +
           (3 * t2 - 2 * t) * d_[i + 1];
}

MonotoneCubic SurfaceCubic(const std::vector<Point>& surface) {
    std::vector<double> x, y;
    for (const Point& p : surface) x.push_back(p.x), y.push_back(p.y);
    return {std::move(x), std::move(y)};
}

}  // namespace catalogue::airfoil
