#pragma once

#include <cstdint>
#include <functional>

#include <platform/component/ref.h>

inline constexpr std::uint32_t CLSCTX_INPROC_SERVER = 1;
inline constexpr std::uint32_t CLSCTX_INPROC_HANDLER = 2;

/// Reads the form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}". Any other text gives `E_INVALIDARG` and the null id.
ZYN_API HRESULT CLSIDFromString(const wchar_t* text, GUID* classId);

/// Makes an object of a registered class and hands out its `iid` form, or null with the reason: `REGDB_E_CLASSNOTREG`
/// when there is no such class or `context` lacks `CLSCTX_INPROC_SERVER`, `E_NOINTERFACE`, `E_FAIL` when the class
/// made nothing, and `E_INVALIDARG` for an outer object, since no class can become part of another.
ZYN_API HRESULT CoCreateInstance(const GUID& classId, IUnknown* outer, std::uint32_t context, const GUID& iid,
                                 void** out);

template <class I>
HRESULT createInstance(const GUID& classId, I** out, std::uint32_t context = CLSCTX_INPROC_SERVER) {
  void* object = nullptr;
  const HRESULT result = CoCreateInstance(classId, nullptr, context, I::kIid, &object);
  *out = static_cast<I*>(object);
  return result;
}

/// Offers a class to `CoCreateInstance`, on every thread, for as long as it lives. Of several registrations of one
/// class id the latest counts. `create` runs on the thread that asks.
class ZYN_API ClassRegistration {
 public:
  using Create = std::function<Ref<IUnknown>()>;

  ClassRegistration(const GUID& classId, Create create);
  ClassRegistration(const ClassRegistration&) = delete;
  ClassRegistration& operator=(const ClassRegistration&) = delete;
  ~ClassRegistration();
};
