#pragma once
// --template's boundary. The PDF writer needs Qt Gui, whose loading alone costs about 17 ms; so it lives
// in a small program of its own, tarvik-template, which only --template starts, and tarvik-report links
// no Qt at all. tarvik-report hands it the template computed here (template_data.h) on its standard
// input and "-" as its argument: it writes the PDF on its standard output, a pipe back to tarvik-report,
// which writes every output of the command itself, all of them or none (output.h); so a tarvik-template
// that dies half-way leaves no file behind. On failure it prints one message on its standard error and
// exits 2.
//
// tarvik-template is looked for next to tarvik-report (the build tree), then in ../libexec/tarvik/
// relative to it (an installed tree).

#include <string>

#include "view/template.h"
#include "words/words.h"

namespace cli {

namespace msg {
// %s is replaced by the places looked in.
inline constexpr std::string_view TemplateProgramMissing = words::French(words::Id::TemplateProgramMissing);
inline constexpr std::string_view TemplateProgramFailed = words::French(words::Id::TemplateProgramFailed);
}  // namespace msg

inline constexpr std::string_view TemplateProgram = "tarvik-template";

// Runs tarvik-template, waits for it and returns the PDF. Throws aero::Error with its message when it
// fails, TemplateProgramFailed when it says nothing (it was killed, say).
std::string RunTemplateProgram(const view::Template& t);

}  // namespace cli
