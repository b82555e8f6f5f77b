/*
 * Checks the way from bytes to text lines and back: the code page conversion both ways, the
 * splitting and joining of lines, and the reading of files and streams under a size limit. Files
 * are written to a temporary folder and read back, while streams are built in memory, one of them
 * without end. Refusals are compared by their full message, since it has to name the character or
 * the file at fault.
 */
#include "model/text_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "../support/temp_dir.h"
#include "aero/error.h"

namespace {

using model::DecodeCp1252;
using model::EncodeCp1252;

// Gives the message as a plain value, so a call that throws nothing fails the comparison with "no
// error". Other exception types pass through and fail the test themselves.
std::string errorOf(auto&& call) {
    try {
        call();
    } catch (const aero::Error& e) {
        return e.what();
    }
    return "no error";
}

TEST(Cp1252, EveryByteReadsAndWritesBackTheSame) {
    std::string all;
    // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(EncodeCp1252(DecodeCp1252(all)), all);
}

TEST(Cp1252, BytesDecodeToTheirCharacters) {
    // 0x81 and 0x9D have no character in the code page; they become the control characters U+0081
    // and U+009D, two bytes each in UTF-8, so that they can be written back unchanged.
    const struct {
        std::string bytes, utf8;
    } cases[] = {
        {"Profil\xE9", "Profilé"}, {"\x80", "€"},        {"\x9C", "œ"}, {"\x8C", "Œ"}, {"\xB0", "°"},
        {"\x81", "\xC2\x81"},      {"\x9D", "\xC2\x9D"}, {"\xFF", "ÿ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(DecodeCp1252(c.bytes), c.utf8);
        EXPECT_EQ(EncodeCp1252(c.utf8), c.bytes);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageAreRefusedByName) {
    const std::string_view malformed = "\xEF\xBF\xBD";  // shown for bytes that are no character at all
    const struct {
        const char* what;
        std::string utf8;
        std::string_view shown;
    } cases[] = {
        {"Greek omega", "aile Ω", "Ω"},
        {"four-byte emoji", "planeur 🛩", "🛩"},
        {"Cyrillic after Latin-1", "é ж", "ж"},
        {"lone continuation byte", "a\x80", malformed},
        {"truncated sequence", "a\xC3", malformed},
        {"overlong slash", "\xC0\xAF", malformed},
        {"UTF-16 surrogate", "\xED\xA0\x80", malformed},
        {"past U+10FFFF", "\xF4\x90\x80\x80", malformed},
        {"invalid lead byte", "\xF8\x88\x80\x80\x80", malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The message shows the first character that does not fit, not the first beyond ASCII: in
        // "é ж" the é has a byte in the code page and the ж is named. Malformed bytes are shown as
        // the replacement character, so the message itself stays valid UTF-8.
        EXPECT_EQ(errorOf([&] { EncodeCp1252(c.utf8); }), aero::withText(model::msg::NotInCodePage, c.shown));
    }
}

TEST(TextLines, LinesEndAtCrLfLfOrCrAlone) {
    using Lines = std::vector<std::string>;
    // A line end closes a line and does not open another, so "a\r\n" is one line but "\n\n" is two
    // empty ones. CR followed by LF counts once: in "a\r\r\n" the first CR ends "a" and the pair
    // ends an empty line. The zero byte needs the constructor with a length, as a plain literal
    // would stop at it.
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r\r\n", {"a", ""}},
        {std::string("a\0b", 3), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(model::SplitLines(c.text), c.lines);
    }
}

TEST(TextLines, EncodedLinesEndWithCrLfAndRefuseBeforeReturningAnything) {
    // The empty middle line keeps its own CR LF, and the last line gets one too; without them the
    // number of lines would change on reading back.
    EXPECT_EQ(model::EncodeTextLines({"Épervier", "", "1000"}), "\xC9pervier\r\n\r\n1000\r\n");
    EXPECT_EQ(model::EncodeTextLines({}), "");
    EXPECT_THROW(model::EncodeTextLines({"ok", "Ω"}), aero::Error);
}

TEST(TextFiles, ReadingNamesTheFileThatFails) {
    constexpr std::size_t Limit = 1 << 20;
    testing_support::TempDir dir;
    const auto file = dir.write("modèle.ail", "Aile\xE9\r\nb\nc\rd");
    EXPECT_EQ(model::ReadTextLines(file, Limit), (std::vector<std::string>{"Aileé", "b", "c", "d"}));
    // Reading bytes does no decoding: 0xFF stays one byte, where reading lines would turn it into
    // the two bytes of ÿ.
    EXPECT_EQ(model::ReadFileBytes(dir.write("nul", std::string("\0\xFF", 2)), Limit), std::string("\0\xFF", 2));

    const auto missing = dir.path() / "absent.ail";
    EXPECT_EQ(errorOf([&] { model::ReadFileBytes(missing, Limit); }),
              aero::withText(model::msg::FileNotFound, missing.string()));
    // This path goes through an ordinary file as if it were a folder. The system reports that
    // differently from a missing name, yet the message must be the same.
    const auto throughFile = file / "x.ail";
    EXPECT_EQ(errorOf([&] { model::ReadFileBytes(throughFile, Limit); }),
              aero::withText(model::msg::FileNotFound, throughFile.string()));
    // Neither a folder nor a device is a file to read, and the message says why.
    for (const std::filesystem::path& other : {dir.path(), std::filesystem::path("/dev/zero")}) {
        // /dev/zero has no end, so it has to be refused for its kind and not after reading up to
        // the limit.
        EXPECT_EQ(errorOf([&] { model::ReadFileBytes(other, Limit); }),
                  "Erreur de lecture : " + other.string() + " n'est pas un fichier ordinaire");
    }
}

// A file or a stream one byte over the limit is refused with the limit in megabytes; one at the limit
// is read whole. A stream without end is read no further than the limit.
TEST(TextFiles, ReadersStopAtTheirLimit) {
    // 2 << 20 is 2097152 bytes, which the messages give as 2 Mo; the smaller limit below, 64 << 10
    // or 65536 bytes, is given as 64 Ko.
    constexpr std::size_t Limit = 2 << 20;
    testing_support::TempDir dir;
    const auto atLimit = dir.write("juste.ail", std::string(Limit, 'x'));
    EXPECT_EQ(model::ReadFileBytes(atLimit, Limit).size(), Limit);
    const auto over = dir.write("trop.ail", std::string(Limit + 1, 'x'));
    EXPECT_EQ(errorOf([&] { model::ReadFileBytes(over, Limit); }),
              "Fichier trop grand : " + over.string() + " (plus de 2 Mo)");
    EXPECT_EQ(errorOf([&] { model::ReadTextLines(over, Limit); }),
              "Fichier trop grand : " + over.string() + " (plus de 2 Mo)");

    // A name holding "%s" is no pattern.
    std::istringstream stream(std::string(Limit + 1, '\n'));
    EXPECT_EQ(errorOf([&] { model::ReadStreamBytes(stream, Limit, "%s"); }), "Fichier trop grand : %s (plus de 2 Mo)");
    std::istringstream exact(std::string(Limit, 'y'));
    std::istringstream small(std::string(65 << 10, 'z'));
    EXPECT_EQ(errorOf([&] { model::ReadStreamBytes(small, 64 << 10, "flux"); }), "Fichier trop grand : flux (plus de 64 Ko)");
    // The stream ends exactly at the limit, so the reader must tell a full allowance from one byte
    // too many.
    EXPECT_EQ(model::ReadStreamBytes(exact, Limit, "flux"), std::string(Limit, 'y'));

    // An endless stream: at most one block past the limit is taken from it.
    struct Endless : std::streambuf {
        std::size_t given = 0;
        char block[4096] = {};
        // Hands out the same block of zeros again and counts it. The returned 0 is the block's
        // first character and not the end-of-file mark, so the stream never ends by itself.
        int_type underflow() override {
            given += sizeof block;
            setg(block, block, block + sizeof block);
            return 0;
        }
    } endless;
    std::istream in(&endless);
    EXPECT_EQ(errorOf([&] { model::ReadStreamBytes(in, Limit, "entrée standard"); }),
              "Fichier trop grand : entrée standard (plus de 2 Mo)");
    // The count is of bytes handed out, including those the reader buffered ahead. The allowance
    // is 131072 bytes, so at most 2228224 in all, or 544 blocks of 4096.
    EXPECT_LE(endless.given, Limit + 128 * 1024);
}

}  // namespace
