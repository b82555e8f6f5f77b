// Any bytes opened as a model fill at most five rows a section, then end in a full update or in one
// of the program's own errors; nothing is read past the end.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "aero/error.h"
#include "catalogue/catalogue.h"
#include "files/model_file.h"

namespace {

struct Recorder final : files::OpenTarget {
    int calls = 0;
    bool finished = false;
    void setGliderName(const std::string&) override { ++calls; }
    void setProfile(const catalogue::Choice& choice) override {
        if (choice.comboText != choice.current[0]) std::abort();
        ++calls;
    }
    void setMassText(const std::string&) override { ++calls; }
    void setPanelRow(files::Surface, int row, const files::PanelRow& cells) override {
        if (row < 1 || row > 5) std::abort();
        for (const auto& cell : cells)
            if (cell.find_first_of(";\r\n") != std::string::npos) std::abort();
        ++calls;
    }
    void setTailType(calc::TailType type, const std::string& angle) override {
        if (type == calc::TailType::T || (type == calc::TailType::Cross && !angle.empty())) std::abort();
        ++calls;
    }
    void setDistanceText(const std::string&) override { ++calls; }
    void fullUpdate() override { finished = true; }
    void setCgSliderPosition(int position) override {
        if (!finished || position != files::OpenCgPosition) std::abort();
    }
};

const catalogue::ProfileCatalogue& fixedCatalogue() {
    static const catalogue::Loaded loaded =
        catalogue::ParseCatalogue("SD7037;-2.9;-0.075;1.2;\r\nE387;-3.2;-0.08;1.15;\r\nPassePartout;-3;-0.07;1;\r\n");
    return loaded.catalogue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Recorder target;
    try {
        files::OpenModel(bytes, "fuzz.ail", fixedCatalogue(), target);
    } catch (const aero::Error&) {
        if (target.finished) std::abort();  // the end of the file was reached cleanly or not at all
    }
    // Name, airfoil, mass, five rows a section, tail type, distance: never more calls than that.
    if (target.calls > 3 + 5 + 1 + 1 + 5) std::abort();
    return 0;
}
