#pragma once
// The two JSON scalars the report command writes; the layout is built by hand around them.

#include <string>
#include <string_view>

namespace cli {

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped, the rest as is.
std::string JsonString(std::string_view utf8);

// The shortest decimal form that reads back to the same double; null for infinities and NaN, which
// JSON cannot hold.
std::string JsonNumber(double value);

}  // namespace cli
