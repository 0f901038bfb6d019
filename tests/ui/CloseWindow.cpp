// close_window TITLE SECONDS: waits for a visible top-level X11 window named
// TITLE and asks it to close, as a window manager's close button does.
// Exits 0 once asked, 1 when no such window appeared in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// Returns the first viewable direct child of the root window whose name equals the title exactly,
// or 0 when there is none. Windows nested deeper are not searched.
Window FindWindow(Display* display, const char* title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        char* name = nullptr;
        // The order matters: the attributes are filled only if the first call succeeds, and a name
        // is fetched only for a viewable window. A window without a name is skipped.
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0)
                found = children[i];
            // Xlib allocated the name, so it is freed whether or not it matched.
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: close_window TITLE SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "close_window: cannot open the display\n");
        return 1;
    }
    // The steady clock keeps the wait right if the system time is changed. With 0 seconds there is
    // still one search, since the loop looks before it checks the deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    Window window = 0;
    while (!(window = FindWindow(display, argv[1]))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "close_window: no window named \"%s\" appeared\n", argv[1]);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::printf("found window \"%s\"\n", argv[1]);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // A WM_PROTOCOLS message carrying WM_DELETE_WINDOW asks the program to close the window
    // itself, so it can still clean up or refuse.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; flushing sends it to the server. Exit code 0 therefore
    // means asked, not closed.
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
