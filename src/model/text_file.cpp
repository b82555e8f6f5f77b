/*
 * Reads files and streams under a size limit and converts between Windows-1252 bytes and UTF-8
 * text. Reading goes from a checked path to raw bytes, then to UTF-8, then to lines; writing
 * encodes each line and leaves the finished bytes to the caller. One table serves both directions,
 * which is what makes a decoded text encode back to the same bytes. A failure is thrown, and no
 * partial result is returned.
 */
#include "model/text_file.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <istream>
#include <system_error>

#include "aero/error.h"

namespace model {

namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePoint(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : byte; }

// Three bytes are enough here, because the largest value codePoint gives is U+2122.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `at`; returns U+FFFD (which has no byte) for malformed input.
char32_t nextCodePoint(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the lead byte give the number of bytes that follow: 0xC3 shifted by 5 is 6,
    // so one. A stray continuation byte such as 0xA9 matches no case and gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text stops here, so the loop below does not read past
    // it.
    if (extra < 0 || at + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: C3 A9 starts with 3, then (3 << 6) | 0x29
    // makes U+00E9.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += extra + 1;
    // The smallest value that needs each length, indexed by extra: C0 80 would decode to 0, below
    // 0x80, and is refused.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms, surrogates and code points past U+10FFFF are malformed: shown as they are they
    // would make the error message itself invalid UTF-8.
    const bool malformed = c < Smallest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF;
    return malformed ? 0xFFFD : c;
}

// U+0080 to U+009F go through the table too: U+0081 is found at index 1 and gives byte 0x81, while
// U+0080 is not in it and gives -1.
int byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

[[noreturn]] void fail(words::Id message, const std::filesystem::path& path) {
    throw aero::Error(message, {path.string()});
}

[[noreturn]] void tooLarge(std::string_view name, std::size_t limit) {
    // Each argument fills its own %s, whatever the name holds.
    const bool megabytes = limit % (1 << 20) == 0;
    // A limit of 2 << 20 bytes is shown as 2 megabytes, one of 300 << 10 as 300 kilobytes.
    throw aero::Error(megabytes ? words::Id::FileTooLarge : words::Id::FileTooLargeKilobytes,
                      {std::string(name), std::to_string(megabytes ? limit >> 20 : limit >> 10)});
}

// Reads by blocks, so that an endless stream costs no more than the limit.
std::string readAtMost(std::istream& in, std::size_t limit, std::string_view name) {
    std::string bytes;
    char block[64 * 1024];
    while (in) {
        in.read(block, sizeof block);
        // A last block that falls short puts the stream in its fail state; gcount still tells how
        // many bytes of it are real.
        bytes.append(block, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > limit) tooLarge(name, limit);
    }
    // Reaching the end sets eof and fail but not bad, so the normal end of the data does not
    // throw.
    if (in.bad()) throw aero::Error(words::Id::FileUnreadable, {std::string(name)});
    return bytes;
}

}  // namespace

std::string DecodeCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) appendUtf8(out, codePoint(static_cast<unsigned char>(b)));
    return out;
}

std::string EncodeCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        // Kept because nextCodePoint moves `at` on, and the message quotes the refused character's
        // own bytes.
        const std::size_t start = at;
        const char32_t c = nextCodePoint(utf8, at);
        const int b = c == 0xFFFD ? -1 : byteOf(c);
        if (b < 0) {
            const std::string shown =
                c == 0xFFFD ? "\xEF\xBF\xBD" : std::string(utf8.substr(start, at - start));
            throw aero::Quoting(words::Id::NotInCodePage, shown);
        }
        out += static_cast<char>(b);
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // The LF of a CR LF belongs to the line just ended; taken on its own it would add an empty
        // line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // "a\n" gives one line, "a\n\n" gives "a" and an empty one, and an empty text gives none.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A folder on the way that cannot be searched is not the same as a missing file.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        fail(ec == std::errc::permission_denied ? words::Id::FileAccessDenied : words::Id::FileUnreadable, path);
    if (!std::filesystem::exists(status)) fail(words::Id::FileNotFound, path);
    if (!std::filesystem::is_regular_file(status)) fail(words::Id::NotARegularFile, path);
    // Refused before a byte is read when its size is known; read with the limit all the same.
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > limit) tooLarge(path.string(), limit);
    // Binary mode keeps CR LF as two bytes on Windows, so the bytes returned are those on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(errno == EACCES ? words::Id::FileAccessDenied : words::Id::FileUnreadable, path);
    return readAtMost(in, limit, path.string());
}

std::string ReadStreamBytes(std::istream& in, std::size_t limit, std::string_view name) {
    return readAtMost(in, limit, name);
}

std::vector<std::string> ReadTextLines(const std::filesystem::path& path, std::size_t limit) {
    return SplitLines(DecodeCp1252(ReadFileBytes(path, limit)));
}

std::string EncodeTextLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += EncodeCp1252(line) + "\r\n";
    return out;
}

}  // namespace model
