/*
 * Chooses a language from a code or a locale name, and turns patterns with "%s" holes into text
 * and back. Fill walks the pattern once and puts the arguments into the holes; ArgumentsOf cuts a
 * pattern at the same holes and reads the arguments out of a finished text. Nothing is kept
 * between calls.
 */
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
        // A lone "%" is copied, so "%s %" with "25" gives "25 %". An inserted argument is not
        // searched for holes.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next < arguments.size()) {
            out += arguments[next++];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::optional<std::vector<std::string>> ArgumentsOf(std::string_view pattern, std::string_view text) {
    std::vector<std::string_view> pieces;  // the literal parts around each "%s"
    for (std::size_t at = 0;;) {
        const std::size_t hole = pattern.find("%s", at);
        pieces.push_back(pattern.substr(at, hole == std::string_view::npos ? std::string_view::npos : hole - at));
        if (hole == std::string_view::npos) break;
        at = hole + 2;
    }
    if (!text.starts_with(pieces.front())) return std::nullopt;
    std::vector<std::string> arguments;
    std::size_t at = pieces.front().size();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        // The last piece closes the text; the others come at their first place after the argument.
        const bool last = i + 1 == pieces.size();
        // The size test keeps the last piece from overlapping text already used: "a%sa" does not
        // match "a".
        if (last && (text.size() < at + pieces[i].size() || !text.ends_with(pieces[i]))) return std::nullopt;
        const std::size_t next = last ? text.size() - pieces[i].size() : text.find(pieces[i], at);
        if (next == std::string_view::npos || next < at) return std::nullopt;
        arguments.emplace_back(text.substr(at, next - at));
        at = next + pieces[i].size();
    }
    // Decides only for a pattern without holes, where the text must equal it; otherwise the last
    // piece has already reached the end.
    if (at != text.size()) return std::nullopt;
    return arguments;
}

}  // namespace words
