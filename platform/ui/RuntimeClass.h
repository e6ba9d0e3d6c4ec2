// Run-time classes: a class's name and a way to make one by default construction, so that a
// document template can make documents, frames and views of classes it only knows by value.
#pragma once

#include "platform/ui/CmdTarget.h"

#include <concepts>
#include <string_view>
#include <type_traits>

namespace platform {

struct RuntimeClass {
  std::string_view m_lpszClassName;
  CCmdTarget* (*m_pfnCreateObject)(); // nullptr: not creatable (abstract, or no default ctor)

  // A new object on the heap, or nullptr when the class is not creatable. Windows made this
  // way delete themselves when their window goes; documents when their last view goes.
  CCmdTarget* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  // The object made and seen as a T, or nullptr (not creatable, or not a T: then nothing leaks).
  template <typename T> T* CreateAs() const {
    CCmdTarget* made = CreateObject();
    T* typed = dynamic_cast<T*>(made);
    if (!typed) delete made;
    return typed;
  }
};

// The unqualified name of T as the compiler spells it in a function signature.
template <typename T> constexpr std::string_view TypeName() {
#if defined(_MSC_VER)
  std::string_view s = __FUNCSIG__; // "... TypeName<class CQuorvelDoc>(void)"
  s = s.substr(s.find("TypeName<") + 9);
  s = s.substr(0, s.rfind(">("));
  for (std::string_view tag : {"class ", "struct "}) {
    if (s.starts_with(tag)) s.remove_prefix(tag.size());
  }
#else
  std::string_view s = __PRETTY_FUNCTION__; // "... [with T = CQuorvelDoc; ...]" or "[T = ...]"
  s = s.substr(s.find("T = ") + 4);
  s = s.substr(0, s.find_first_of(";]"));
#endif
  return s;
}

template <typename T> constexpr CCmdTarget* (*CreatorOf())() {
  if constexpr (std::default_initializable<T> && !std::is_abstract_v<T>) {
    return []() -> CCmdTarget* { return new T; };
  } else {
    return nullptr;
  }
}

} // namespace platform

// The run-time class of T: RUNTIME_CLASS<CQuorvelDoc>(). One object per class, for the life of
// the process.
template <std::derived_from<CCmdTarget> T> const platform::RuntimeClass* RUNTIME_CLASS() {
  static constexpr platform::RuntimeClass info{platform::TypeName<T>(), platform::CreatorOf<T>()};
  return &info;
}
