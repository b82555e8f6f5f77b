#include "words/words.h"

namespace words {

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "fr") return Language::French;
    if (code == "en") return Language::English;
    return std::nullopt;
}

Language LanguageFromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") return Language::French;
    // The language is what comes before the territory, the code set and the modifier: "frr" is not "fr".
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "fr" ? Language::French : Language::English;
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next < arguments.size()) {
            out += arguments[next++];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

Message Said(std::string_view frenchPattern, std::vector<std::string> arguments) {
    if (const std::optional<Id> id = IdOfFrench(frenchPattern)) return {*id, std::move(arguments)};
    return {Id::Verbatim, {Fill(frenchPattern, arguments)}};
}

}  // namespace words
