// The template's PDF read back as a printer reads it: pages, paper size, and lengths in PDF points
// after the page's own transformation, so that a wrong scale anywhere shows as a wrong length.

#include "print/template_pdf.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QGuiApplication>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../support/panel_tables.h"
#include "../support/temp_dir.h"
#include "../support/write_failure.h"
#include "aero/error.h"
#include "cli/template_data.h"

namespace {

using testing_support::tableOf;
namespace fs = std::filesystem;

constexpr double PointsPerMm = 72 / 25.4;

// The documented example glider, CG 93.38 mm and neutral point 106.9 mm behind the root.
view::Template exampleTemplate() {
    calc::Results results;
    results.CgMm = 93.38;
    results.NeutralPointMm = 106.9;
    return view::MakeTemplate(tableOf({{600, 220, 200, 10}, {400, 200, 140, 40}}),
                              tableOf({{300, 120, 90, 20}}), results, "900", "Alizé", "15/12/2026");
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string inflated(std::string_view deflated) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    z.avail_in = static_cast<uInt>(deflated.size());
    std::string out;
    std::array<char, 65536> buffer;
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer.data());
        z.avail_out = buffer.size();
        status = inflate(&z, Z_NO_FLUSH);
        out.append(buffer.data(), buffer.size() - z.avail_out);
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? out : std::string();
}

// A stroked path of a page, in points on the paper: x from the left, y from the bottom.
struct Stroked {
    std::vector<std::array<double, 2>> points;
    std::string colour;  // the operands of SCN
};

// One page's content stream: the page's scale matrix, then its stroked paths. Only what the writer
// uses is read: the cm matrix (applied to every point), SCN, m, l and S; clipping paths are dropped.
struct Page {
    std::array<double, 6> matrix{1, 0, 0, 1, 0, 0};
    std::vector<Stroked> strokes;
};

// A PDF number, whatever the locale the test runs in (std::stod would read "0.5" as 0 in a French one).
double pdfNumber(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) ADD_FAILURE() << "not a number: " << text;
    return value;
}

Page parseContent(const std::string& content) {
    Page page;
    std::vector<std::string> operands;
    std::vector<std::array<double, 2>> path;
    std::string colour;
    const auto number = [&](std::size_t i) { return pdfNumber(operands[operands.size() - i]); };
    const auto onPaper = [&](double x, double y) {
        const auto& m = page.matrix;
        return std::array<double, 2>{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
    };
    std::istringstream in(content);
    for (std::string token; in >> token;) {
        if (token.find_first_not_of("-.0123456789") == std::string::npos) {
            operands.push_back(token);
            continue;
        }
        if (token == "cm" && operands.size() >= 6) {
            for (int i = 0; i < 6; ++i) page.matrix[i] = number(6 - i);
        } else if (token == "SCN") {
            colour.clear();
            for (const auto& o : operands) colour += o + " ";
        } else if (token == "m" && operands.size() >= 2) {
            path = {onPaper(number(2), number(1))};
        } else if (token == "l" && operands.size() >= 2) {
            path.push_back(onPaper(number(2), number(1)));
        } else if (token == "S") {
            page.strokes.push_back({path, colour});
            path.clear();
        } else if (token == "n") {
            path.clear();
        }
        operands.clear();
    }
    return page;
}

struct Pdf {
    std::string bytes;
    std::vector<Page> pages;  // content streams in file order
};

Pdf readPdf(const fs::path& path) {
    Pdf pdf{slurp(path), {}};
    const std::regex stream(R"(stream\r?\n)");
    for (auto it = std::sregex_iterator(pdf.bytes.begin(), pdf.bytes.end(), stream);
         it != std::sregex_iterator(); ++it) {
        const std::size_t start = it->position() + it->length();
        const std::size_t end = pdf.bytes.find("endstream", start);
        if (end == std::string::npos) break;
        const std::string content = inflated(std::string_view(pdf.bytes).substr(start, end - start));
        if (content.find(" cm") != std::string::npos) pdf.pages.push_back(parseContent(content));
    }
    return pdf;
}

int pageObjects(const std::string& bytes) {
    const std::regex page(R"(/Type\s*/Page(?![a-zA-Z]))");
    return static_cast<int>(
        std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

double length(const Stroked& s) {
    const auto& a = s.points.front();
    const auto& b = s.points.back();
    return std::hypot(b[0] - a[0], b[1] - a[1]);
}

TEST(TemplatePdf, HasOnePageOfA4PerTemplatePage) {
    const testing_support::TempDir dir;
    const view::Template t = exampleTemplate();
    ASSERT_EQ(t.pages.size(), 14u);
    const fs::path file = dir.path() / "gabarit.pdf";
    print::WriteTemplatePdf(file, t);
    const Pdf pdf = readPdf(file);
    ASSERT_TRUE(pdf.bytes.starts_with("%PDF-"));
    EXPECT_EQ(pageObjects(pdf.bytes), 14);
    EXPECT_EQ(pdf.pages.size(), 14u);

    // A4 portrait, give or take the writer's rounding to whole points.
    const std::regex mediaBox(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    std::smatch box;
    ASSERT_TRUE(std::regex_search(pdf.bytes, box, mediaBox));
    EXPECT_NEAR(pdfNumber(box[1]) / PointsPerMm, 210, 0.5);
    EXPECT_NEAR(pdfNumber(box[2]) / PointsPerMm, 297, 0.5);
}

TEST(TemplatePdf, EveryPagesScaleBarIsAHundredMillimetresOnPaper) {
    const testing_support::TempDir dir;
    const view::Template t = exampleTemplate();
    const fs::path file = dir.path() / "gabarit.pdf";
    print::WriteTemplatePdf(file, t);
    const Pdf pdf = readPdf(file);
    ASSERT_EQ(pdf.pages.size(), t.pages.size());
    for (std::size_t i = 0; i < pdf.pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The longest horizontal black line of the footer, 10 mm from the bottom edge and above.
        double longest = 0;
        for (const Stroked& s : pdf.pages[i].strokes) {
            if (s.points.size() != 2 || s.colour != "0 0 0 ") continue;
            if (std::abs(s.points[0][1] - s.points[1][1]) > 1e-3) continue;
            if (s.points[0][1] < 10 * PointsPerMm || s.points[0][1] > 20 * PointsPerMm) continue;
            longest = std::max(longest, length(s));
        }
        EXPECT_NEAR(longest, 100 * PointsPerMm, 0.01);  // 283.46 pt
    }
}

// Page 1 holds the wing root: the root chord and the CG line measured on paper, against the
// numbers of the example.
TEST(TemplatePdf, RootChordAndCgLineKeepTheirMillimetresOnPaper) {
    const testing_support::TempDir dir;
    const fs::path file = dir.path() / "gabarit.pdf";
    print::WriteTemplatePdf(file, exampleTemplate());
    const Pdf pdf = readPdf(file);
    ASSERT_FALSE(pdf.pages.empty());
    const Page& first = pdf.pages.front();

    // The first outline: the wing's first panel, closed on its root leading edge.
    const Stroked* outline = nullptr;
    const Stroked* cg = nullptr;
    for (const Stroked& s : first.strokes) {
        if (!outline && s.colour == "0 0 0 " && s.points.size() == 5) outline = &s;
        if (!cg && s.colour == "0 0 1 ") cg = &s;
    }
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(cg, nullptr);
    const auto rootLeading = outline->points[0];
    const auto rootTrailing = outline->points[3];
    // y grows upwards in PDF: behind the leading edge is below it.
    EXPECT_NEAR(rootLeading[0], rootTrailing[0], 1e-6);
    EXPECT_NEAR((rootLeading[1] - rootTrailing[1]) / PointsPerMm, 220, 0.01);
    EXPECT_NEAR((outline->points[1][0] - rootLeading[0]) / PointsPerMm, 600, 0.01);
    ASSERT_EQ(cg->points.size(), 2u);
    EXPECT_NEAR((rootLeading[1] - cg->points[0][1]) / PointsPerMm, 93.38, 0.01);
    EXPECT_NEAR(cg->points[0][1], cg->points[1][1], 1e-6);
}

TEST(TemplatePdf, ReplacesAFileWholeAndNamesTheFileItCannotWrite) {
    const testing_support::TempDir dir;
    const fs::path file = dir.write("gabarit.pdf", "not a pdf, and longer than nothing at all");
    print::WriteTemplatePdf(file, exampleTemplate());
    const std::string bytes = slurp(file);
    EXPECT_TRUE(bytes.starts_with("%PDF-"));
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);

    const fs::path missing = dir.path() / "absent" / "gabarit.pdf";
    try {
        print::WriteTemplatePdf(missing, exampleTemplate());
        ADD_FAILURE() << "no error";
    } catch (const aero::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Erreur d'écriture : " + missing.string());
    }
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

// tarvik-report's --template goes through the program tarvik-template, fed the template as data: the
// PDF it writes has the pages, the paper and every stroke of the one written here.
TEST(TemplatePdf, TheTemplateProgramWritesTheSameDocument) {
    const testing_support::TempDir dir;
    const view::Template t = exampleTemplate();
    const fs::path here = dir.path() / "ici.pdf";
    const fs::path there = dir.path() / "programme.pdf";
    print::WriteTemplatePdf(here, t);
    const fs::path data = dir.write("gabarit.txt", cli::EncodeTemplate(t));
    const std::string command =
        std::string("'") + TARVIK_TEMPLATE + "' '" + there.string() + "' < '" + data.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const Pdf a = readPdf(here);
    const Pdf b = readPdf(there);
    EXPECT_EQ(pageObjects(b.bytes), 14);
    ASSERT_EQ(b.pages.size(), a.pages.size());
    const std::regex mediaBox(R"(/MediaBox \[[^\]]*\])");
    std::smatch boxA, boxB;
    ASSERT_TRUE(std::regex_search(a.bytes, boxA, mediaBox));
    ASSERT_TRUE(std::regex_search(b.bytes, boxB, mediaBox));
    EXPECT_EQ(boxA.str(), boxB.str());
    for (std::size_t i = 0; i < a.pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(b.pages[i].matrix, a.pages[i].matrix);
        ASSERT_EQ(b.pages[i].strokes.size(), a.pages[i].strokes.size());
        for (std::size_t k = 0; k < a.pages[i].strokes.size(); ++k) {
            EXPECT_EQ(b.pages[i].strokes[k].points, a.pages[i].strokes[k].points);
            EXPECT_EQ(b.pages[i].strokes[k].colour, a.pages[i].strokes[k].colour);
        }
    }
}

TEST(TemplatePdf, AWriteThatFailsForRealKeepsTheOldFileAndLeavesNothing) {
    // The file-size limit of a child process: nothing written at all, or cut half-way; and a full
    // tmpfs where one can be mounted.
    const std::string old = "the old template, byte for byte";
    for (const rlim_t limit : {rlim_t{0}, rlim_t{2000}, rlim_t{20000}}) {
        SCOPED_TRACE(limit);
        const testing_support::TempDir dir;
        const fs::path file = dir.write("gabarit.pdf", old);
        const fs::path fresh = dir.path() / "nouveau.pdf";
        const int code = testing_support::RunWithFileSizeLimit(limit, [&] {
            for (const fs::path& path : {file, fresh}) {
                try {
                    print::WriteTemplatePdf(path, exampleTemplate());
                    return 1;
                } catch (const aero::Error& e) {
                    if (std::string(e.what()) != "Erreur d'écriture : " + path.string()) return 2;
                }
            }
            return 0;
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(slurp(file), old);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

TEST(TemplatePdf, OnAFullDiskTheOldFileStaysAndNoNewOneIsLeft) {
    const testing_support::SmallTmpfs disk;
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const fs::path file = disk.path() / "gabarit.pdf";
    std::ofstream(file, std::ios::binary) << "the old template";
    ASSERT_TRUE(disk.fill());
    for (const fs::path& path : {file, disk.path() / "nouveau.pdf"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(print::WriteTemplatePdf(path, exampleTemplate()), aero::Error);
    }
    EXPECT_EQ(slurp(file), "the old template");
    EXPECT_FALSE(fs::exists(disk.path() / "nouveau.pdf"));
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), fs::directory_iterator()), 2);  // and filler
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts for the texts come through the platform; CMake sets the offscreen one.
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
