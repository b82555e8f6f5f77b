#include "calc/plain_controls.h"

namespace calc {

std::string StartUpText(ResultText field, words::Language language) {
    switch (field) {
        case ResultText::LcZ:
            return "LcZ";
        case ResultText::LCdGpc:
            return "-";
        case ResultText::EVe:
            return std::string(words::Pattern(words::Id::StartDihedral, language));
        case ResultText::ETas:
            return std::string(words::Pattern(words::Id::StartSpeed, language));
        case ResultText::EFinesse:
            return std::string(words::Pattern(words::Id::StartGlideRatio, language));
    }
    return {};
}

void PlainControls::beginRun() {
    runControlsEnabled = true;
    report.clear();
}

}  // namespace calc
