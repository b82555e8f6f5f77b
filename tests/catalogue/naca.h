#pragma once
// NACA four-digit sections from their standard formulas, written as ".dat" files in either format,
// at any point count and spacing, moved, scaled and turned.

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "aero/error.h"
#include "catalogue/airfoil_coordinates.h"

namespace testing_airfoil {

enum class Spacing { Cosine, Quadratic, HalfCosine };

struct Xy {
    double x, y;
};

struct Naca {
    double m, p, t;  // camber, its position, thickness: "2412" gives 0.02, 0.4, 0.12
    double bluntTe = 0;  // thickness added in proportion to x: the trailing edge that much thicker
    explicit Naca(int digits)
        : m((digits / 1000) / 100.0), p(((digits / 100) % 10) / 10.0), t((digits % 100) / 100.0) {}

    // The upper and lower points at chord station x of the formulas' own frame.
    std::pair<Xy, Xy> at(double x) const {
        const double yt = 5 * t *
                              (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                               0.1015 * x * x * x * x) +
                          bluntTe / 2 * x;
        double yc = 0, slope = 0;
        if (m > 0 && x < p) {
            yc = m / (p * p) * (2 * p * x - x * x);
            slope = 2 * m / (p * p) * (p - x);
        } else if (m > 0) {
            yc = m / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
            slope = 2 * m / ((1 - p) * (1 - p)) * (p - x);
        }
        const double th = std::atan(slope);
        return {{x - yt * std::sin(th), yc + yt * std::cos(th)},
                {x + yt * std::sin(th), yc - yt * std::cos(th)}};
    }

    // The angle, in degrees, by which the chord to the point farthest from the trailing edge (the
    // leading edge as the importer defines it) turns the nose up from the formulas' chord, found by a
    // dense search of the true outline.
    double chordTurnDeg() const {
        double best = 0;
        Xy far{0, 0};
        for (int i = 0; i <= 200000; ++i) {
            const double x = 0.05 * (i / 200000.0) * (i / 200000.0);
            const auto [u, l] = at(x);
            for (const Xy q : {u, l}) {
                const double d = (q.x - 1) * (q.x - 1) + q.y * q.y;
                if (d > best) best = d, far = q;
            }
        }
        return std::atan2(far.y, 1 - far.x) * 180 / std::numbers::pi;
    }
};

struct Placement {
    double scale = 1;
    double turnDeg = 0;
    double dx = 0, dy = 0;
};

inline double station(Spacing spacing, int i, int n) {
    const double s = double(i) / n;
    switch (spacing) {
        case Spacing::Cosine:
            return (1 - std::cos(std::numbers::pi * s)) / 2;
        case Spacing::Quadratic:
            return s * s;
        case Spacing::HalfCosine:
            return 1 - std::cos(std::numbers::pi * s / 2);
    }
    return s;
}

// A ".dat" file of n + 1 stations a surface; Lednicer files give both surfaces from the leading edge.
inline std::string DatFile(const Naca& naca, int n, Spacing spacing, bool lednicer, const Placement& at = {},
                           const char* lineEnd = "\n") {
    std::vector<Xy> upper, lower;
    const double c = std::cos(at.turnDeg * std::numbers::pi / 180),
                 s = std::sin(at.turnDeg * std::numbers::pi / 180);
    for (int i = 0; i <= n; ++i) {
        auto [u, l] = naca.at(station(spacing, i, n));
        for (Xy* q : {&u, &l})
            *q = {at.scale * (c * q->x - s * q->y) + at.dx, at.scale * (s * q->x + c * q->y) + at.dy};
        upper.push_back(u);
        lower.push_back(l);
    }
    std::string file = "NACA section";
    file += lineEnd;
    // Points as every .dat file has them, whatever the locale the test runs in.
    auto fixed = [](double v) {
        char digits[64];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, 9).ptr);
    };
    auto line = [&](Xy q) {
        file += " " + fixed(q.x) + "  " + fixed(q.y);
        file += lineEnd;
    };
    if (lednicer) {
        file += std::to_string(n + 1) + ".  " + std::to_string(n + 1) + ".";
        file += lineEnd;
        file += lineEnd;
        for (const Xy q : upper) line(q);
        file += lineEnd;
        for (const Xy q : lower) line(q);
    } else {
        for (int i = n; i >= 0; --i) line(upper[i]);
        for (int i = 1; i <= n; ++i) line(lower[i]);
    }
    return file;
}

// A file's lines without their line ends, and lines made a file again.
inline std::vector<std::string> LinesOf(const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < file.size();) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos) end = file.size();
        lines.push_back(file.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// What the import says of a file: its refusal, or "(accepted)".
inline std::string Refusal(const std::string& bytes) {
    try {
        catalogue::airfoil::ImportAirfoil(bytes);
    } catch (const aero::Error& e) {
        return e.what();
    }
    return "(accepted)";
}

}  // namespace testing_airfoil
