/*
 * Writes bytes to descriptors and files, holding back the replacement of a regular file until its
 * new content is complete on disk. stage() writes a temporary beside the target and records it in
 * staged_; commit() writes the non-regular targets first, then renames the temporaries into place.
 * An empty temporary field marks an entry with nothing to rename or unlink, and commit() and the
 * destructor both go by it.
 */
#include "cli/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "aero/error.h"
#include "cli/file_failure.h"
#include "model/text_file.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

FileFailure unwritable(const std::string& path) {
    return FileFailure(path, aero::Error(words::Id::FileUnwritable, {path}));
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    // If write() takes 4 of 10 bytes, the view shrinks to the last 6 and the loop goes on. A
    // return of zero counts as failure, so the loop cannot spin.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

FileBatch::~FileBatch() {
    for (const Staged& s : staged_)
        if (!s.temporary.empty()) ::unlink(s.temporary.c_str());
}

void FileBatch::stage(const std::string& path, std::string_view bytes) {
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        staged_.push_back({path, path, {}, std::string(bytes)});
        return;
    }
    std::error_code ec;
    // Resolving links first puts the temporary in the real file's folder; rename() cannot cross
    // filesystems.
    const fs::path file = exists ? fs::canonical(path, ec) : fs::path(path);
    if (ec) throw unwritable(path);
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) throw unwritable(path);
    // Known to the batch at once, so that it goes whatever happens next.
    staged_.push_back({path, file.string(), temporary, {}});
    mode_t mode = 0;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so the second call puts it back. With a mask of
        // 022, 0666 becomes 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close() is tested first so that the descriptor is released even after a failed write.
    if (::close(fd) != 0 || !written) throw unwritable(path);
}

void FileBatch::commit() {
    for (Staged& s : staged_) {
        if (!s.temporary.empty()) continue;
        const int fd = ::open(s.target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) throw unwritable(s.path);
        const bool written = WriteAll(fd, s.bytes);
        if (::close(fd) != 0 || !written) throw unwritable(s.path);
    }
    for (Staged& s : staged_) {
        if (s.temporary.empty()) continue;
        if (::rename(s.temporary.c_str(), s.target.c_str()) != 0) throw unwritable(s.path);
        // The destructor now has nothing to unlink. A batch is committed once, since this entry
        // now looks like one written directly.
        s.temporary.clear();
    }
}

void WriteFileWhole(const std::string& path, std::string_view bytes) {
    FileBatch batch;
    batch.stage(path, bytes);
    batch.commit();
}

}  // namespace cli
