#pragma once
// Writing that either completes or leaves things as they were.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Writes every byte to the descriptor, through short writes and interruptions; false on any error.
bool WriteAll(int fd, std::string_view bytes);

// Files replaced together, all of them or none. stage() writes a file's bytes to a new file in the
// same folder; commit() then puts each in its old one's place (rename), keeping the old file's
// permissions, and through a symbolic link replaces the file it points to. A file that is not a
// regular file (a device, a pipe) cannot be stood in for: it is written to directly, by commit(),
// before any file is replaced. Whatever is not committed is removed when the batch ends, on every way
// out. Both throw FileFailure (model::msg::FileUnwritable) naming the path as given.
class FileBatch {
public:
    FileBatch() = default;
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;
    ~FileBatch();

    void stage(const std::string& path, std::string_view bytes);
    void commit();

private:
    struct Staged {
        std::string path;       // as given
        std::string target;     // the file that takes its place
        std::string temporary;  // empty for a file written directly
        std::string bytes;      // what a file written directly receives
    };
    std::vector<Staged> staged_;
};

// One file, replaced only once its bytes are all written (a FileBatch of one).
void WriteFileWhole(const std::string& path, std::string_view bytes);

}  // namespace cli
