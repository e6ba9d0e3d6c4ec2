// keyboard-light NAME: lights a named keyboard light (an XKB indicator, such as "Scroll Lock") of
// the X server on $DISPLAY, as the keyboard would, for as long as it runs, and puts it out when
// ended (SIGTERM). Says "lit" once the light is on. For the end-to-end tests.
#include <X11/XKBlib.h>

#include <csignal>
#include <cstdio>

namespace {

bool SetLight(Display* display, Atom name, bool on) {
  Bool now = !on;
  return XkbSetNamedIndicator(display, name, True, on, False, nullptr) &&
         XkbGetNamedIndicator(display, name, nullptr, &now, nullptr, nullptr) && now == on;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: keyboard-light NAME\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "keyboard-light: cannot open the display\n");
    return 1;
  }
  const Atom name = XInternAtom(display, argv[1], False);
  if (!SetLight(display, name, true)) {
    std::fprintf(stderr, "keyboard-light: the light \"%s\" did not come on\n", argv[1]);
    return 1;
  }
  std::printf("lit\n");
  std::fflush(stdout);
  // Until SIGTERM, which puts the light out: the server does not always do it when we go.
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  sigprocmask(SIG_BLOCK, &term, nullptr);
  int signal = 0;
  sigwait(&term, &signal);
  const bool out = SetLight(display, name, false);
  XCloseDisplay(display);
  return out ? 0 : 1;
}
