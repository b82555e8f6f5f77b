#pragma once
// Writing that either completes or leaves things as they were.

#include <string>
#include <string_view>

namespace cli {

// Writes every byte to the descriptor, through short writes and interruptions; false on any error.
bool WriteAll(int fd, std::string_view bytes);

// Replaces the file with `bytes` only once they are all written: they go to a new file in the same
// folder, which then takes the old one's place (rename), keeping the old file's permissions. A file
// that is not a regular file (a device, a pipe) is written to directly, as nothing can stand in for
// it. Throws aero::Error (model::msg::FileUnwritable) naming `path` as given, the old file untouched.
void WriteFileWhole(const std::string& path, std::string_view bytes);

}  // namespace cli
