#pragma once
// The two JSON scalars the report command writes; the layout is built by hand around them.

#include <string>
#include <string_view>

namespace cli {

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped, a byte that is
// not part of valid UTF-8 written as U+FFFD, the rest as is. JSON is always valid UTF-8.
std::string JsonString(std::string_view utf8);

// The members for a file's path: `"key":"path"`, and when the path is not valid UTF-8 (a file name
// is any bytes) also `"keyBytes":"…"`, its bytes in hexadecimal, so that a script finds the file.
std::string JsonPathMembers(std::string_view key, std::string_view path);

// True when the bytes are valid UTF-8.
bool IsUtf8(std::string_view bytes);

// The shortest decimal form that reads back to the same double; null for infinities and NaN, which
// JSON cannot hold.
std::string JsonNumber(double value);

}  // namespace cli
