#pragma once
// Writes that fail for real, as on a full disk: a child process under a file-size limit, or a small
// tmpfs filled up. Plain POSIX, for the GoogleTest and the QtTest programs alike.

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace testing_support {

// Runs `body` in a child process whose writes past `limit` bytes of a file fail with EFBIG (SIGXFSZ
// ignored, as a program that does not expect it would see it) and returns its exit code; -1 when
// it ended otherwise (a crash). The body returns its exit code; an exception is code 99.
inline int RunWithFileSizeLimit(rlim_t limit, const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const rlimit fsize{limit, limit};
        int code = 98;
        if (setrlimit(RLIMIT_FSIZE, &fsize) == 0 && std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR) {
            try {
                code = body();
            } catch (...) {
                code = 99;
            }
        }
        _exit(code);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A 64 KiB tmpfs on a fresh folder, unmounted and removed at the end. Mounting needs root (or a
// user namespace): mounted() says whether it worked, for the test to skip when it did not.
class SmallTmpfs {
public:
    SmallTmpfs() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("tarvik-tmpfs-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallTmpfs() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return path_; }

    // Fills what is left with one file, written until the disk refuses; true when it is full.
    bool fill() const {
        std::FILE* file = std::fopen((path_ / "filler").c_str(), "wb");
        if (!file) return false;
        const std::string block(1024, 'f');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size() && std::fflush(file) == 0) {
        }
        // Single bytes until the last block is gone too.
        while (std::fputc('f', file) != EOF && std::fflush(file) == 0) {
        }
        std::fclose(file);
        return true;
    }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

}  // namespace testing_support
