// quorvel_wm_ping WINDOW SECONDS: sends the window manager's _NET_WM_PING to an X window and
// waits for its answer, as a window manager does to find a program that no longer responds.
// Exit 0 on the answer, 1 when none came in time, 2 on bad arguments or no display.
#include <X11/Xlib.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};

bool IsPong(const XEvent& event, Atom protocols, Atom ping, Window window, long stamp) {
  return event.type == ClientMessage && event.xclient.message_type == protocols &&
         event.xclient.format == 32 && static_cast<Atom>(event.xclient.data.l[0]) == ping &&
         event.xclient.data.l[1] == stamp && static_cast<Window>(event.xclient.data.l[2]) == window;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quorvel_wm_ping WINDOW SECONDS\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const double seconds = std::strtod(argv[2], nullptr);
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display || window == 0 || seconds <= 0) {
    std::fprintf(stderr, "quorvel_wm_ping: no display or bad arguments\n");
    return 2;
  }
  Display* d = display.get();
  const Window root = DefaultRootWindow(d);
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
  // The answer goes to the root window for the window manager; selecting structure changes there
  // is enough to be told of it as well.
  XSelectInput(d, root, SubstructureNotifyMask);

  const long stamp =
      static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7FFFFFFF) |
      1;
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = protocols;
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(ping);
  request.xclient.data.l[1] = stamp;
  request.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(d, window, False, NoEventMask, &request);
  XFlush(d);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    while (XPending(d) > 0) {
      XEvent event;
      XNextEvent(d, &event);
      if (IsPong(event, protocols, ping, window, stamp)) return 0;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd connection{ConnectionNumber(d), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::max<long long>(1, left.count())));
  }
  return 1;
}
