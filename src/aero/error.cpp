/*
 * Builds the error texts: arguments are cut to length where they quote input, have their control
 * characters escaped, and are then put into a message. An Error renders its French text once, at
 * construction, and keeps the message itself so that text() can render another language later.
 */
#include "aero/error.h"

namespace aero {

std::string visible(std::string_view text) {
    // A NUL would end the message where what() is read as a C string.
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped;
        // it also keeps the Hex indexes within 0 to 15.
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) {
            shown += "\\0";
        } else if ((b < 0x20 && c != '\t' && c != '\n' && c != '\r') || b == 0x7F) {
            shown += "\\x";
            shown += Hex[b >> 4];
            shown += Hex[b & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

namespace {

words::Message visibleArguments(words::Message message) {
    for (std::string& argument : message.arguments) argument = visible(argument);
    return message;
}

}  // namespace

// The base is initialised before message_, so it must work on a copy; the move is left to the last
// use.
Error::Error(words::Message message)
    : std::runtime_error(visibleArguments(message).text(words::Language::French)),
      message_(visibleArguments(std::move(message))) {}

std::string Error::text(words::Language language) const { return message_ ? message_->text(language) : what(); }

Error Quoting(words::Id id, std::string_view text) { return Error(id, {abridged(text, QuotedLength)}); }

std::string withText(std::string_view pattern, std::string_view text) {
    const std::string shown = visible(text);
    std::string out(pattern);
    // Searched once only, so a %s inside the inserted text stays as it is.
    if (auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, shown);
    return out;
}

std::string abridged(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A character starts at every byte but a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        // Cuts only where a further character starts, so no UTF-8 sequence is split: "abc" with 2
        // gives "ab…", while "ab" comes back whole.
        if (count++ == characters) return std::string(text.substr(0, at)) + "…";
    }
    return std::string(text);
}

// The cut comes before the escaping, so the limit counts source characters and the shown text can
// be longer.
std::string withQuote(std::string_view pattern, std::string_view text) {
    return withText(pattern, abridged(text, QuotedLength));
}

}  // namespace aero
