#include "aero/error.h"

namespace aero {

std::string withText(std::string_view pattern, std::string_view text) {
    // A NUL would end the message where what() is read as a C string: it is shown as "\0" instead.
    std::string shown;
    for (char c : text) c == '\0' ? shown += "\\0" : shown += c;
    std::string out(pattern);
    if (auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, shown);
    return out;
}

std::string abridged(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A character starts at every byte but a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        if (count++ == characters) return std::string(text.substr(0, at)) + "…";
    }
    return std::string(text);
}

std::string withQuote(std::string_view pattern, std::string_view text) {
    return withText(pattern, abridged(text, QuotedLength));
}

}  // namespace aero
