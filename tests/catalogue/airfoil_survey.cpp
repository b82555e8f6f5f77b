// How the airfoil import fares on a folder of ".dat" files, such as a copy of a public database:
//
//   airfoil_survey FOLDER [--list]
//
// prints how many files are accepted, each kind of refusal with its files, how often each remark is
// made, and every file whose copy listed the other way round (lower surface first) gives other values.
// --list adds one line a file. The files are read as the window and tarvik-report read them, the name
// taken from the file's when the file gives none.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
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
    std::vector<std::string> unequal;
    int accepted = 0;
    for (const fs::path& path : files) {
        const std::string shown = fs::relative(path, argv[1]).string();
        try {
            const std::string bytes = model::ReadFileBytes(path, MaxFileBytes + 1);
            const Imported imported = ImportAirfoil(bytes, path.string());
            ++accepted;
            for (const std::string& remark : imported.remarks) ++remarks[kindOf(remark)];
            const Imported reversed = ImportAirfoil(reversedCopy(ReadCoordinates(bytes)));
            if (reversed.values.alpha0Deg != imported.values.alpha0Deg || reversed.values.cm0 != imported.values.cm0)
                unequal.push_back(shown);
            if (list) {
                std::printf("accepted  %-60s %-40s alpha0 %7.2f  cm0 %7.3f  t %5.1f %%  %s\n", shown.c_str(),
                            imported.name.c_str(), imported.values.alpha0Deg, imported.values.cm0,
                            imported.values.thickness * 100, imported.format == Format::Selig ? "Selig" : "Lednicer");
                for (const std::string& remark : imported.remarks) std::printf("          %s\n", remark.c_str());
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
    std::printf("reversed copies with other alpha0 or cm0: %zu\n", unequal.size());
    for (const std::string& file : unequal) std::printf("    %s\n", file.c_str());
    return 0;
}
