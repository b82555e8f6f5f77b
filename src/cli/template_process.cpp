/*
 * Runs the separate PDF program as a child process and returns what it prints. RunTemplateProgram
 * finds the executable, sends the encoded template down one pipe, then collects the document and
 * the error messages from two others until both close. Only then does it wait for the child, whose
 * exit status decides between returning the document and throwing. Pipe and IgnoreSigpipe restore
 * descriptors and signal handling on exceptions too.
 */
#include "cli/template_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "aero/error.h"
#include "cli/output.h"
#include "cli/template_data.h"

#ifndef TARVIK_TEMPLATE_FROM_BIN
// Joined to the executable's folder with the path operator /, so a build that defines an absolute
// path here replaces that folder altogether.
#define TARVIK_TEMPLATE_FROM_BIN "../libexec/tarvik"
#endif

extern char** environ;

namespace cli {

namespace {

namespace fs = std::filesystem;

// The link gives the running executable's own path, whatever the current folder or PATH. If it
// cannot be read, the search starts from the current folder.
std::vector<fs::path> candidates() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    const fs::path folder = ec ? fs::path(".") : self.parent_path();
    return {folder / TemplateProgram, folder / TARVIK_TEMPLATE_FROM_BIN / TemplateProgram};
}

// Closes both ends of a pipe on every way out.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        // Close-on-exec keeps the child from inheriting these ends. A stray copy of the input's
        // write end would stop it from ever seeing end of input.
        if (::pipe2(fd, O_CLOEXEC) != 0) throw aero::Error(words::Id::TemplateProgramFailed);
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

std::string RunTemplateProgram(const view::Template& t) {
    const std::vector<fs::path> places = candidates();
    const fs::path* program = nullptr;
    for (const fs::path& p : places)
        if (::access(p.c_str(), X_OK) == 0) {
            program = &p;
            break;
        }
    // Normalizing makes the message readable: /opt/bin/../libexec/tarvik is shown as
    // /opt/libexec/tarvik.
    if (!program)
        throw aero::Error(words::Id::TemplateProgramMissing,
                          {places[0].parent_path().string() + ", " +
                           places[1].parent_path().lexically_normal().string()});

    const std::string data = EncodeTemplate(t);
    Pipe input, pdf, messages;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry close-on-exec, so just these three survive into the
    // program.
    posix_spawn_file_actions_adddup2(&actions, input.fd[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pdf.fd[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, messages.fd[1], STDERR_FILENO);
    std::string name(TemplateProgram);
    std::string target = "-";
    char* argv[] = {name.data(), target.data(), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program->c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw aero::Error(words::Id::TemplateProgramFailed);
    // The parent drops the child's ends; while it held a write end open, reading that pipe would
    // never reach end of file.
    input.closeEnd(0);
    pdf.closeEnd(1);
    messages.closeEnd(1);
    {
        // It reads everything before it writes anything, so its messages cannot fill their pipe first.
        const IgnoreSigpipe quiet;
        // A false result is not acted on: a child that stopped reading early is judged below by
        // its exit status and messages.
        WriteAll(input.fd[1], data);
        input.closeEnd(1);
    }
    // The document and the messages, read together: either may fill its pipe while the other waits.
    std::string document, message;
    pollfd ends[2] = {{pdf.fd[0], POLLIN, 0}, {messages.fd[0], POLLIN, 0}};
    std::string* into[2] = {&document, &message};
    char buffer[65536];
    while (ends[0].fd >= 0 || ends[1].fd >= 0) {
        if (::poll(ends, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, hang-up included: read() then returns what is left, and
            // finally 0, which retires the descriptor.
            if (ends[i].fd < 0 || ends[i].revents == 0) continue;
            const ssize_t n = ::read(ends[i].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ends[i].fd = -1;  // poll leaves a negative descriptor alone
                continue;
            }
            into[i]->append(buffer, static_cast<std::size_t>(n));
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A document is returned only on a normal exit with status 0, so partial output from a failed
    // or killed child is dropped.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return document;
    while (!message.empty() && message.back() == '\n') message.pop_back();
    if (message.empty()) throw aero::Error(words::Id::TemplateProgramFailed);
    throw aero::Error(message);
}

}  // namespace cli
