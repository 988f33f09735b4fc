/* A small X client for the end-to-end tests. There is no window manager under Xvfb, so it does
 * what one would:
 *   xclient close WINDOW          asks the window to close, as a close button does
 *                                 (WM_DELETE_WINDOW);
 *   xclient ping WINDOW SECONDS   sends the window a _NET_WM_PING and waits for the answer. The
 *                                 program answers while it reads its X events, so every event
 *                                 sent to it before (a key press) has reached it then;
 *   xclient cover WINDOW SECONDS  lays a white window over the window for that long and takes it
 *                                 away again, as another program's window would pass over it: the
 *                                 window then has to draw the uncovered part again;
 *   xclient focusaway SECONDS     opens a small window of its own, gives it the input focus, as
 *                                 a click into another program would, and keeps it for SECONDS.
 * Exit status: 0 done, 1 failure or no answer in time, 3 the window is gone. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static int windowGone = 0;

static int OnXError(Display* display, XErrorEvent* error) {
    (void)display;
    if (error->error_code == BadWindow) {
        windowGone = 1;
    }
    return 0;
}

static double Now(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

static void SendProtocolMessage(Display* display, Window window, Atom protocol, long token) {
    XEvent event;
    memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)protocol;
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = (long)window;
    event.xclient.data.l[3] = token;
    XSendEvent(display, window, False, NoEventMask, &event);
}

static int IsAnswer(const XEvent* event, Window root, Atom protocols, Atom ping, long token) {
    return event->type == ClientMessage && event->xclient.window == root &&
           event->xclient.message_type == protocols && event->xclient.format == 32 &&
           event->xclient.data.l[0] == (long)ping && event->xclient.data.l[3] == token;
}

static int Ping(Display* display, Window window, double seconds) {
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const long token = (long)getpid();
    /* The answer goes to the root window for the window manager; DestroyNotify tells that the
     * program closed its window instead of answering. */
    XSelectInput(display, root, SubstructureNotifyMask);
    XSelectInput(display, window, StructureNotifyMask);
    SendProtocolMessage(display, window, ping, token);
    XSync(display, False);
    const double deadline = Now() + seconds;
    while (!windowGone) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (IsAnswer(&event, root, protocols, ping, token)) {
                return 0;
            }
            if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                return 3;
            }
        }
        const double left = deadline - Now();
        if (left <= 0) {
            fprintf(stderr, "window 0x%lx did not answer a ping within %g s\n", window, seconds);
            return 1;
        }
        const int connection = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        struct timeval timeout = {(time_t)left, (suseconds_t)((left - (time_t)left) * 1e6)};
        select(connection + 1, &readable, NULL, NULL, &timeout);
    }
    return 3;
}

static int FocusAway(Display* display, double seconds) {
    const Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 32, 32, 0,
                                             0, 0);
    XSelectInput(display, other, StructureNotifyMask);
    XMapWindow(display, other);
    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify);
    XSetInputFocus(display, other, RevertToParent, CurrentTime);
    XSync(display, False);
    usleep((useconds_t)(seconds * 1e6));
    return 0;
}

/* Without a window manager nothing keeps a covered window's pixels: the X server asks the window
 * to draw the uncovered part again (an Expose event), and until it does the cover's white stays. */
static int Cover(Display* display, Window window, double seconds) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || windowGone) {
        return 3;
    }
    Window child;
    int x = 0;
    int y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XSetWindowAttributes settings;
    settings.override_redirect = True;
    settings.background_pixel = WhitePixel(display, DefaultScreen(display));
    const Window cover = XCreateWindow(display, DefaultRootWindow(display), x, y,
                                       (unsigned)attributes.width, (unsigned)attributes.height, 0,
                                       CopyFromParent, InputOutput, CopyFromParent,
                                       CWOverrideRedirect | CWBackPixel, &settings);
    XMapRaised(display, cover);
    XSync(display, False);
    usleep((useconds_t)(seconds * 1e6));
    XDestroyWindow(display, cover);
    XSync(display, False);
    return 0;
}

int main(int argc, char** argv) {
    const int focusAway = argc == 3 && strcmp(argv[1], "focusaway") == 0;
    const int timed = argc == 4 && (strcmp(argv[1], "ping") == 0 || strcmp(argv[1], "cover") == 0);
    if (!focusAway && !timed && !(argc == 3 && strcmp(argv[1], "close") == 0)) {
        fprintf(stderr,
                "usage: %s close WINDOW | ping WINDOW SECONDS | cover WINDOW SECONDS | "
                "focusaway SECONDS\n",
                argv[0]);
        return 1;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "cannot open display\n");
        return 1;
    }
    XSetErrorHandler(OnXError);
    const Window window = (Window)strtoul(argv[2], NULL, 0);
    int status;
    if (focusAway) {
        status = FocusAway(display, atof(argv[2]));
    } else if (strcmp(argv[1], "close") == 0) {
        SendProtocolMessage(display, window, XInternAtom(display, "WM_DELETE_WINDOW", False), 0);
        XSync(display, False);
        status = windowGone ? 3 : 0;
    } else if (strcmp(argv[1], "ping") == 0) {
        status = Ping(display, window, atof(argv[3]));
    } else {
        status = Cover(display, window, atof(argv[3]));
    }
    XCloseDisplay(display);
    return status;
}
