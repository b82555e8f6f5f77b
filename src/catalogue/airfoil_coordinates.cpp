#include "catalogue/airfoil_coordinates.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "aero/error.h"
#include "catalogue/airfoil_entry.h"
#include "catalogue/airfoil_messages.h"
#include "catalogue/monotone_cubic.h"
#include "model/chars.h"
#include "model/text_file.h"

namespace catalogue::airfoil {

std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    // A quoted text's control characters written out: a NUL would cut the message short.
    std::vector<std::string> shown;
    for (const std::string& argument : arguments) shown.push_back(aero::visible(argument));
    return words::Fill(pattern, shown);
}

namespace {

// Named by its wording, so that a front end shows it in its own language.
[[noreturn]] void refuse(words::Id id, const std::vector<std::string>& arguments) {
    throw aero::Error(id, arguments);
}

std::string lineText(int line) { return std::to_string(line); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A text as the error message can show it: valid UTF-8 stays, anything else is read as Windows-1252.
bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const int extra = lead < 0x80         ? 0
                          : (lead >> 5) == 6  ? 1
                          : (lead >> 4) == 14 ? 2
                          : (lead >> 3) == 30 ? 3
                                              : -1;
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            c = (c << 6) | (b & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < Smallest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
        i += extra + 1;
    }
    return true;
}

// At most 40 characters of a token, whole characters only.
std::string shown(std::string_view text) {
    return aero::abridged(isUtf8(text) ? std::string(text) : model::DecodeCp1252(text), 40);
}

// The token's value: nothing when it is not a number at all, infinity when it is too large for one.
std::optional<double> parsed(std::string_view token) {
    // from_chars takes no "+", which some programs write.
    const bool plus = token.starts_with('+');
    const std::string_view digits = plus ? token.substr(1) : token;
    if (digits.empty() || (plus && digits.front() == '-')) return std::nullopt;
    double value = 0;
    const auto [end, ec] = model::ParseDouble(digits.data(), digits.data() + digits.size(), value);
    if (end != digits.data() + digits.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small a number is zero; too large a one has no finite value.
        const auto e = digits.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-') return 0.0;
        return std::numeric_limits<double>::infinity();
    }
    return value;
}

double number(std::string_view token, int line) {
    const std::optional<double> value = parsed(token);
    if (!value) refuse(msg::NotANumber, {lineText(line), shown(token)});
    if (!std::isfinite(*value)) refuse(msg::NotFinite, {lineText(line), shown(token)});
    return *value;
}

Point pointOf(const std::vector<std::string_view>& t, int line) {
    if (t.size() != 2) {
        // A number that is no number is the likelier fault; say so first.
        for (const auto token : t) number(token, line);
        refuse(msg::NotAPair, {lineText(line)});
    }
    return {number(t[0], line), number(t[1], line), line};
}

// Two numbers, finite or not: a point, or a point to refuse as such.
bool isPair(const std::vector<std::string_view>& t) { return t.size() == 2 && parsed(t[0]) && parsed(t[1]); }

bool allNumbers(const std::vector<std::string_view>& t) {
    return std::all_of(t.begin(), t.end(), [](std::string_view token) {
        const auto value = parsed(token);
        return value && std::isfinite(*value);
    });
}

// A Selig loop read so far is complete when, past the point farthest from its first one, it has come
// back most of the way to the trailing edge: a note in the middle of the lower surface is no end.
bool completeLoop(const std::vector<Point>& loop) {
    if (loop.size() < 2 * MinSurfacePoints - 1) return false;
    const Point& te = loop.front();
    std::size_t k = 0;
    double farthest = 0;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const double d = (loop[i].x - te.x) * (loop[i].x - te.x) + (loop[i].y - te.y) * (loop[i].y - te.y);
        if (d > farthest) farthest = d, k = i;
    }
    if (k + 1 >= loop.size() || !(farthest > 0)) return false;
    const Point& le = loop[k];
    const Point& last = loop.back();
    const double along = ((last.x - le.x) * (te.x - le.x) + (last.y - le.y) * (te.y - le.y)) / farthest;
    return along > 0.9;
}

bool isWhole(double v) { return v == std::floor(v); }

enum class Side { Upper, Lower };

[[noreturn]] void tooFew(int line, Side side, long long count) {
    const bool upper = side == Side::Upper;
    refuse(count < 2 ? (upper ? msg::UpperTooFewPoint : msg::LowerTooFewPoint)
                     : (upper ? msg::UpperTooFewPoints : msg::LowerTooFewPoints),
           {lineText(line), std::to_string(count)});
}

// Two surfaces from the leading edge as one loop from the upper surface's trailing edge, their shared
// first point once.
std::vector<Point> lednicerLoop(const std::vector<Point>& upper, const std::vector<Point>& lower) {
    std::vector<Point> loop(upper.rbegin(), upper.rend());
    const bool shared = upper.front().x == lower.front().x && upper.front().y == lower.front().y;
    loop.insert(loop.end(), lower.begin() + (shared ? 1 : 0), lower.end());
    return loop;
}

// The points read so far as two blocks split at `second` that both start at the leading edge, the
// second come back most of the way to the trailing edge: each surface from the leading edge, whole.
bool completeBlocks(const std::vector<Point>& points, std::size_t second) {
    if (second < MinSurfacePoints || points.size() - second < MinSurfacePoints) return false;
    const Point& le = points.front();
    const Point& te = points[second - 1];
    const double dx = te.x - le.x, dy = te.y - le.y;
    const double length2 = dx * dx + dy * dy;
    if (!(length2 > 0)) return false;
    auto along = [&](const Point& p) { return ((p.x - le.x) * dx + (p.y - le.y) * dy) / length2; };
    const Point& otherLe = points[second];
    const double apart = std::hypot(otherLe.x - le.x, otherLe.y - le.y) / std::sqrt(length2);
    return apart < 0.01 && along(points.back()) > 0.9;
}

}  // namespace

Coordinates ReadCoordinates(std::string_view bytes) {
    if (bytes.size() > MaxFileBytes) refuse(msg::TooLarge, {});
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const std::vector<std::string> lines = model::SplitLines(bytes);
    if (lines.empty()) refuse(msg::NoName, {});

    Coordinates c;
    // Some files start with their first point, with no name line at all.
    const bool named = !isPair(tokens(lines[0]));
    if (named) {
        std::string_view name = lines[0];
        while (!name.empty() && isBlank(name.front())) name.remove_prefix(1);
        while (!name.empty() && isBlank(name.back())) name.remove_suffix(1);
        c.name = isUtf8(name) ? std::string(name) : model::DecodeCp1252(name);
    }

    // The data lines with their numbers, blank lines left out but remembered.
    struct Data {
        std::vector<std::string_view> tokens;
        int line;
        bool afterBlank;
    };
    std::vector<Data> data;
    bool blank = false;
    for (std::size_t i = named ? 1 : 0; i < lines.size(); ++i) {
        auto t = tokens(lines[i]);
        if (t.empty()) {
            blank = true;
            continue;
        }
        data.push_back({std::move(t), static_cast<int>(i + 1), blank});
        blank = false;
    }

    // A second title, a generator's parameters ("M=2.0% P=40.0% T=12.0%", "121 Data Points") before
    // the first point: lines with a word that are not a point with a typing error ("0.1 0.O1"). A file
    // of nothing else keeps them, to be refused by the first.
    auto isHeader = [](const std::vector<std::string_view>& t) {
        return !allNumbers(t) && !(t.size() == 2 && parsed(t[0]));
    };
    std::size_t header = 0;
    while (header < data.size() && isHeader(data[header].tokens)) ++header;
    if (header > 0 && header < data.size()) {
        c.headerLines = static_cast<int>(header);
        c.firstHeaderLine = data.front().line;
        data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(header));
    }

    // The lines from data[from] on are a note after the outline.
    auto ignoreFrom = [&](std::size_t from) {
        c.ignoredLines = static_cast<int>(data.size() - from);
        c.firstIgnoredLine = data[from].line;
    };

    // ISES: the domain of its solver on the second line, four numbers that are no point.
    std::size_t first = 0;
    if (!data.empty() && data[0].tokens.size() == 4 && allNumbers(data[0].tokens)) first = 1;

    // A Lednicer file's second line holds two point counts, whole numbers no Selig point has both of.
    if (first == 0 && !data.empty() && data[0].tokens.size() == 2) {
        const Point counts = pointOf(data[0].tokens, data[0].line);
        // No file under the size limit holds more points (each line takes at least four bytes): a
        // larger number is a coordinate, such as 1e300, and the line a point.
        constexpr double MostPoints = MaxFileBytes / 4;
        if (counts.x >= 2 && counts.y >= 2 && isWhole(counts.x) && isWhole(counts.y) &&
            counts.x + counts.y <= MostPoints) {
            c.format = Format::Lednicer;
            const int countsLine = data[0].line;
            for (const auto& [count, side] : {std::pair{counts.x, Side::Upper}, std::pair{counts.y, Side::Lower}})
                if (count < MinSurfacePoints) tooFew(countsLine, side, static_cast<long long>(count));
            const auto upperText = std::to_string(static_cast<long long>(std::min(counts.x, 1e15)));
            const auto lowerText = std::to_string(static_cast<long long>(std::min(counts.y, 1e15)));
            // The points given: the lines up to the first that is no point.
            std::size_t given = 0;
            while (1 + given < data.size() && isPair(data[1 + given].tokens)) ++given;
            if (counts.x + counts.y > static_cast<double>(given)) {
                // A line that is no point among the announced ones is named as such.
                if (1 + given < data.size() && counts.x + counts.y < static_cast<double>(data.size() - 1))
                    pointOf(data[1 + given].tokens, data[1 + given].line);
                refuse(msg::MissingPoints, {lineText(countsLine), upperText, lowerText, std::to_string(given)});
            }
            const auto nu = static_cast<std::size_t>(counts.x);
            const auto nl = static_cast<std::size_t>(counts.y);
            if (given > nu + nl) refuse(msg::ExtraPoint, {lineText(data[1 + nu + nl].line), upperText, lowerText});
            if (1 + given < data.size()) ignoreFrom(1 + given);
            std::vector<Point> upper, lower;
            for (std::size_t i = 0; i < nu; ++i)
                upper.push_back(pointOf(data[1 + i].tokens, data[1 + i].line));
            for (std::size_t i = 0; i < nl; ++i)
                lower.push_back(pointOf(data[1 + nu + i].tokens, data[1 + nu + i].line));
            c.loop = lednicerLoop(upper, lower);
            return c;
        }
    }
    // Where a blank line starts the second of exactly two blocks of points, the loop's index of its
    // first point.
    std::size_t second = 0;
    int blocks = 1;
    for (std::size_t i = first; i < data.size(); ++i) {
        if (!isPair(data[i].tokens) && (completeLoop(c.loop) || completeBlocks(c.loop, blocks == 2 ? second : 0))) {
            ignoreFrom(i);
            break;
        }
        if (data[i].afterBlank && !c.loop.empty()) ++blocks, second = c.loop.size();
        c.loop.push_back(pointOf(data[i].tokens, data[i].line));
    }
    // Both surfaces from the leading edge, each after a blank line, without the counts: Lednicer's
    // order. Selig's blocks, however split, start at the trailing edge.
    if (blocks == 2 && completeBlocks(c.loop, second)) {
        const std::vector<Point> upper(c.loop.begin(), c.loop.begin() + static_cast<std::ptrdiff_t>(second));
        const std::vector<Point> lower(c.loop.begin() + static_cast<std::ptrdiff_t>(second), c.loop.end());
        c.format = Format::Lednicer;
        c.loop = lednicerLoop(upper, lower);
    }
    return c;
}

namespace {

struct Vec {
    double x, y;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double norm2(Vec a) { return dot(a, a); }
Vec at(const Point& p) { return {p.x, p.y}; }

// The polynomial through points of the outline, by arc length s.
struct Arc {
    std::array<Vec, 5> p;
    std::array<double, 5> s;

    Vec at(double t) const {
        Vec r{0, 0};
        for (std::size_t i = 0; i < p.size(); ++i) {
            double l = 1;
            for (std::size_t j = 0; j < p.size(); ++j)
                if (j != i) l *= (t - s[j]) / (s[i] - s[j]);
            r.x += l * p[i].x;
            r.y += l * p[i].y;
        }
        return r;
    }
};

// Gaps under this fraction of the chord count as no gap: a point this close to the leading edge is it.
constexpr double SamePoint = 1e-7;
// Rounded coordinates make closed trailing edges touch a little past each other; more is a crossing.
constexpr double CrossingTolerance = 1e-4;

void checkCrossing(const std::vector<Point>& surface, const MonotoneCubic& other, bool upper) {
    for (const Point& p : surface) {
        if (p.x <= 0 || p.x < other.front() || p.x > other.back()) continue;
        const double gap = upper ? p.y - other.value(p.x) : other.value(p.x) - p.y;
        if (gap < -CrossingTolerance) refuse(msg::Crossing, {lineText(p.line)});
    }
}

// A point far from all the others (a coordinate typed 1e300, a line of another file) would be taken for
// the leading edge and squash every other point to nothing, and the message would blame one of those.
// Far means a thousand times the median distance of the points from their median point.
void refuseStrayPoint(const std::vector<Point>& loop) {
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> xs, ys;
    for (const Point& p : loop) xs.push_back(p.x), ys.push_back(p.y);
    const double cx = median(xs), cy = median(ys);
    std::vector<double> distance;
    for (const Point& p : loop) distance.push_back(std::max(std::abs(p.x - cx), std::abs(p.y - cy)));
    const double spread = median(distance);
    for (std::size_t i = 0; i < loop.size(); ++i)
        if (spread > 0 && !(distance[i] <= 1000 * spread)) refuse(msg::StrayPoint, {lineText(loop[i].line)});
}

// The point to blame where a surface goes backwards between points i - 1 and i: the one whose removal
// would mend the order; when both would, the one farther from the middle of its neighbours.
const Point& backwardsPoint(const std::vector<Point>& s, std::size_t i) {
    if (i < 2) return s[i];
    const bool withoutPrevious = s[i].x > s[i - 2].x;
    const bool withoutThis = i + 1 == s.size() || s[i + 1].x > s[i - 1].x;
    if (withoutPrevious && !withoutThis) return s[i - 1];
    if (withoutPrevious && withoutThis && i + 1 < s.size() &&
        std::abs(s[i - 1].x - (s[i - 2].x + s[i].x) / 2) > std::abs(s[i].x - (s[i - 1].x + s[i + 1].x) / 2))
        return s[i - 1];
    return s[i];
}

}  // namespace

Surfaces Normalise(const std::vector<Point>& input) {
    std::vector<Point> loop;
    for (const Point& p : input)
        if (loop.empty() || p.x != loop.back().x || p.y != loop.back().y) loop.push_back(p);
    if (loop.size() < 2) tooFew(input.empty() ? 2 : input.back().line, Side::Upper, static_cast<long long>(loop.size()));
    refuseStrayPoint(loop);
    // Upper surface first, the loop goes round anticlockwise: one listed lower surface first (Selig
    // reversed, Lednicer with the surfaces swapped) is the same outline the other way round.
    double area = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Point& a = loop[i];
        const Point& b = loop[(i + 1) % loop.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(loop.begin(), loop.end());

    // Scaled by a power of two, exactly, so that no distance overflows whatever the file's unit.
    double largest = 0;
    for (const Point& p : loop) largest = std::max({largest, std::abs(p.x), std::abs(p.y)});
    int exponent = 0;
    std::frexp(largest, &exponent);
    for (Point& p : loop) p.x = std::ldexp(p.x, -exponent), p.y = std::ldexp(p.y, -exponent);

    const Vec te{(loop.front().x + loop.back().x) / 2, (loop.front().y + loop.back().y) / 2};
    std::size_t k = 0;
    for (std::size_t i = 1; i < loop.size(); ++i)
        if (norm2(at(loop[i]) - te) > norm2(at(loop[k]) - te)) k = i;
    const int leLine = loop[k].line;
    if (k + 1 < MinSurfacePoints) tooFew(leLine, Side::Upper, static_cast<long long>(k + 1));
    if (loop.size() - k < MinSurfacePoints) tooFew(leLine, Side::Lower, static_cast<long long>(loop.size() - k));
    if (norm2(at(loop[k]) - te) == 0) refuse(msg::NoChord, {lineText(leLine)});

    // The leading edge between the points: the farthest point of the quartic through the farthest
    // point and two neighbours on each side, so that where the points happen to fall moves the chord
    // little (a hundredth of a degree where the point itself would move it by a tenth).
    Arc nose;
    for (std::size_t i = 0; i < 5; ++i) nose.p[i] = at(loop[k - 2 + i]);
    nose.s[2] = 0;
    for (std::size_t i = 2; i-- > 0;) nose.s[i] = nose.s[i + 1] - std::sqrt(norm2(nose.p[i + 1] - nose.p[i]));
    for (std::size_t i = 3; i < 5; ++i)
        nose.s[i] = nose.s[i - 1] + std::sqrt(norm2(nose.p[i] - nose.p[i - 1]));
    const double s0 = nose.s[1], s2 = nose.s[3];
    auto distance2 = [&](double s) { return norm2(nose.at(s) - te); };
    double lo = s0, hi = s2;
    {
        double best = 0, bestD = distance2(0);
        for (int i = 0; i <= 64; ++i) {
            const double s = s0 + (s2 - s0) * i / 64;
            if (const double d = distance2(s); d > bestD) best = s, bestD = d;
        }
        const double step = (s2 - s0) / 64;
        lo = std::max(s0, best - step), hi = std::min(s2, best + step);
    }
    for (int i = 0; i < 100 && hi - lo > 0; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (distance2(m1) < distance2(m2))
            lo = m1;
        else
            hi = m2;
    }
    double sLe = (lo + hi) / 2;
    Vec le = nose.at(sLe);
    // Points all but on top of each other make no curve to trust: the farthest point stays.
    const Vec far = nose.p[2];
    const double farChord = std::sqrt(norm2(te - far));
    for (std::size_t i = 0; i + 1 < 5; ++i)
        if (nose.s[i + 1] - nose.s[i] < SamePoint * farChord) sLe = 0, le = far;
    if (!std::isfinite(le.x) || !std::isfinite(le.y)) sLe = 0, le = far;
    const double chord = std::sqrt(norm2(te - le));

    std::vector<Point> upper(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    std::vector<Point> lower(loop.begin() + static_cast<std::ptrdiff_t>(k), loop.end());
    if (std::sqrt(norm2(le - nose.p[2])) < SamePoint * chord) {
        le = nose.p[2];
    } else if (sLe < 0) {
        upper.back() = {le.x, le.y, leLine};
        lower.insert(lower.begin(), {le.x, le.y, leLine});
    } else {
        upper.push_back({le.x, le.y, leLine});
        lower.front() = {le.x, le.y, leLine};
    }
    // A point this close to the new leading edge on either side would only make a vanishing interval.
    auto dropNearLe = [&](std::vector<Point>& s, bool atBack) {
        const std::size_t neighbour = atBack ? s.size() - 2 : 1;
        if (s.size() > 2 && std::sqrt(norm2(at(s[neighbour]) - le)) < SamePoint * chord)
            s.erase(s.begin() + static_cast<std::ptrdiff_t>(neighbour));
    };
    dropNearLe(upper, true);
    dropNearLe(lower, false);
    std::reverse(upper.begin(), upper.end());

    const double lengthNow = std::sqrt(norm2(te - le));
    if (!(lengthNow > 0)) refuse(msg::NoChord, {lineText(leLine)});
    const Vec u{(te.x - le.x) / lengthNow, (te.y - le.y) / lengthNow};
    const Vec v{-u.y, u.x};
    for (auto* s : {&upper, &lower}) {
        for (Point& p : *s) {
            const Vec d = at(p) - le;
            p.x = dot(d, u) / lengthNow;
            p.y = dot(d, v) / lengthNow;
        }
        s->front().x = s->front().y = 0;
        for (std::size_t i = 1; i < s->size(); ++i)
            if (!((*s)[i].x > (*s)[i - 1].x)) refuse(msg::Backwards, {lineText(backwardsPoint(*s, i).line)});
    }
    checkCrossing(upper, SurfaceCubic(lower), true);
    checkCrossing(lower, SurfaceCubic(upper), false);
    Surfaces out{std::move(upper), std::move(lower)};
    out.upperPoints = k + 1;
    out.lowerPoints = loop.size() - k;
    out.chordAngleDeg = std::atan2(le.y - te.y, te.x - le.x) * 180 / std::numbers::pi;
    const Vec ends = at(loop.front()) - at(loop.back());
    out.trailingEdgeGap = std::abs(dot(ends, v)) / lengthNow;
    out.trailingEdgeStagger = dot(ends, u) / lengthNow;
    return out;
}

std::string NameFromPath(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    const std::size_t dot = path.rfind('.');
    if (dot != std::string_view::npos && dot > 0) path = path.substr(0, dot);
    return std::string(path);
}

Imported ImportAirfoil(std::string_view bytes, std::string_view path) {
    Coordinates c = ReadCoordinates(bytes);
    const Surfaces surfaces = Normalise(c.loop);
    const bool nameless = c.name.empty() && !NameFromPath(path).empty();
    if (nameless) c.name = NameFromPath(path);
    Imported imported{std::move(c.name), c.format, Analyse(surfaces), c.ignoredLines, {}, {}};
    auto remark = [&](words::Id id, const std::vector<std::string>& arguments) {
        imported.remarks.push_back(Fill(words::French(id), arguments));
        imported.remarkMessages.push_back({id, arguments});
    };
    if (nameless) remark(msg::NameFromFile, {imported.name});
    if (c.headerLines == 1) remark(msg::HeaderLine, {lineText(c.firstHeaderLine)});
    if (c.headerLines > 1) remark(msg::HeaderLines, {std::to_string(c.headerLines), lineText(c.firstHeaderLine)});
    if (c.ignoredLines == 1) remark(msg::IgnoredLine, {lineText(c.firstIgnoredLine)});
    if (c.ignoredLines > 1)
        remark(msg::IgnoredLines, {std::to_string(c.ignoredLines), lineText(c.firstIgnoredLine)});
    for (const auto& [count, id] :
         {std::pair{surfaces.upperPoints, msg::UpperFewPoints}, std::pair{surfaces.lowerPoints, msg::LowerFewPoints}})
        if (count < FewSurfacePoints) remark(id, {std::to_string(count)});
    const Values& v = imported.values;
    if (v.trailingEdgeGap > WideTrailingEdge)
        remark(msg::ThickTrailingEdge, {RoundedText(v.trailingEdgeGap * 100, 1)});
    if (std::abs(v.trailingEdgeStagger) > StaggeredEnds)
        remark(v.trailingEdgeStagger > 0 ? msg::LowerShort : msg::UpperShort,
               {RoundedText(std::abs(v.trailingEdgeStagger) * 100, 1)});
    if (v.thickness > ThickSection) remark(msg::ThickSectionNote, {RoundedText(v.thickness * 100, 1)});
    return imported;
}

std::string ProposedName(std::string_view name) {
    std::string out(name);
    for (char& ch : out) {
        if (ch == ';') ch = ',';
        if (ch == '\t') ch = ' ';
    }
    return out;
}

words::Message ChordMessage(const Values& values) {
    return {msg::Chord, {RoundedText(values.chordAngleDeg, 2), RoundedText(values.alpha0AxisDeg, 2)}};
}

std::string ChordNote(const Values& values) { return ChordMessage(values).text(words::Language::French); }

}  // namespace catalogue::airfoil
