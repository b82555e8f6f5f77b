#include "cli/template_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "aero/error.h"
#include "cli/output.h"
#include "cli/template_data.h"

extern char** environ;

namespace cli {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> candidates() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const fs::path folder = ec ? fs::path(".") : self.parent_path();
    return {folder / TemplateProgram, folder / ".." / "libexec" / "tarvik" / TemplateProgram};
}

// Closes both ends of a pipe on every way out.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        if (::pipe2(fd, O_CLOEXEC) != 0) throw aero::Error(std::string(msg::TemplateProgramFailed));
    }
    ~Pipe() { closeEnd(0), closeEnd(1); }
    void closeEnd(int i) {
        if (fd[i] >= 0) ::close(fd[i]);
        fd[i] = -1;
    }
};

// A write into a pipe whose reader has gone fails with EPIPE instead of ending this process.
struct IgnoreSigpipe {
    struct sigaction old {};
    IgnoreSigpipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &old);
    }
    ~IgnoreSigpipe() { ::sigaction(SIGPIPE, &old, nullptr); }
};

}  // namespace

void RunTemplateProgram(const std::string& path, const view::Template& t) {
    const std::vector<fs::path> places = candidates();
    const fs::path* program = nullptr;
    for (const fs::path& p : places)
        if (::access(p.c_str(), X_OK) == 0) {
            program = &p;
            break;
        }
    if (!program)
        throw aero::Error(aero::withText(
            msg::TemplateProgramMissing,
            places[0].parent_path().string() + ", " + places[1].parent_path().lexically_normal().string()));

    const std::string data = EncodeTemplate(t);
    Pipe input, messages;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.fd[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, messages.fd[1], STDERR_FILENO);
    std::string name(TemplateProgram);
    std::string target = path;
    char* argv[] = {name.data(), target.data(), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program->c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw aero::Error(std::string(msg::TemplateProgramFailed));
    input.closeEnd(0);
    messages.closeEnd(1);
    {
        // It reads everything before it writes anything, so its messages cannot fill their pipe first.
        const IgnoreSigpipe quiet;
        WriteAll(input.fd[1], data);
        input.closeEnd(1);
    }
    std::string message;
    char buffer[4096];
    for (ssize_t n; (n = ::read(messages.fd[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        message.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    throw aero::Error(message.empty() ? std::string(msg::TemplateProgramFailed) : message);
}

}  // namespace cli
