// Our dialog templates as the system's in-memory DLGTEMPLATE.
#include "platform/win32/DialogTemplateBytes.h"

#include <string_view>

namespace platform::win32 {
namespace {

// Builds a dialog template in one growing byte buffer: the header, the caption, the font where
// there is one, then a record for each control. DialogTemplateBytes writes the header and hands
// the same Writer to WriteControl for the items. The format has no field names or offsets, so the
// order of the writes is the layout, and a field moved or left out shifts all that follows it.
constexpr std::uint16_t kButtonAtom = 0x0080;
constexpr std::uint16_t kStaticAtom = 0x0082;
constexpr std::string_view kProgressClass = "msctls_progress32";
constexpr DWORD kButtonTypeMask = 0x000F;

class Writer {
public:
  // Low byte first, so 0x0082 goes out as 82 00; Dword and Text build on this and keep the same
  // order.
  void Word(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  void Dword(std::uint32_t value) {
    Word(static_cast<std::uint16_t>(value));
    Word(static_cast<std::uint16_t>(value >> 16));
  }
  // Single-byte text as UTF-16, one unit per byte, ending in a zero.
  void Text(std::string_view text) {
    for (const char c : text)
      Word(static_cast<unsigned char>(c));
    Word(0);
  }
  // Pads by the offset from the buffer's start, so a buffer of 30 bytes grows to 32 and one of 32
  // stays as it is.
  void AlignDword() {
    while (bytes_.size() % 4 != 0)
      bytes_.push_back(0);
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
  std::vector<std::uint8_t> bytes_;
};

void WriteControl(Writer& out, const DialogControl& control) {
  out.AlignDword();
  DWORD style = control.style | WS_CHILD;
  // Only the type bits change: a style ending in 9 comes out ending in 4, its higher bits kept.
  if (control.controlClass == ControlClass::Button &&
      (style & kButtonTypeMask) == BS_AUTORADIOBUTTON)
    style = (style & ~kButtonTypeMask) | BS_RADIOBUTTON;
  out.Dword(style);
  out.Dword(0); // extended style
  out.Word(static_cast<std::uint16_t>(control.x));
  out.Word(static_cast<std::uint16_t>(control.y));
  out.Word(static_cast<std::uint16_t>(control.cx));
  out.Word(static_cast<std::uint16_t>(control.cy));
  out.Word(static_cast<std::uint16_t>(control.id));
  switch (control.controlClass) {
  case ControlClass::Button:
    // 0xFFFF says that a predefined class atom follows instead of a class name.
    out.Word(0xFFFF);
    out.Word(kButtonAtom);
    break;
  case ControlClass::Static:
    out.Word(0xFFFF);
    out.Word(kStaticAtom);
    break;
  case ControlClass::Progress:
    out.Text(kProgressClass);
    break;
  }
  // A picture's static starts empty: the framework hands it its picture.
  out.Text(control.bitmapId != 0 ? std::string_view{} : control.text);
  out.Word(0); // no creation data
}

} // namespace

std::vector<std::uint8_t> DialogTemplateBytes(const DialogTemplate& dialog) {
  Writer out;
  const bool font = !dialog.fontName.empty();
  // DS_SETFONT promises the size and face name after the caption, so the flag and those fields
  // hang on the same test.
  out.Dword((dialog.style | (font ? DS_SETFONT : 0)) & ~WS_VISIBLE);
  out.Dword(0); // extended style
  out.Word(static_cast<std::uint16_t>(dialog.controls.size()));
  out.Word(static_cast<std::uint16_t>(dialog.x));
  out.Word(static_cast<std::uint16_t>(dialog.y));
  out.Word(static_cast<std::uint16_t>(dialog.cx));
  out.Word(static_cast<std::uint16_t>(dialog.cy));
  out.Word(0); // no menu
  out.Word(0); // the dialog class
  out.Text(dialog.caption);
  if (font) {
    out.Word(static_cast<std::uint16_t>(dialog.fontSize));
    out.Text(dialog.fontName);
  }
  for (const DialogControl& control : dialog.controls)
    WriteControl(out, control);
  return out.Take();
}

} // namespace platform::win32
