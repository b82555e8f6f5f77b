#pragma once
// The airfoil catalogue "Profils.cmo": one airfoil a line, four ";"-separated texts (name, alpha0,
// cm0, czmax), read once at start-up from the start directory. The texts stay as read; they are
// converted only where the computation uses them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/profile.h"

namespace catalogue {

inline constexpr std::string_view FileName = "Profils.cmo";
inline constexpr std::string_view MissingMessage =
    "Le Fichier des profils n'est pas trouvé...Valeurs par défaut introduites";

// Cuts a line at every ";" into k fields: a final ";" opens no further field, missing fields are
// empty, fields past the k-th are ignored, nothing is trimmed.
std::vector<std::string> SplitFields(std::string_view line, int k);

class ProfileCatalogue {
public:
    // The number of airfoils read as decimal text; empty when the file was missing.
    const std::string& countText() const { return countText_; }
    // The airfoils in file order (the list items of the airfoil combo box, index k = row k + 1).
    const std::vector<model::ProfileRecord>& profiles() const { return profiles_; }

    // TODO(catalogue): filled by ChargerProfils.
private:
    friend struct Loaded;
    std::string countText_;
    std::vector<model::ProfileRecord> profiles_;
};

struct Loaded {
    ProfileCatalogue catalogue;
    model::ProfileRecord current;        // what start-up puts into the current airfoil
    std::optional<std::string> message;  // MissingMessage when the file is missing
};

// Reads FileName in `directory`. A missing file gives the built-in airfoil and MissingMessage; a
// file that exists but cannot be read throws aero::Error naming it.
Loaded ChargerProfils(const std::filesystem::path& directory);

// The airfoil of exactly that name (the last of equal names), or the built-in airfoil.
struct Choice {
    std::string comboText;
    model::ProfileRecord current;
};
Choice ChoisirProfil(const ProfileCatalogue& catalogue, std::string_view name);

}  // namespace catalogue
