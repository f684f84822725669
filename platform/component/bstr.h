#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <platform/component/result.h>

/// An automation string: wide characters with their length stored before them and a zero after them. A null `BSTR`
/// reads as the empty text. Whoever receives one frees it with `SysFreeString`.
using BSTR = wchar_t*;

/// Null for a null text, and when memory runs out.
ZYN_API BSTR SysAllocString(const wchar_t* text);
/// Copies `length` characters; a null text gives as many zeros.
ZYN_API BSTR SysAllocStringLen(const wchar_t* text, std::uint32_t length);
ZYN_API void SysFreeString(const wchar_t* text);
ZYN_API std::uint32_t SysStringLen(const wchar_t* text);

/// Owns an automation string. Making one raises `E_OUTOFMEMORY` when it cannot be allocated.
class ZYN_API Bstr {
 public:
  Bstr() = default;
  /// A null text stays null.
  explicit Bstr(const wchar_t* text);
  explicit Bstr(std::wstring_view text);
  Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
  Bstr& operator=(Bstr&& other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }
  ~Bstr() { SysFreeString(text_); }

  /// Gives the string to the caller.
  [[nodiscard]] BSTR detach() { return std::exchange(text_, nullptr); }
  /// Frees the string, and offers the empty place as an output argument.
  BSTR* put() {
    *this = Bstr();
    return &text_;
  }

  BSTR get() const { return text_; }
  std::wstring_view view() const { return text_ ? std::wstring_view(text_, SysStringLen(text_)) : L""; }
  std::wstring str() const { return std::wstring(view()); }

 private:
  BSTR text_ = nullptr;
};

/// The text itself, or the empty text for a null pointer.
constexpr const wchar_t* orEmpty(const wchar_t* text) { return text ? text : L""; }

/// The string that a getter hands out; null when `source`, a pointer or a `Ref`, is null.
template <class Source, class I>
Bstr fetchText(const Source& source, HRESULT (I::*getter)(BSTR*)) {
  Bstr text;
  if (source) ((*source).*getter)(text.put());
  return text;
}
