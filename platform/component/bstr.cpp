#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <limits>

#include <platform/component/bstr.h>

namespace {

using Length = std::uint32_t;

BSTR allocate(const wchar_t* text, std::size_t length) {
  if (length > std::numeric_limits<Length>::max()) return nullptr;
  auto* block = static_cast<Length*>(std::calloc(1, sizeof(Length) + (length + 1) * sizeof(wchar_t)));
  if (!block) return nullptr;
  *block = static_cast<Length>(length);
  auto* characters = reinterpret_cast<wchar_t*>(block + 1);
  if (text) std::copy_n(text, length, characters);
  return characters;
}

const Length* blockOf(const wchar_t* text) { return reinterpret_cast<const Length*>(text) - 1; }

}  // namespace

BSTR SysAllocString(const wchar_t* text) { return text ? allocate(text, std::wcslen(text)) : nullptr; }

BSTR SysAllocStringLen(const wchar_t* text, std::uint32_t length) { return allocate(text, length); }

void SysFreeString(const wchar_t* text) {
  if (text) std::free(const_cast<Length*>(blockOf(text)));
}

std::uint32_t SysStringLen(const wchar_t* text) { return text ? *blockOf(text) : 0; }

Bstr::Bstr(const wchar_t* text) : text_(SysAllocString(text)) {
  if (text && !text_) throw ZynException(E_OUTOFMEMORY);
}

Bstr::Bstr(std::wstring_view text) : text_(allocate(text.data(), text.size())) {
  if (!text_) throw ZynException(E_OUTOFMEMORY);
}
