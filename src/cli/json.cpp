/*
 * Writes the strings, path members and numbers of a JSON text, each returned as a new std::string.
 * One scanner, which measures the UTF-8 sequence at a position, serves both the validity test and
 * the string writer, so the two agree on what counts as valid. The path writer builds on both: it
 * adds the exact bytes in hexadecimal just when the string form has lost some of them. No state is
 * kept between calls.
 */
#include "cli/json.h"

#include <array>
#include <charconv>
#include <cmath>

#include "model/chars.h"

namespace cli {

namespace {

// The length of the valid UTF-8 sequence that starts at `at`, or 0.
std::size_t sequenceLength(std::string_view s, std::size_t at) {
    // Through unsigned char, because a plain char may be signed and 0xC3 would then compare as a
    // negative number.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(at);
    if (b < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) low = 0xA0;   // no overlong forms
        if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        // A lone continuation byte, 0xC0 and 0xC1 (overlong forms) and 0xF5 upwards cannot start a
        // sequence.
        return 0;
    }
    // The size test must come first: it keeps the reads of the later bytes inside the view. E2 82
    // at the end of the text needs 3 bytes, has 2, and gives 0.
    if (at + length > s.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return length;
}

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string JsonPathMembers(std::string_view key, std::string_view path) {
    std::string out = JsonString(key) + ':' + JsonString(path);
    if (IsUtf8(path)) return out;
    constexpr char Hex[] = "0123456789abcdef";
    std::string hex;
    for (const char ch : path) {
        const auto c = static_cast<unsigned char>(ch);
        hex += Hex[c >> 4];
        hex += Hex[c & 0xF];
    }
    // A path holding the single byte E9 under the key "file" adds "fileBytes":"e9".
    return out + ',' + JsonString(std::string(key) + "Bytes") + ":\"" + hex + '"';
}

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        const char ch = utf8[at];
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80) {
            const std::size_t length = sequenceLength(utf8, at);
            out += length == 0 ? ReplacementCharacter : utf8.substr(at, length);
            // The loop adds one itself, so a valid sequence skips length - 1 here, while a bad
            // byte is passed alone and the next one is examined afresh.
            at += length == 0 ? 0 : length - 1;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    constexpr char Hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += Hex[c >> 4];
                    out += Hex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    return out + '"';
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    std::array<char, 32> buffer;
    const auto [end, ec] = model::WriteShortest(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), ec == std::errc{} ? end : buffer.data());
}

}  // namespace cli
