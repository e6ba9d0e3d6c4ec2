// The shapes of the resources an executable carries: pictures, icons, strings, menus, keys,
// tool bars, dialog templates and the version block, all as constant data.
#pragma once

#include "platform/base/Types.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// A picture: the bytes of a BMP file.
struct BitmapResource {
  int id;
  std::span<const std::uint8_t> bytes;
};

// An icon image at one size (square): the bytes of a PNG file.
struct IconResource {
  int id;
  int size;
  std::span<const std::uint8_t> png;
};

struct StringResource {
  UINT id;
  std::string_view text;
};

inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// One entry of a popup: a command with its text ("&New\tCtrl+N"), or a separator.
struct MenuItem {
  std::string_view text;
  UINT id = 0;
  UINT flags = 0;
};

struct MenuPopup {
  std::string_view text;
  std::span<const MenuItem> items;
};

struct MenuResource {
  int id;
  std::span<const MenuPopup> popups;
};

inline constexpr std::uint8_t FVIRTKEY = 0x01;
inline constexpr std::uint8_t FSHIFT = 0x04;
inline constexpr std::uint8_t FCONTROL = 0x08;
inline constexpr std::uint8_t FALT = 0x10;

struct Accel {
  std::uint8_t fVirt; // FVIRTKEY with any of FSHIFT, FCONTROL, FALT
  UINT key;           // a virtual key: 'N', VK_F6, ...
  UINT cmd;
};

struct AccelTable {
  int id;
  std::span<const Accel> entries;
};

// Buttons cut side by side from one picture; a command of 0 is a separator.
struct ToolBarResource {
  int id;
  int bitmapId;
  int buttonWidth;
  int buttonHeight;
  std::span<const UINT> commands;
};

enum class ControlClass { Button, Static, Progress };

// One control of a dialog template; x, y, cx, cy in dialog units.
struct DialogControl {
  int id;
  ControlClass controlClass;
  DWORD style; // WS_*, BS_* or SS_* bits
  std::string_view text;
  int bitmapId; // for SS_BITMAP statics, else 0
  int x, y, cx, cy;
};

struct DialogTemplate {
  int id;
  std::string_view caption;
  DWORD style; // WS_* and DS_* bits
  int x, y, cx, cy;
  std::string_view fontName;
  int fontSize;
  std::span<const DialogControl> controls; // in creation and tab order
};

struct VersionString {
  std::string_view name;
  std::string_view value;
};

struct VersionInfo {
  std::array<int, 4> fileVersion;
  std::array<int, 4> productVersion;
  UINT language;
  UINT codePage;
  std::span<const VersionString> strings;
};

// Everything one executable carries.
struct ResourceSet {
  std::span<const BitmapResource> bitmaps;
  // The same pictures drawn at twice the size, under the same numbers; any may be missing.
  std::span<const BitmapResource> doubleBitmaps;
  std::span<const IconResource> icons;
  std::span<const StringResource> strings;
  std::span<const MenuResource> menus;
  std::span<const AccelTable> accelerators;
  std::span<const ToolBarResource> toolBars;
  std::span<const DialogTemplate> dialogs;
  const VersionInfo* version = nullptr;
  // The pictures' bytes (both sizes) are the executable's own read-only image, compiled in: the
  // pages of what was decoded may go, as the next read brings them back from the file.
  bool picturesInImage = false;
};

} // namespace platform
