#pragma once
// tarvik-report --flying-wing: the flying-wing results of a model, as text or JSON.
//
//   options -> catalogue -> for each model: the file opened onto the wing grid only (the full update
//   reads the table and computes nothing, so a model without a tail does as well as any) -> airfoils
//   by name, the model's by default -> calc::ComputeFlyingWing -> lines, or one JSON object a line
//
// Exit codes and output as for the rest of the command: a refusal of the computation is a
// computation error; with --json a model that fails gives its error line and the others follow.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/flying_wing_text.h"

namespace cli {

struct FlyingWingOptions {
    std::optional<std::string> cataloguePath;  // default: the catalogue file in the current directory
    std::vector<std::string> modelPaths;       // "-": standard input; several only with json
    std::string marginText = "0.05";
    std::optional<std::string> liftText;     // default: the lift slider's start-up value, 0.7
    std::optional<std::string> rootAirfoil;  // default: the model's airfoil
    std::optional<std::string> tipAirfoil;   // default: the model's airfoil
    bool json = false;
    words::Language language = words::Language::French;  // of every text but the JSON keys
};

// Returns the exit code, the worst of the models'.
int RunFlyingWing(const FlyingWingOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli
