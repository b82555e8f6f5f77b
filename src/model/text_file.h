#pragma once
// Text files as the program's model and catalogue files have them: 8-bit text in the Windows-1252
// code page. In memory every text is UTF-8; conversion happens here, at the file's edge.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "words/words.h"

namespace model {

namespace msg {
// %s is replaced by the file's path.
inline constexpr std::string_view FileNotFound = words::French(words::Id::FileNotFound);
inline constexpr std::string_view FileAccessDenied = words::French(words::Id::FileAccessDenied);
inline constexpr std::string_view FileUnreadable = words::French(words::Id::FileUnreadable);
inline constexpr std::string_view FileUnwritable = words::French(words::Id::FileUnwritable);
inline constexpr std::string_view NotARegularFile = words::French(words::Id::NotARegularFile);
// %s is replaced by the file's path, then by the limit in megabytes, or in kilobytes for the second.
inline constexpr std::string_view FileTooLarge = words::French(words::Id::FileTooLarge);
inline constexpr std::string_view FileTooLargeKilobytes = words::French(words::Id::FileTooLargeKilobytes);
// %s is replaced by the character.
inline constexpr std::string_view NotInCodePage = words::French(words::Id::NotInCodePage);
}  // namespace msg

// Every byte has a character: the five bytes Windows-1252 leaves undefined map to U+0081, U+008D,
// U+008F, U+0090 and U+009D, as Windows does, so reading then writing gives the same bytes.
std::string DecodeCp1252(std::string_view bytes);

// Throws aero::Error (NotInCodePage) naming the first character that has no byte; malformed UTF-8
// counts as such a character.
std::string EncodeCp1252(std::string_view utf8);

// Lines of a text: a line ends at CR LF, LF or CR alone; a last line without an end counts.
std::vector<std::string> SplitLines(std::string_view text);

// Every reader takes a size no real file of its kind reaches (whole kilobytes): past it,
// FileTooLarge, with no more than `limit` + 1 bytes read, whatever the file or the stream holds.

// The whole file as bytes. Throws aero::Error naming the file when it is missing, not readable, not a
// regular file (a device, a pipe, a folder) or larger than `limit`.
std::string ReadFileBytes(const std::filesystem::path& path, std::size_t limit);

// What a stream holds up to its end (standard input), named `name` in the messages.
std::string ReadStreamBytes(std::istream& in, std::size_t limit, std::string_view name);

// The lines of a Windows-1252 text file, in UTF-8.
std::vector<std::string> ReadTextLines(const std::filesystem::path& path, std::size_t limit);

// Lines in Windows-1252, each ended by CR LF. Throws like EncodeCp1252.
std::string EncodeTextLines(const std::vector<std::string>& lines);

}  // namespace model
