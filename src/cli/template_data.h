#pragma once
// A template as bytes, for tarvik-template (the PDF writer, which needs Qt) to draw what tarvik-report
// computed. Only these two programs read it; both come from the same build.
//
//   "tarvik-template 1" then, separated by spaces: numbers as the shortest text that reads back to the
//   same double, texts as <byte count>:<bytes>, lists as <count> then their items.

#include <cstddef>
#include <string>
#include <string_view>

#include "view/template.h"

namespace cli {

// More than tarvik-report ever hands over (a thousand pages, each with the model's name): tarvik-template
// stops reading its input there.
inline constexpr std::size_t MaxTemplateDataBytes = 64 * 1024 * 1024;

std::string EncodeTemplate(const view::Template& t);

// Throws aero::Error on bytes EncodeTemplate did not write.
view::Template DecodeTemplate(std::string_view bytes);

}  // namespace cli
