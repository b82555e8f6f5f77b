// bench/startup's stopwatch: starts a program and prints two times in microseconds, from the launch
// until the program maps its window, and until it first draws into it, then ends the program.
// Both are told by the X server itself (map and damage events), so nothing polls while the program
// starts. "Drawn" is the first frame: an empty window is mapped and drawn at once; a window that
// builds its controls after mapping would show its cost there.
//   startup_probe program [arguments]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long microseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

bool belongsTo(Display* display, Window window, pid_t pid) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                                          &count, &after, &data) == Success &&
                       data && format == 32 && count == 1;
    const bool ours = found && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data) XFree(data);
    return ours;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", argv[0]);
        return 2;
    }
    // Top-level windows are the root's children: their creation and mapping come to us.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const long long start = microseconds();
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    long long mapped = -1;
    Window window = None;
    while (true) {
        if (!XPending(display)) {
            // Nothing from the server yet: wait a little for it, then make sure the program still runs.
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(ConnectionNumber(display), &readable);
            timeval wait{0, 50000};
            select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "%s: %s ended before drawing its window\n", argv[0], argv[1]);
                return 1;
            }
            if (microseconds() - start > 60000000LL) {
                std::fprintf(stderr, "%s: %s drew no window within a minute\n", argv[0], argv[1]);
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const long long now = microseconds();
        if (event.type == CreateNotify) {
            // Watched from its creation, so that not even a drawing made at once is missed.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && mapped < 0 && belongsTo(display, event.xmap.window, child)) {
            mapped = now - start;
            window = event.xmap.window;
        } else if (event.type == damageEvent + XDamageNotify && mapped >= 0 &&
                   reinterpret_cast<XDamageNotifyEvent&>(event).drawable == window) {
            std::printf("%lld %lld\n", mapped, now - start);
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
