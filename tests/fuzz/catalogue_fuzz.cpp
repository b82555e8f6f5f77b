// Any bytes make a catalogue whose count, rows and list agree, and every lookup finds an airfoil.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const catalogue::Loaded loaded = catalogue::ParseCatalogue(bytes);
    const auto& profiles = loaded.catalogue.profiles;
    if (loaded.message || loaded.catalogue.countText != std::to_string(profiles.size())) std::abort();
    if (!profiles.empty() && !(loaded.current == profiles.front())) std::abort();
    for (const auto& profile : profiles) {
        const catalogue::Choice choice = catalogue::ChoisirProfil(loaded.catalogue, profile[0]);
        if (choice.comboText != profile[0] || choice.current[0] != profile[0]) std::abort();
    }
    // A name differing from each in one trailing blank is found nowhere.
    for (const auto& profile : profiles) {
        const std::string other = profile[0] + " ";
        if (std::none_of(profiles.begin(), profiles.end(), [&](const auto& p) { return p[0] == other; }) &&
            !(catalogue::ChoisirProfil(loaded.catalogue, other).current == model::BuiltInProfile()))
            std::abort();
    }
    return 0;
}
