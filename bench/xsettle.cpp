// Times what a command does to the screen: runs it, follows X Damage on the root window until
// the screen has been still for a while, and prints when drawing began and ended.
//
//   xsettle [--quiet MS] [--timeout MS] [--detach] [--until-drawn|--until-content] -- COMMAND...
//   xsettle [--quiet MS] [--timeout MS] [--until-drawn|--until-content] --key KEYSYM | --click X Y
//   xsettle [--quiet MS] [--timeout MS] --uncover
//
// Prints "first last mapped drawn pid paints content widest" in milliseconds from the start (-1
// for what never came): the first and last damage, the first top-level window mapped, the first
// damage inside it (its background, as often as not), the pid, how many times at least half of
// that window was drawn at once, the last damage inside it, and the most pixels drawn at once.
// --detach leaves the command running (a program being started); --until-drawn stops once a new
// window is first drawn;
// --until-content once nothing has been drawn inside it for the quiet time after its first
// drawing (its content is there, even where something elsewhere keeps moving); --uncover
// times the repaint of everything under a window of its own covering the screen, as it goes.
// --key and --click press a key or the first mouse button through XTest, the clock starting as
// the press is sent: a program that answers input is timed from the input, not from the start
// of a process that sends it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Watch {
  Display* display;
  Window root;
  int damageEvent;
  double quietMs;
  double timeoutMs;
  bool untilDrawn;
  bool untilContent;
};

struct Outcome {
  double first = -1, last = -1, mapped = -1, drawn = -1, content = -1;
  int paints = 0;
  long widest = 0;
};

bool Inside(const XRectangle& area, int x, int y, int w, int h) {
  return x < area.x + area.width && area.x < x + w && y < area.y + area.height && area.y < y + h;
}

// Follows the screen from `start` until it has been still for the quiet time after a first
// damage (or the time is up).
Outcome Follow(const Watch& watch, Clock::time_point start) {
  Outcome out;
  XRectangle mappedArea{};
  const int fd = ConnectionNumber(watch.display);
  for (;;) {
    while (XPending(watch.display)) {
      XEvent event;
      XNextEvent(watch.display, &event);
      const double now = Since(start);
      if (event.type == watch.damageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (out.first < 0) out.first = now;
        out.last = now;
        const XRectangle& r = damage.area;
        out.widest = std::max(out.widest, static_cast<long>(r.width) * r.height);
        if (out.mapped >= 0 && Inside(mappedArea, r.x, r.y, r.width, r.height)) {
          if (out.drawn < 0) out.drawn = now;
          out.content = now;
          if (2 * r.width * r.height >= mappedArea.width * mappedArea.height) ++out.paints;
        }
      } else if (event.type == MapNotify && out.mapped < 0 && !event.xmap.override_redirect) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(watch.display, event.xmap.window, &attributes)) {
          out.mapped = now;
          mappedArea = {static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                        static_cast<unsigned short>(attributes.width),
                        static_cast<unsigned short>(attributes.height)};
        }
      }
    }
    const double now = Since(start);
    if (now > watch.timeoutMs || (watch.untilDrawn && out.drawn >= 0)) return out;
    if (watch.untilContent && out.content >= 0 && now - out.content > watch.quietMs) return out;
    if (out.last >= 0 && now - out.last > watch.quietMs) return out;
    const double wait = out.last >= 0 ? out.last + watch.quietMs - now : watch.timeoutMs - now;
    timeval tv{0, static_cast<suseconds_t>(std::max(wait, 1.0) * 1000)};
    tv.tv_sec = tv.tv_usec / 1000000;
    tv.tv_usec %= 1000000;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    select(fd + 1, &fds, nullptr, nullptr, &tv);
  }
}

// Waits until nothing has been drawn for the quiet time, so a measure starts on a still screen;
// gives up after a second on a screen that keeps moving (a bar on its timer).
void Still(const Watch& watch) {
  Watch still = watch;
  still.timeoutMs = watch.quietMs;
  still.untilDrawn = false;
  still.untilContent = false;
  const Clock::time_point start = Clock::now();
  while (Follow(still, Clock::now()).last >= 0 && Since(start) < 1000) {
  }
}

int Usage() {
  std::fprintf(stderr, "usage: xsettle [--quiet MS] [--timeout MS] [--detach] "
                       "[--until-drawn|--until-content] -- COMMAND...\n"
                       "       xsettle [--quiet MS] [--timeout MS] [--until-drawn|--until-content] "
                       "--key KEYSYM | --click X Y\n"
                       "       xsettle [--quiet MS] [--timeout MS] --uncover\n");
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  double quietMs = 300;
  double timeoutMs = 20000;
  bool detach = false;
  bool untilDrawn = false;
  bool untilContent = false;
  bool uncover = false;
  const char* key = nullptr;
  int clickX = -1;
  int clickY = -1;
  int commandAt = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--quiet" && i + 1 < argc)
      quietMs = std::atof(argv[++i]);
    else if (arg == "--timeout" && i + 1 < argc)
      timeoutMs = std::atof(argv[++i]);
    else if (arg == "--detach")
      detach = true;
    else if (arg == "--until-drawn")
      untilDrawn = true;
    else if (arg == "--until-content")
      untilContent = true;
    else if (arg == "--uncover")
      uncover = true;
    else if (arg == "--key" && i + 1 < argc)
      key = argv[++i];
    else if (arg == "--click" && i + 2 < argc) {
      clickX = std::atoi(argv[++i]);
      clickY = std::atoi(argv[++i]);
    } else if (arg == "--") {
      commandAt = i + 1;
      break;
    } else
      return Usage();
  }
  const bool input = key || clickX >= 0;
  const bool command = commandAt > 0 && commandAt < argc;
  if (int(uncover) + int(input) + int(command) != 1 || (key && clickX >= 0)) return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xsettle: no X display\n");
    return 1;
  }
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "xsettle: the X server has no Damage extension\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XDamageCreate(display, root, XDamageReportRawRectangles);
  XSelectInput(display, root, SubstructureNotifyMask);
  const Watch watch{display, root, damageEvent, quietMs, timeoutMs, untilDrawn, untilContent};

  Window cover = 0;
  if (uncover) {
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    cover =
        XCreateWindow(display, root, 0, 0, DisplayWidth(display, DefaultScreen(display)),
                      DisplayHeight(display, DefaultScreen(display)), 0, CopyFromParent,
                      InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, cover);
  }
  KeyCode keyCode = 0;
  if (key) {
    const KeySym sym = XStringToKeysym(key);
    keyCode = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (!keyCode) {
      std::fprintf(stderr, "xsettle: no key %s\n", key);
      return 2;
    }
  }
  int xtestEvent = 0, xtestError = 0, xtestMajor = 0, xtestMinor = 0;
  if (input && !XTestQueryExtension(display, &xtestEvent, &xtestError, &xtestMajor, &xtestMinor)) {
    std::fprintf(stderr, "xsettle: the X server has no XTest extension\n");
    return 1;
  }
  // The pointer goes first: what it crosses on its way is not the click's doing.
  if (clickX >= 0) XTestFakeMotionEvent(display, -1, clickX, clickY, CurrentTime);
  XSync(display, False);
  Still(watch);

  pid_t child = -1;
  const Clock::time_point start = Clock::now();
  if (uncover) {
    XUnmapWindow(display, cover);
    XFlush(display);
  } else if (key) {
    XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
    XFlush(display);
  } else if (clickX >= 0) {
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
  } else {
    child = fork();
    if (child == 0) {
      close(ConnectionNumber(display));
      execvp(argv[commandAt], argv + commandAt);
      std::perror("xsettle: exec");
      _exit(127);
    }
  }
  const Outcome out = Follow(watch, start);
  if (child > 0 && !detach) waitpid(child, nullptr, 0);
  std::printf("%.2f %.2f %.2f %.2f %d %d %.2f %ld\n", out.first, out.last, out.mapped, out.drawn,
              static_cast<int>(child), out.paints, out.content, out.widest);
  if (cover) XDestroyWindow(display, cover);
  XCloseDisplay(display);
  return 0;
}
