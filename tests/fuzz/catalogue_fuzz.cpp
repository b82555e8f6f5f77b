// Any bytes make a catalogue whose count, rows and list agree, and a lookup by any of its names finds it.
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
    // Each lookup scans the whole catalogue: about 32 names spread over it keep a long input linear.
    const std::size_t step = std::max<std::size_t>(1, profiles.size() / 32);
    for (std::size_t i = 0; i < profiles.size(); i += step) {
        const auto& profile = profiles[i];
        const catalogue::Choice choice = catalogue::ChoisirProfil(loaded.catalogue, profile[0]);
        if (choice.comboText != profile[0] || choice.current[0] != profile[0]) std::abort();
    }
    // A name differing from each in one trailing blank is found nowhere.
    for (std::size_t i = 0; i < profiles.size(); i += step) {
        const auto& profile = profiles[i];
        const std::string other = profile[0] + " ";
        if (std::none_of(profiles.begin(), profiles.end(), [&](const auto& p) { return p[0] == other; }) &&
            !(catalogue::ChoisirProfil(loaded.catalogue, other).current == model::BuiltInProfile()))
            std::abort();
    }
    return 0;
}
