// A small X client for the Xvfb lane, the two things xdotool cannot do:
//   xprobe ping WINDOW TIMEOUT_MS   exit 0 when the window's client answers in time (below),
//                                   1 when it does not (its event loop is stuck), 2 on a bad window
//   xprobe own [TARGET...]          owns CLIPBOARD and PRIMARY offering only these targets (none at all
//                                   when given none) until killed: a clipboard without text, held by
//                                   another program as on a desktop
//   xprobe text TEXT                owns them offering TEXT as UTF-8 text until killed: what another
//                                   program copied
//   xprobe windows PID              the process's windows on screen, with position, size and title
//   xprobe keys                     the top-level window that typed keys reach now: the one holding the
//                                   input focus, or the one under the pointer when the focus is the
//                                   root window (as after a box closed without a window manager); 0
//                                   when they reach none
//   xprobe close WINDOW             asks the window to close (WM_DELETE_WINDOW), as a title bar's
//                                   close button does
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int badWindow = 0;

// A drag-and-drop handshake stands for a ping: the window's client answers XdndPosition with
// XdndStatus from its event loop, so a client stuck in a handler does not. (Qt 6.4 does not answer
// _NET_WM_PING without a window manager.) The offered type holds no text: nothing can be dropped.
int ping(Display* display, Window window, int timeoutMs) {
    const Window root = DefaultRootWindow(display);
    const Window source = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    const Atom enter = atom("XdndEnter"), position = atom("XdndPosition"), status = atom("XdndStatus"),
               leave = atom("XdndLeave");
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, root, 2, 2, &x, &y, &child);
    auto send = [&](Atom type, long l1, long l2, long l3, long l4) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(source);
        event.xclient.data.l[1] = l1;
        event.xclient.data.l[2] = l2;
        event.xclient.data.l[3] = l3;
        event.xclient.data.l[4] = l4;
        XSendEvent(display, window, False, NoEventMask, &event);
    };
    send(enter, 5L << 24, static_cast<long>(atom("application/x-xprobe")), 0, 0);
    send(position, 0, (static_cast<long>(x) << 16) | y, CurrentTime,
         static_cast<long>(atom("XdndActionCopy")));
    XSync(display, False);
    if (badWindow) return 2;
    int code = 1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (code == 1 && std::chrono::steady_clock::now() < end) {
        while (XPending(display)) {
            XEvent reply;
            XNextEvent(display, &reply);
            if (reply.type == ClientMessage && reply.xclient.message_type == status &&
                static_cast<Window>(reply.xclient.data.l[0]) == window)
                code = 0;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (code == 1) poll(&fd, 1, 20);
    }
    send(leave, 0, 0, 0, 0);
    XSync(display, False);
    return code;
}

// Offers `names`, each answered with `bytes`.
int own(Display* display, const std::vector<std::string>& names, const std::string& bytes) {
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom targetsAtom = XInternAtom(display, "TARGETS", False);
    std::vector<Atom> offered{targetsAtom};
    for (const std::string& name : names) offered.push_back(XInternAtom(display, name.c_str(), False));
    const Atom selections[] = {XInternAtom(display, "CLIPBOARD", False), XA_PRIMARY};
    for (Atom selection : selections) XSetSelectionOwner(display, selection, window, CurrentTime);
    int held = 2;
    XFlush(display);
    std::printf("owned\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        // Selecting text in a field takes PRIMARY; the clipboard stays ours until taken too.
        if (event.type == SelectionClear && --held == 0) return 0;
        if (event.type != SelectionRequest) continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        XSelectionEvent answer{};
        answer.type = SelectionNotify;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.time = request.time;
        answer.property = None;
        const Atom property = request.property == None ? request.target : request.property;
        if (request.target == targetsAtom) {
            XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered.data()),
                            static_cast<int>(offered.size()));
            answer.property = property;
        } else {
            for (std::size_t i = 1; i < offered.size(); ++i)
                if (offered[i] == request.target) {
                    XChangeProperty(display, request.requestor, property, request.target, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<int>(bytes.size()));
                    answer.property = property;
                }
        }
        XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
        XFlush(display);
    }
}

// The top-level windows of process `pid` on screen, in stacking order (the topmost last), one a line:
// "id x y width height title".
int windows(Display* display, unsigned long pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &rootReturn, &parent, &children, &count)) return 1;
    for (unsigned int i = 0; i < count; ++i) {
        const Window w = children[i];
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, w, &attributes) || attributes.map_state != IsViewable) continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        bool ours = false;
        if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data) == Success &&
            data && items == 1)
            ours = *reinterpret_cast<unsigned long*>(data) == pid;
        if (data) XFree(data);
        if (!ours) continue;
        std::string title;
        data = nullptr;
        if (XGetWindowProperty(display, w, nameAtom, 0, 1024, False, utf8, &type, &format, &items, &after,
                               &data) == Success &&
            data)
            title.assign(reinterpret_cast<char*>(data), items);
        if (data) XFree(data);
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display, w, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        std::printf("%lu %d %d %d %d %s\n", w, x, y, attributes.width, attributes.height, title.c_str());
    }
    if (children) XFree(children);
    return 0;
}

// The child of the root window that holds `w`.
Window topLevel(Display* display, Window w) {
    const Window root = DefaultRootWindow(display);
    for (;;) {
        Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, w, &rootReturn, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root || parent == 0) return w;
        w = parent;
    }
}

int keys(Display* display) {
    const Window root = DefaultRootWindow(display);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    Window target = 0;
    if (focus == PointerRoot || focus == root) {
        Window rootReturn = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        XQueryPointer(display, root, &rootReturn, &child, &rx, &ry, &wx, &wy, &mask);
        target = child;
    } else if (focus != None) {
        target = topLevel(display, focus);
    }
    std::printf("%lu\n", target);
    return 0;
}

int closeWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return badWindow ? 2 : 0;
}

int onError(Display*, XErrorEvent*) {
    badWindow = 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: no X display\n");
        return 3;
    }
    XSetErrorHandler(onError);
    if (argc == 4 && std::strcmp(argv[1], "ping") == 0) {
        const int code =
            ping(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]));
        return badWindow ? 2 : code;
    }
    if (argc == 3 && std::strcmp(argv[1], "windows") == 0)
        return windows(display, std::strtoul(argv[2], nullptr, 0));
    if (argc >= 2 && std::strcmp(argv[1], "own") == 0)
        return own(display, {argv + 2, argv + argc}, std::string("\x89PNG\0\1\2\3", 8));
    if (argc == 3 && std::strcmp(argv[1], "text") == 0)
        return own(display, {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING", "TEXT"}, argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "keys") == 0) return keys(display);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return closeWindow(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    std::fprintf(stderr,
                 "usage: xprobe ping WINDOW TIMEOUT_MS | xprobe own [TARGET...] | xprobe text TEXT | "
                 "xprobe windows PID | xprobe keys | xprobe close WINDOW\n");
    return 3;
}
