#pragma once
// The 1:1 template written as a PDF, one A4 portrait page per template page, at true size: a
// millimetre of the template is a millimetre on paper when the file is printed at 100 %.
//
//   view::MakeTemplate(...) -> view::Template -> WriteTemplatePdf -> FILE.pdf
//
// Needs a QGuiApplication (the texts need fonts); the offscreen platform is enough.

#include <filesystem>
#include <string>

#include "view/template.h"

namespace print {

// Device units per inch of the PDF writer; the PDF holds its coordinates in these units.
inline constexpr int PdfResolution = 1200;

// Millimetres to device units at a resolution in dots per inch.
constexpr double DeviceUnits(double mm, int dotsPerInch = PdfResolution) { return mm * dotsPerInch / 25.4; }

// Writes every page. The file is replaced only once the whole document is written; a failure leaves
// whatever was there. Throws aero::Error (model::msg::FileUnwritable) naming the file.
void WriteTemplatePdf(const std::filesystem::path& path, const view::Template& t);

// The same document as bytes, for a stream.
std::string TemplatePdf(const view::Template& t);

}  // namespace print
