/*
 * Reads the profile catalogue and picks a profile from it by name. Bytes are decoded from
 * Windows-1252, cut into lines, then into four text fields, which are stored without checking that
 * the values are numbers. The built-in profile stands in when the file is absent or a name is not
 * found.
 */
#include "catalogue/catalogue.h"

#include <algorithm>

#include "model/numbers.h"
#include "model/text_file.h"

namespace catalogue {

std::vector<std::string> SplitFields(std::string_view line, int k) {
    std::vector<std::string> fields(std::max(k, 0));
    std::size_t start = 0;
    for (int j = 0; j < k && start < line.size(); ++j) {
        // Without a further ";" the field runs to the end of the line and the loop stops, so
        // "A;-2" with k = 4 gives "A", "-2" and two empty fields.
        const std::size_t end = std::min(line.find(';', start), line.size());
        fields[j] = line.substr(start, end - start);
        start = end + 1;
    }
    return fields;
}

Loaded LoadCatalogueFile(const std::filesystem::path& file) {
    // Only a file that is not there falls back; one that is there but cannot be read is an error.
    std::error_code ec;
    // The error_code overload does not throw; failures other than not_found go on to the read
    // below.
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return {{}, model::BuiltInProfile(), std::string(MissingMessage)};

    return ParseCatalogue(model::ReadFileBytes(file, MaxCatalogueBytes));
}

Loaded ParseCatalogue(std::string_view bytes) {
    Loaded loaded;
    for (const std::string& line : model::SplitLines(model::DecodeCp1252(bytes))) {
        if (line.empty()) continue;
        const auto fields = SplitFields(line, 4);
        loaded.catalogue.profiles.push_back({{fields[0], fields[1], fields[2], fields[3]}});
    }
    loaded.catalogue.countText = std::to_string(loaded.catalogue.profiles.size());
    // With no profile, `current` keeps its default value.
    if (!loaded.catalogue.profiles.empty()) loaded.current = loaded.catalogue.profiles.front();
    return loaded;
}

Loaded ChargerProfils(const std::filesystem::path& directory) {
    return LoadCatalogueFile(directory / FileName);
}

Choice ChoisirProfil(const ProfileCatalogue& catalogue, std::string_view name) {
    const model::ProfileRecord* found = nullptr;
    if (model::IsNonZeroNumber(catalogue.countText)) {
        // No break on a match: among duplicate names the last one wins.
        for (const auto& profile : catalogue.profiles)
            if (profile[model::ProfileRecord::Name] == name) found = &profile;
    }
    if (found) return {(*found)[model::ProfileRecord::Name], *found};
    const model::ProfileRecord builtIn = model::BuiltInProfile();
    const std::string& builtInName = builtIn[model::ProfileRecord::Name];
    // The third value carries the requested name when it was replaced, and stays empty if the
    // built-in profile was itself requested.
    return {builtInName, builtIn, name == builtInName ? std::nullopt : std::optional<std::string>(name)};
}

}  // namespace catalogue
