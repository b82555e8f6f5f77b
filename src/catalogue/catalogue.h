#pragma once
// The airfoil catalogue "Profils.cmo": one airfoil a line, four ";"-separated texts (name, alpha0,
// cm0, czmax), read once at start-up from the start directory. The texts stay as read; they are
// converted only where the computation uses them.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "words/words.h"
#include <vector>

#include "model/profile.h"

namespace catalogue {

inline constexpr std::string_view FileName = "Profils.cmo";
inline constexpr std::string_view MissingMessage = words::French(words::Id::CatalogueMissing);

// Larger catalogues are refused unread: one of every published airfoil is under 200 KB, and the
// window reads its catalogue before it shows.
inline constexpr std::size_t MaxCatalogueBytes = 1024 * 1024;

// Cuts a line at every ";" into k fields: a final ";" opens no further field, missing fields are
// empty, fields past the k-th are ignored, nothing is trimmed.
std::vector<std::string> SplitFields(std::string_view line, int k);

struct ProfileCatalogue {
    // The number of airfoils read, as decimal text; empty when the file was missing.
    std::string countText;
    // The airfoils in file order: list item k of the airfoil combo box is profiles[k].
    std::vector<model::ProfileRecord> profiles;
};

struct Loaded {
    ProfileCatalogue catalogue;
    model::ProfileRecord current;        // what start-up puts into the current airfoil
    std::optional<std::string> message;  // MissingMessage when the file is missing
};

// Reads FileName in `directory`, skipping empty lines; there is no limit on the number of airfoils.
// A missing file gives the built-in airfoil and MissingMessage; an empty one, four empty texts. A file
// that exists but cannot be read throws aero::Error naming it.
Loaded ChargerProfils(const std::filesystem::path& directory);
// The same for a catalogue file of any name (the report command's --catalogue).
Loaded LoadCatalogueFile(const std::filesystem::path& file);
// The catalogue held in a file's bytes.
Loaded ParseCatalogue(std::string_view bytes);

// The airfoil of exactly that name, byte for byte (the last of equal names), or the built-in airfoil
// shown as "PassePartout".
struct Choice {
    std::string comboText;
    model::ProfileRecord current;
    // The name asked for, when the catalogue lacks it and the built-in airfoil stands in for another.
    std::optional<std::string> missing = {};
};
Choice ChoisirProfil(const ProfileCatalogue& catalogue, std::string_view name);

}  // namespace catalogue
