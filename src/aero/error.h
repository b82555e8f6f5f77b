#pragma once
// The one error type of the program. Whatever goes wrong in a handler ends it with an Error whose
// message is shown in the error box: what() in French, text() in the language the front end shows.

#include <cstddef>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "words/words.h"

namespace aero {

namespace msg {
inline constexpr std::string_view DivisionByZero = words::French(words::Id::DivisionByZero);
inline constexpr std::string_view InvalidOperation = words::French(words::Id::InvalidOperation);
inline constexpr std::string_view Overflow = words::French(words::Id::Overflow);
// %s is replaced by the text that could not be converted.
inline constexpr std::string_view NotAReal = words::French(words::Id::NotAReal);
inline constexpr std::string_view ScrollBarRange = words::French(words::Id::ScrollBarRange);
}  // namespace msg

// The arguments are written out by visible(), as withText does.
class Error : public std::runtime_error {
public:
    // A text of no message of the program's: shown as it stands in every language.
    explicit Error(std::string_view message) : std::runtime_error(std::string(message)) {}
    explicit Error(words::Message message);
    explicit Error(words::Id id, std::vector<std::string> arguments = {})
        : Error(words::Message{id, std::move(arguments)}) {}

    std::string text(words::Language language) const;

private:
    std::optional<words::Message> message_;
};

// The text with its control characters written out: a NUL as the two characters \0, the others but tab
// and line ends as \x and two hexadecimal digits, so that no message is cut short or garbles a terminal.
std::string visible(std::string_view text);

// An Error whose one argument is a text read or typed, cut as withQuote cuts it.
Error Quoting(words::Id id, std::string_view text);

// The message with its first %s replaced by text, written out by visible().
std::string withText(std::string_view pattern, std::string_view text);

// Characters of a text a message quotes: a message stays short and its box readable, and a file's
// 100 MB line is never copied into it, whatever the text.
inline constexpr std::size_t QuotedLength = 80;

// The first `characters` characters (UTF-8 code points) of text, then "…" when there were more.
std::string abridged(std::string_view text, std::size_t characters);

// withText with at most QuotedLength characters of the text: for a text read or typed, as opposed to
// a file's path, which the system keeps short and which is quoted whole.
std::string withQuote(std::string_view pattern, std::string_view text);

}  // namespace aero
