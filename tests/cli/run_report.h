#pragma once
// Runs the built tarvik-report in a child process set up as a user's shell would: its arguments, its
// standard input, where its standard output goes, a file-size limit, its folder and its environment.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../support/temp_dir.h"

namespace testing_report {

namespace fs = std::filesystem;

inline const fs::path Examples = fs::path(TARVIK_SOURCE_DIR) / "examples";

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// Where the child's standard output goes: a file read back, /dev/full, or a terminal.
enum class Stdout { Captured, Full, Terminal };

struct Invocation {
    std::vector<std::string> args;
    std::string stdinFile = {};  // empty: /dev/null
    Stdout stdout_ = Stdout::Captured;
    std::optional<rlim_t> fileSizeLimit = {};  // bytes; SIGXFSZ then ignored, so writes fail with EFBIG
    fs::path cwd = Examples;
    std::string program = TARVIK_REPORT;
    std::vector<std::pair<std::string, std::string>> environment = {};  // set in the child; "" unsets
};

// Runs the built executable in a child process set up as the invocation says.
inline Outcome run(const Invocation& how) {
    const testing_support::TempDir io;
    const fs::path out = io.path() / "out";
    const fs::path err = io.path() / "err";
    int terminal = -1;
    std::string terminalName;
    if (how.stdout_ == Stdout::Terminal) {
        terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) {
            ADD_FAILURE() << "no terminal";
            return {};
        }
        terminalName = ptsname(terminal);
    }
    const std::string outName = how.stdout_ == Stdout::Full       ? "/dev/full"
                                : how.stdout_ == Stdout::Terminal ? terminalName
                                                                  : out.string();
    std::vector<std::string> args = {how.program};
    args.insert(args.end(), how.args.begin(), how.args.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int in = open(how.stdinFile.empty() ? "/dev/null" : how.stdinFile.c_str(), O_RDONLY);
        const int o = open(outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || o < 0 || e < 0 || chdir(how.cwd.c_str()) != 0) _exit(126);
        for (const auto& [name, value] : how.environment)
            value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
        dup2(in, 0), dup2(o, 1), dup2(e, 2);
        if (how.fileSizeLimit) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*how.fileSizeLimit, *how.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (terminal >= 0) close(terminal);
    EXPECT_TRUE(WIFEXITED(status));
    return {WEXITSTATUS(status), how.stdout_ == Stdout::Captured ? slurp(out) : "", slurp(err)};
}

inline Outcome run(const std::vector<std::string>& args) { return run(Invocation{args}); }

}  // namespace testing_report
