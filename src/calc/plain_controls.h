#pragma once
// The window's inputs and result fields as plain values, in their start-up state: what the report
// command, the tests and the benchmarks run the computation on.

#include <array>
#include <string>
#include <vector>

#include "calc/run.h"
#include "calc/scrollbar.h"

namespace calc {

// The result fields' texts before any run: their control names and captions.
inline std::array<std::string, 5> StartUpTexts(words::Language language = words::Language::French) {
    using words::Id;
    return {"LcZ", "-", std::string(words::Pattern(Id::CaptionDihedral, language)),
            std::string(words::Pattern(Id::CaptionSpeed, language)),
            std::string(words::Pattern(Id::CaptionGlideRatio, language))};
}

struct PlainControls final : RunControls {
    std::string gliderNameText = "?";
    std::string mass = "100";
    std::string distance = "1000";
    std::string vAngle = "110";
    TailType tail = TailType::Cross;
    ScrollBar cgSlider{0, 20, 12};
    ScrollBar liftSlider{0, 100, 70};
    model::ProfileRecord profile = model::BuiltInProfile();

    // Indexed by ResultText.
    std::array<std::string, 5> texts = StartUpTexts();
    int gauge = 0;
    std::vector<std::string> report = {"MemoPlus"};
    // The controls that the first run enables and shows.
    bool runControlsEnabled = false;
    words::Language textLanguage = words::Language::French;

    // The cast is the whole lookup, with no bounds check: the values of ResultText must stay
    // within 0 to 4 and in the order of texts.
    const std::string& text(ResultText field) const { return texts[static_cast<int>(field)]; }

    void beginRun() override;
    std::string distanceText() const override { return distance; }
    TailType tailType() const override { return tail; }
    std::string vAngleText() const override { return vAngle; }
    int cgSliderMax() const override { return cgSlider.Max; }
    int cgSliderPosition() const override { return cgSlider.Position; }
    model::ProfileRecord currentProfile() const override { return profile; }
    void setLiftSliderMax(int max) override { liftSlider.setMax(max); }
    void setLiftSliderMin(int min) override { liftSlider.setMin(min); }
    int liftSliderPosition() const override { return liftSlider.Position; }
    std::string massText() const override { return mass; }
    // Overwrites the input itself: a later massText() returns this text.
    void setMassText(const std::string& text) override { mass = text; }
    std::string gliderName() const override { return gliderNameText; }
    void setResultText(ResultText field, const std::string& text) override {
        texts[static_cast<int>(field)] = text;
    }
    void setGaugePosition(int position) override { gauge = position; }
    // Lines pile up after those already there; only beginRun() empties the list.
    void appendReportLine(const std::string& line) override { report.push_back(line); }
    words::Language language() const override { return textLanguage; }
};

}  // namespace calc
