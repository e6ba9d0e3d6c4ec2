// Message maps: a class's typed table binding messages, commands and notifications to its
// handlers; a class without an entry falls through to its base's table.
#pragma once

#include "platform/base/Point.h"
#include "platform/base/Types.h"

#include <span>

class CCmdTarget;
class CCmdUI;
struct CREATESTRUCT;

namespace platform {

enum class EntryKind : unsigned char { Message, Command, UpdateCommandUI, Notify };

struct MessageArgs {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  CCmdUI* cmdUI = nullptr;
};

struct MessageEntry {
  EntryKind kind;
  UINT code;   // the message (Message) or the command or control id (the others)
  UINT notify; // the notification code (Notify)
  LRESULT (*thunk)(CCmdTarget&, const MessageArgs&);
};

struct MessageMap {
  const MessageMap* base; // nullptr at the root
  std::span<const MessageEntry> entries;
};

template <typename> struct MemberClass;
template <typename C, typename F> struct MemberClass<F C::*> { using type = C; };
template <auto Fn> using ClassOf = typename MemberClass<decltype(Fn)>::type;

template <auto Fn> ClassOf<Fn>& Target(CCmdTarget& t) {
  return static_cast<ClassOf<Fn>&>(t);
}

} // namespace platform

// Entry builders, named after the bindings they stand for. Fn is a member function pointer.

// void C::Fn()
template <auto Fn> constexpr platform::MessageEntry ON_COMMAND(UINT id) {
  return {platform::EntryKind::Command, id, 0,
          [](CCmdTarget& t, const platform::MessageArgs&) -> LRESULT {
            (platform::Target<Fn>(t).*Fn)();
            return 0;
          }};
}

// void C::Fn(CCmdUI*)
template <auto Fn> constexpr platform::MessageEntry ON_UPDATE_COMMAND_UI(UINT id) {
  return {platform::EntryKind::UpdateCommandUI, id, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            (platform::Target<Fn>(t).*Fn)(a.cmdUI);
            return 0;
          }};
}

// void C::Fn(), for a notification from the child control `id`.
template <auto Fn> constexpr platform::MessageEntry ON_CONTROL(UINT notify, UINT id) {
  return {platform::EntryKind::Notify, id, notify,
          [](CCmdTarget& t, const platform::MessageArgs&) -> LRESULT {
            (platform::Target<Fn>(t).*Fn)();
            return 0;
          }};
}

template <auto Fn> constexpr platform::MessageEntry ON_BN_CLICKED(UINT id) {
  return ON_CONTROL<Fn>(BN_CLICKED, id);
}

// LRESULT C::Fn(WPARAM, LPARAM), any message.
template <auto Fn> constexpr platform::MessageEntry ON_MESSAGE(UINT message) {
  return {platform::EntryKind::Message, message, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            return (platform::Target<Fn>(t).*Fn)(a.wParam, a.lParam);
          }};
}

// int C::Fn(CREATESTRUCT*)
template <auto Fn> constexpr platform::MessageEntry ON_WM_CREATE() {
  return {platform::EntryKind::Message, WM_CREATE, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            return (platform::Target<Fn>(t).*Fn)(reinterpret_cast<CREATESTRUCT*>(a.lParam));
          }};
}

// void C::Fn(UINT_PTR timerId)
template <auto Fn> constexpr platform::MessageEntry ON_WM_TIMER() {
  return {platform::EntryKind::Message, WM_TIMER, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            (platform::Target<Fn>(t).*Fn)(static_cast<UINT_PTR>(a.wParam));
            return 0;
          }};
}

// void C::Fn(UINT type, int cx, int cy)
template <auto Fn> constexpr platform::MessageEntry ON_WM_SIZE() {
  return {platform::EntryKind::Message, WM_SIZE, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            (platform::Target<Fn>(t).*Fn)(static_cast<UINT>(a.wParam),
                                          static_cast<int>(a.lParam & 0xFFFF),
                                          static_cast<int>((a.lParam >> 16) & 0xFFFF));
            return 0;
          }};
}

// void C::Fn() for a message without arguments: WM_PAINT, WM_DESTROY, WM_CLOSE.
template <auto Fn> constexpr platform::MessageEntry ON_WM_NOARGS(UINT message) {
  return {platform::EntryKind::Message, message, 0,
          [](CCmdTarget& t, const platform::MessageArgs&) -> LRESULT {
            (platform::Target<Fn>(t).*Fn)();
            return 0;
          }};
}
template <auto Fn> constexpr platform::MessageEntry ON_WM_PAINT() {
  return ON_WM_NOARGS<Fn>(WM_PAINT);
}
template <auto Fn> constexpr platform::MessageEntry ON_WM_DESTROY() {
  return ON_WM_NOARGS<Fn>(WM_DESTROY);
}
template <auto Fn> constexpr platform::MessageEntry ON_WM_CLOSE() {
  return ON_WM_NOARGS<Fn>(WM_CLOSE);
}

// void C::Fn(UINT keys, CPoint point) for a mouse message: the keys and buttons held (MK_*) and
// the client point, whose coordinates are signed.
template <auto Fn> constexpr platform::MessageEntry ON_WM_MOUSE(UINT message) {
  return {platform::EntryKind::Message, message, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            const CPoint point{static_cast<short>(a.lParam & 0xFFFF),
                               static_cast<short>((a.lParam >> 16) & 0xFFFF)};
            (platform::Target<Fn>(t).*Fn)(static_cast<UINT>(a.wParam), point);
            return 0;
          }};
}
template <auto Fn> constexpr platform::MessageEntry ON_WM_MOUSEMOVE() {
  return ON_WM_MOUSE<Fn>(WM_MOUSEMOVE);
}
template <auto Fn> constexpr platform::MessageEntry ON_WM_LBUTTONDBLCLK() {
  return ON_WM_MOUSE<Fn>(WM_LBUTTONDBLCLK);
}

// void C::Fn(UINT virtualKey, LPARAM modifiers), modifiers KF_SHIFT, KF_CONTROL, KF_ALT.
template <auto Fn> constexpr platform::MessageEntry ON_WM_KEYDOWN() {
  return {platform::EntryKind::Message, WM_KEYDOWN, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            (platform::Target<Fn>(t).*Fn)(static_cast<UINT>(a.wParam), a.lParam);
            return 0;
          }};
}

// void C::Fn(HWND window, CPoint screen); the point is (-1, -1) when the keyboard asked.
template <auto Fn> constexpr platform::MessageEntry ON_WM_CONTEXTMENU() {
  return {platform::EntryKind::Message, WM_CONTEXTMENU, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            const CPoint point{static_cast<short>(a.lParam & 0xFFFF),
                               static_cast<short>((a.lParam >> 16) & 0xFFFF)};
            (platform::Target<Fn>(t).*Fn)(HWND{static_cast<std::uint32_t>(a.wParam)}, point);
            return 0;
          }};
}

// BOOL C::Fn(UINT keys, short delta, CPoint screen): the wheel turned by `delta`.
template <auto Fn> constexpr platform::MessageEntry ON_WM_MOUSEWHEEL() {
  return {platform::EntryKind::Message, WM_MOUSEWHEEL, 0,
          [](CCmdTarget& t, const platform::MessageArgs& a) -> LRESULT {
            const CPoint point{static_cast<short>(a.lParam & 0xFFFF),
                               static_cast<short>((a.lParam >> 16) & 0xFFFF)};
            return (platform::Target<Fn>(t).*Fn)(static_cast<UINT>(a.wParam & 0xFFFF),
                                                 static_cast<short>((a.wParam >> 16) & 0xFFFF),
                                                 point);
          }};
}
