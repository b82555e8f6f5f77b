#pragma once
// A monotone piecewise cubic through points of increasing abscissa (Fritsch-Carlson, with the
// slopes of Fritsch-Butland and shape-preserving ends): it never overshoots between two points, so a
// sparse nose or a flat run of a surface gets no wiggle that the camber line would inherit. Beyond the
// ends it goes on straight with the end slope.

#include <cstddef>
#include <vector>

#include "catalogue/airfoil_coordinates.h"

namespace catalogue::airfoil {

class MonotoneCubic {
public:
    // x strictly increasing, at least two points.
    MonotoneCubic(std::vector<double> x, std::vector<double> y);

    double value(double x) const;
    double slope(double x) const;
    double front() const { return x_.front(); }
    double back() const { return x_.back(); }

private:
    std::size_t interval(double x) const;

    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<double> d_;  // the slope at each point
};

// The cubic of y against x along one surface.
MonotoneCubic SurfaceCubic(const std::vector<Point>& surface);

}  // namespace catalogue::airfoil
