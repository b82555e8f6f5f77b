// The whole program without its window: any bytes opened as a model with a fixed catalogue, computed
// and drawn. Each run ends in results or in one of the program's own errors, never with an infinity
// or NaN in a value or a text; a model that opens saves and reopens to the same texts and results.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "aero/error.h"
#include "cli/headless.h"
#include "files/model_file.h"

namespace {

catalogue::Loaded fixedCatalogue() {
    return catalogue::ParseCatalogue(
        "SD7037;-2.9;-0.075;1.2;\r\nE387;-3.2;-0.08;1.15;\r\nPlat;0;0;0.05;\r\nRien;;;;\r\n");
}

void checkFinite(const cli::HeadlessWindow& w) {
    const auto finite = [](const char*, double v) {
        if (!std::isfinite(v)) std::abort();
    };
    calc::forEachValue(w.results, finite);
    calc::forEachValue(w.values.geometry, finite);
    calc::forEachValue(w.values.trim, finite);
    calc::forEachValue(w.values.secondTrim, finite);
    calc::forEachValue(w.values.performance, finite);
    for (const std::string& text : w.controls.texts)
        if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) std::abort();
}

files::ModelTexts textsOf(const cli::HeadlessWindow& w) {
    return {w.controls.gliderNameText,
            w.controls.profile[model::ProfileRecord::Name],
            w.controls.mass,
            files::RowsToSave(w.wingGrid),
            files::TailAngleLine(w.controls.tail, w.controls.vAngle),
            w.controls.distance,
            files::RowsToSave(w.stabGrid)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    cli::HeadlessWindow window(fixedCatalogue());
    try {
        files::OpenModel(bytes, "fuzz.ail", window.catalogue, window);
    } catch (const aero::Error&) {
        checkFinite(window);
        return 0;
    }
    checkFinite(window);
    if (window.controls.report.size() != 19) std::abort();

    // Save and reopen: the same texts, the same results.
    std::string saved;
    try {
        saved = files::WriteModelFile(textsOf(window));
    } catch (const aero::Error&) {
        return 0;  // a text the file format cannot hold is refused, never written
    }
    cli::HeadlessWindow again(fixedCatalogue());
    files::OpenModel(saved, "again.ail", again.catalogue, again);
    if (!(textsOf(again) == textsOf(window))) std::abort();
    if (files::WriteModelFile(textsOf(again)) != saved) std::abort();
    if (again.controls.report != window.controls.report) std::abort();
    return 0;
}
