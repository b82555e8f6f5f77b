/*
 * Finds and loads the airfoil catalogue for the command-line reports. A named file is the only one
 * tried; otherwise the candidate places are tried in order until one holds a file, and the
 * built-in airfoil is the last resort. The environment and the user-dirs.dirs file only shape the
 * list of candidates, while loading decides which of them exists.
 */
#include "cli/catalogue_lookup.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string_view>
#include <system_error>

#include "aero/error.h"
#include "cli/file_failure.h"
#include "model/text_file.h"

#ifndef TARVIK_DATA_FROM_BIN
#define TARVIK_DATA_FROM_BIN "../share/tarvik"
#endif

namespace cli {

namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A lone "/" is kept, as it would otherwise become an empty path.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The documents folder as xdg-user-dir gives it: the variable, else user-dirs.dirs, where "$HOME"
// stands for the home folder. Empty when there is none, or when it is the home folder itself.
std::string documentsFolder(const std::string& home) {
    std::string documents = environment("XDG_DOCUMENTS_DIR");
    if (documents.empty()) {
        const std::string config = environment("XDG_CONFIG_HOME");
        std::ifstream dirs(fs::path(config.empty() ? home + "/.config" : config) / "user-dirs.dirs");
        constexpr std::string_view Key = "XDG_DOCUMENTS_DIR=\"";
        for (std::string line; std::getline(dirs, line);) {
            if (!line.starts_with(Key) || !line.ends_with('"')) continue;
            // For XDG_DOCUMENTS_DIR="$HOME/Documents" the key takes 19 of 35 characters, so 15
            // remain without the closing quote; $HOME, 5 characters, is then replaced by the home
            // folder. A later matching line overrides an earlier one.
            documents = line.substr(Key.size(), line.size() - Key.size() - 1);
            if (documents.starts_with("$HOME")) documents = home + documents.substr(5);
        }
    }
    documents = withoutTrailingSlash(documents);
    return documents == withoutTrailingSlash(home) ? "" : documents;
}

}  // namespace

std::vector<fs::path> CatalogueCandidates() {
    const fs::path file(catalogue::FileName);
    std::vector<fs::path> places = {file};
    const std::string home = environment("HOME");
    const std::string documents = documentsFolder(home);
    // With neither folder known, the place is left out, as it would become a path relative to the
    // current folder.
    if (!documents.empty() || !home.empty())
        places.push_back(fs::path(documents.empty() ? home : documents) / "Tarvik" / file);
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // With the default define, /usr/bin/tarvik-report leads to /usr/share/tarvik/Profils.cmo.
    if (!ec) places.push_back((self.parent_path() / TARVIK_DATA_FROM_BIN / file).lexically_normal());
    return places;
}

ReportCatalogue LoadReportCatalogue(const std::optional<std::string>& named, std::ostream& err,
                                    words::Language language) {
    // Every message about a catalogue file starts with its name.
    const auto load = [](const std::string& path) {
        try {
            return catalogue::LoadCatalogueFile(path);
        } catch (const aero::Error& e) {
            throw FileFailure(path, e);
        }
    };
    if (named) {
        catalogue::Loaded loaded = load(*named);
        // A catalogue asked for by name must be there.
        if (loaded.message) throw FileFailure(*named, aero::Error(words::Id::FileNotFound, {*named}));
        return {std::move(loaded), *named};
    }
    // Only a missing file moves the search on; one that exists but cannot be read throws and ends
    // it.
    for (const fs::path& place : CatalogueCandidates()) {
        catalogue::Loaded loaded = load(place.string());
        if (!loaded.message) return {std::move(loaded), place.string()};
    }
    err << "tarvik-report: " << words::Pattern(words::Id::CatalogueMissing, language) << '\n';
    return {{{}, model::BuiltInProfile(), std::string(catalogue::MissingMessage)}, std::nullopt};
}

}  // namespace cli
