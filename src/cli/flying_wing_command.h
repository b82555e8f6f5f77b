#pragma once
// tarvik-report --flying-wing: the flying-wing results of a model, as text or JSON.
//
//   options -> catalogue -> the model file opened onto the panel grids only (the full update reads
//   the tables and computes nothing, so a model without a tail does as well as any) -> airfoils by
//   name, the model's by default -> calc::ComputeFlyingWing -> lines or one JSON object
//
// Exit codes as for the rest of the command: a refusal of the computation is a computation error.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

namespace msg {
// %s is replaced by the name.
inline constexpr std::string_view UnknownAirfoil = "profil inconnu dans le catalogue : « %s »";
}  // namespace msg

struct FlyingWingOptions {
    std::optional<std::string> cataloguePath;  // default: the catalogue file in the current directory
    std::string modelPath;
    std::string marginText = "0.05";
    std::optional<std::string> liftText;     // default: the lift slider's start-up value, 0.7
    std::optional<std::string> rootAirfoil;  // default: the model's airfoil
    std::optional<std::string> tipAirfoil;   // default: the model's airfoil
    bool json = false;
};

int RunFlyingWing(const FlyingWingOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli
