#pragma once
// --template's boundary. The PDF writer needs Qt Gui, whose loading alone costs about 17 ms; so it lives
// in a small program of its own, tarvik-template, which only --template starts, and tarvik-report links
// no Qt at all. tarvik-report hands it the template computed here (template_data.h) on its standard
// input and the file to write ("-": its standard output, which it shares with tarvik-report) as its
// argument; tarvik-template writes the PDF whole or not at all, and on failure prints one message on
// its standard error and exits 2.
//
// tarvik-template is looked for next to tarvik-report (the build tree), then in ../libexec/tarvik/
// relative to it (an installed tree).

#include <string>

#include "view/template.h"

namespace cli {

namespace msg {
// %s is replaced by the places looked in.
inline constexpr std::string_view TemplateProgramMissing = "tarvik-template introuvable (cherché dans %s)";
inline constexpr std::string_view TemplateProgramFailed =
    "tarvik-template s'est arrêté sans écrire le gabarit";
}  // namespace msg

inline constexpr std::string_view TemplateProgram = "tarvik-template";

// Runs tarvik-template and waits for it. Throws aero::Error with its message when it fails.
void RunTemplateProgram(const std::string& path, const view::Template& t);

}  // namespace cli
