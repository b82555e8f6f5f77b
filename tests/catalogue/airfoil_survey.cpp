// How the airfoil import fares on a folder of ".dat" files, such as a copy of a public database:
//
//   airfoil_survey FOLDER [--list]
//
// prints how many files are accepted, each kind of refusal with its files, how often each remark is
// made, every file whose copies listed the other way round (Selig lower surface first, Lednicer in both
// orders of its blocks) give other values, and every file with a line of two numbers that was not read
// as a point. --list adds one line a file. The files are read as the window and tarvik-report read
// them, the name taken from the file's when the file gives none.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "aero/error.h"
#include "catalogue/airfoil_coordinates.h"
#include "model/text_file.h"

namespace {

namespace fs = std::filesystem;
using namespace catalogue::airfoil;

// A message with its line numbers, counts and quoted texts taken out: the kind of message it is.
std::string kindOf(const std::string& message) {
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (!quoted && message.compare(i, 2, "«") == 0) {
            out += "«…";
            quoted = true;
            ++i;
            continue;
        }
        if (message.compare(i, 2, "»") == 0) quoted = false;
        const char ch = message[i];
        if (quoted) continue;
        if ((ch >= '0' && ch <= '9') || ch == '.') {
            if (out.empty() || out.back() != '#') out += '#';
            continue;
        }
        out += ch;
    }
    return out;
}

std::string exact(double v) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// The file's points listed the other way round, as a Selig file: the same outline.
std::string reversedCopy(const Coordinates& c) {
    std::string out = (c.name.empty() ? std::string("reversed") : c.name) + "\n";
    for (auto p = c.loop.rbegin(); p != c.loop.rend(); ++p) out += exact(p->x) + " " + exact(p->y) + "\n";
    return out;
}

// The same points as a Lednicer file, split at the point farthest from the loop's ends: each block from
// that point, the first block's points first or, swapped, the second's.
std::string lednicerCopy(const Coordinates& c, bool swapped) {
    const Point& a = c.loop.front();
    const Point& b = c.loop.back();
    const double tx = (a.x + b.x) / 2, ty = (a.y + b.y) / 2;
    std::size_t k = 0;
    for (std::size_t i = 1; i < c.loop.size(); ++i)
        if (std::hypot(c.loop[i].x - tx, c.loop[i].y - ty) > std::hypot(c.loop[k].x - tx, c.loop[k].y - ty))
            k = i;
    const std::vector<Point> first(c.loop.rend() - static_cast<std::ptrdiff_t>(k) - 1, c.loop.rend());
    const std::vector<Point> second(c.loop.begin() + static_cast<std::ptrdiff_t>(k), c.loop.end());
    const auto& one = swapped ? second : first;
    const auto& two = swapped ? first : second;
    std::string out = (c.name.empty() ? std::string("lednicer") : c.name) + "\n" +
                      std::to_string(one.size()) + ". " + std::to_string(two.size()) + ".\n";
    for (const auto* block : {&one, &two}) {
        out += "\n";
        for (const Point& p : *block) out += exact(p.x) + " " + exact(p.y) + "\n";
    }
    return out;
}

// Lines of the file that hold two numbers and nothing else: as many points as a Selig file gives, one
// or two more in a Lednicer file (its counts, and the leading edge both blocks start from).
int pairLines(std::string_view bytes) {
    int count = 0;
    for (const std::string& line : model::SplitLines(bytes)) {
        std::istringstream in(line);
        std::string token;
        int numbers = 0, words = 0;
        while (in >> token) {
            char* end = nullptr;
            std::strtod(token.c_str(), &end);
            (*end == '\0' ? numbers : words) += 1;
        }
        if (numbers == 2 && words == 0) ++count;
    }
    return count;
}

bool isDat(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return ext == ".dat";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: airfoil_survey FOLDER [--list]\n";
        return 2;
    }
    const bool list = argc > 2 && std::string(argv[2]) == "--list";
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(argv[1]))
        if (entry.is_regular_file() && isDat(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    std::map<std::string, std::vector<std::string>> refusals;
    std::map<std::string, int> remarks;
    std::vector<std::string> unequal, unread;
    int accepted = 0;
    for (const fs::path& path : files) {
        const std::string shown = fs::relative(path, argv[1]).string();
        try {
            const std::string bytes = model::ReadFileBytes(path, MaxFileBytes + 1);
            const Imported imported = ImportAirfoil(bytes, path.string());
            ++accepted;
            for (const std::string& remark : imported.remarks) ++remarks[kindOf(remark)];
            const Coordinates read = ReadCoordinates(bytes);
            const std::pair<std::string, Format> copies[] = {{reversedCopy(read), Format::Selig},
                                                             {lednicerCopy(read, false), Format::Lednicer},
                                                             {lednicerCopy(read, true), Format::Lednicer}};
            for (const auto& [copy, format] : copies) {
                bool same = false;
                try {
                    const Imported other = ImportAirfoil(copy);
                    // A copy read in another layout than written would prove nothing.
                    same = other.format == format && other.values.alpha0Deg == imported.values.alpha0Deg &&
                           other.values.cm0 == imported.values.cm0;
                } catch (const aero::Error&) {
                }
                if (!same) {
                    unequal.push_back(shown);
                    break;
                }
            }
            const auto points = static_cast<int>(read.loop.size());
            const int pairs = pairLines(bytes);
            if (pairs > points + (read.format == Format::Lednicer ? 2 : 0))
                unread.push_back(shown + ": " + std::to_string(pairs) + " lines of two numbers, " +
                                 std::to_string(points) + " points");
            if (list) {
                // Rounded first, so that a symmetric section's -1e-17 shows as 0.
                std::printf("accepted  %-60s %-40s alpha0 %7.2f  cm0 %7.3f  t %5.1f %%  %s\n", shown.c_str(),
                            imported.name.c_str(), std::round(imported.values.alpha0Deg * 100) / 100 + 0.0,
                            std::round(imported.values.cm0 * 1000) / 1000 + 0.0,
                            imported.values.thickness * 100,
                            imported.format == Format::Selig ? "Selig" : "Lednicer");
                for (const std::string& remark : imported.remarks)
                    std::printf("          %s\n", remark.c_str());
            }
        } catch (const aero::Error& e) {
            refusals[kindOf(e.what())].push_back(shown + ": " + e.what());
            if (list) std::printf("refused   %-60s %s\n", shown.c_str(), e.what());
        }
    }
    const auto total = static_cast<int>(files.size());
    std::printf("\n%d files, %d accepted (%.1f %%), %d refused\n", total, accepted,
                total ? 100.0 * accepted / total : 0.0, total - accepted);
    for (const auto& [kind, which] : refusals) {
        std::printf("refused, %zu: %s\n", which.size(), kind.c_str());
        for (const std::string& file : which) std::printf("    %s\n", file.c_str());
    }
    for (const auto& [kind, count] : remarks) std::printf("remark, %d: %s\n", count, kind.c_str());
    std::printf("copies reversed or as Lednicer with other alpha0 or cm0: %zu\n", unequal.size());
    for (const std::string& file : unequal) std::printf("    %s\n", file.c_str());
    std::printf("files with lines of two numbers not read as points: %zu\n", unread.size());
    for (const std::string& file : unread) std::printf("    %s\n", file.c_str());
    return 0;
}
