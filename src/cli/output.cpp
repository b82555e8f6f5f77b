#include "cli/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "aero/error.h"
#include "model/text_file.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void WriteFileWhole(const std::string& path, std::string_view bytes) {
    const auto fail = [&path] { return aero::Error(aero::withText(model::msg::FileUnwritable, path)); };
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) throw fail();
        const bool written = WriteAll(fd, bytes);
        if (::close(fd) != 0 || !written) throw fail();
        return;
    }
    // Through a symbolic link, the file it points to is replaced and the link stays.
    std::error_code ec;
    const fs::path file = exists ? fs::canonical(path, ec) : fs::path(path);
    if (ec) throw fail();
    std::string temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) throw fail();
    mode_t mode = 0;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw fail();
    }
}

}  // namespace cli
