// The key text beside a menu item, drawn by the item's GTK label: wx would also bind the key.
#include "platform/wx/MenuKeyText.h"

#include "platform/wx/Text.h"

#include <cctype>
#include <utility>

#include <wx/menu.h>

#include <gtk/gtk.h>

namespace platform::wx {
namespace {

// Names are compared exactly, case included: "ctrl+N" gives an empty result.
constexpr std::pair<std::string_view, std::string_view> kModifiers[] = {
    {"Ctrl", "<Control>"}, {"Shift", "<Shift>"}, {"Alt", "<Alt>"}};
constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
    {"Del", "Delete"},    {"Delete", "Delete"},       {"Ins", "Insert"},
    {"Insert", "Insert"}, {"Backspace", "BackSpace"}, {"Bksp", "BackSpace"},
    {"Esc", "Escape"},    {"Enter", "Return"},        {"Tab", "Tab"},
    {"Space", "space"},   {"Home", "Home"},           {"End", "End"}};

} // namespace

// Modifiers are taken off the front one by one, and what remains is the key. "Ctrl+Shift+F5"
// gathers "<Control><Shift>" and leaves "F5".
std::string GtkAcceleratorName(std::string_view keyText) {
  std::string result;
  std::string_view rest = keyText;
  // A '+' at the very end doesn't separate: "Ctrl++" leaves "+", which no case below knows, so the
  // result is empty.
  for (auto plus = rest.find('+'); plus != std::string_view::npos && plus + 1 < rest.size();
       plus = rest.find('+')) {
    const std::string_view modifier = rest.substr(0, plus);
    bool known = false;
    for (const auto& [name, gtk] : kModifiers) {
      if (name == modifier) {
        result += gtk;
        known = true;
      }
    }
    // One unknown modifier drops the whole name; otherwise the item would show a different key
    // combination.
    if (!known) return {};
    rest = rest.substr(plus + 1);
  }
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
    return result + static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
  }
  // A lone "F" has already been handled as a letter. Only the first digit is checked here; a name
  // GTK doesn't know leaves the key 0 in ShowKeyText.
  if (rest.size() >= 2 && rest[0] == 'F' && std::isdigit(static_cast<unsigned char>(rest[1]))) {
    return result + std::string(rest);
  }
  for (const auto& [name, gtk] : kKeys) {
    if (name == rest) return result + std::string(gtk);
  }
  return {};
}

// `key` stays 0 both for an empty name and for one GTK can't parse, and either way the text joins
// the label. It follows spaces and not a tab, because wx reads what follows a tab as an
// accelerator to bind.
void ShowKeyText(wxMenuItem& item, std::string_view keyText) {
  const std::string name = GtkAcceleratorName(keyText);
  unsigned key = 0;
  GdkModifierType modifiers{};
  if (!name.empty()) gtk_accelerator_parse(name.c_str(), &key, &modifiers);
  GtkWidget* widget = item.GetMenuItem();
  GtkWidget* label = widget ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (key != 0 && label && GTK_IS_ACCEL_LABEL(label)) {
    gtk_accel_label_set_accel(GTK_ACCEL_LABEL(label), key, modifiers);
    return;
  }
  // A key GTK can't name: show the text after the label instead.
  item.SetItemLabel(item.GetItemLabel() + "    " + ToWx(keyText));
}

} // namespace platform::wx
