#pragma once
// tarvik-report run as a user runs it: a child process with its standard streams as files, a terminal
// or /dev/full, in a folder of its own, under a file-size limit if asked; its exit code, what it printed,
// how long it took and its peak memory.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../support/temp_dir.h"

namespace testing_cli {

namespace fs = std::filesystem;

inline const fs::path Examples = fs::path(TARVIK_SOURCE_DIR) / "examples";
inline const std::string Exemple = "Voilures/Exemple.ail";
inline const std::string Pente = "Voilures/Pente.ail";
inline const std::string Thermique = "Voilures/Thermique 2m5 V.ail";
inline const std::string Unwritable = "tarvik-report: Erreur d'écriture : sortie standard\n";

inline std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Outcome {
    int code = -1;  // -1: ended by a signal, or killed after TimeLimit
    std::string out;
    std::string err;
    double seconds = 0;         // from start to end
    // The program's peak memory (VmHWM), sampled while it runs: the system's own figure for a child
    // (ru_maxrss) starts from the fork, which holds the whole test process, sanitizers and all.
    long maxRssKilobytes = 0;
    int memorySamples = 0;  // how many samples were taken after the program started
};

// The peak memory of `pid` so far, once it runs `program` (its name, as the system shortens it); nothing
// before its exec, nor once it has ended.
inline std::optional<long> peakMemoryKilobytes(pid_t pid, const std::string& program) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string name = fs::path(program).filename().string().substr(0, 15);
    bool running = false;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Name:")) running = line.substr(line.find_first_not_of(" \t", 5)) == name;
        if (running && line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return std::nullopt;
}

// A child still running after this is killed: a hang fails the test instead of stopping it.
inline constexpr std::chrono::seconds TimeLimit{30};

// Where the child's standard output goes: a file read back, /dev/full, or a terminal.
enum class Stdout { Captured, Full, Terminal };

struct Invocation {
    std::vector<std::string> args;
    std::string stdinFile = {};  // empty: /dev/null
    Stdout stdout_ = Stdout::Captured;
    // Bytes; SIGXFSZ left at its default, which ends a program that does not ignore it.
    std::optional<rlim_t> fileSizeLimit = {};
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
            signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{*how.fileSizeLimit, *how.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    rusage usage{};
    long peak = 0;
    int samples = 0;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (const std::optional<long> now = peakMemoryKilobytes(child, how.program)) {
            peak = std::max(peak, *now);
            ++samples;
        }
        if (std::chrono::steady_clock::now() - start > TimeLimit) kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (terminal >= 0) close(terminal);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            how.stdout_ == Stdout::Captured ? slurp(out) : "",
            slurp(err),
            took.count(),
            peak,
            samples};
}

inline Outcome run(const std::vector<std::string>& args) { return run(Invocation{args}); }

}  // namespace testing_cli
