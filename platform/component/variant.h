#pragma once

#include <cstdint>
#include <utility>

#include <platform/component/unknown.h>

enum VARTYPE : std::uint16_t {
  VT_EMPTY = 0,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R8 = 5,
  VT_DISPATCH = 9,
  VT_BOOL = 11,
  VT_UNKNOWN = 13,
};

/// A value with its type. One that is passed in is only lent; one that is handed out is the receiver's to clear.
struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  union {
    double dblVal = 0;
    std::int16_t iVal;
    std::int32_t lVal;
    VARIANT_BOOL boolVal;
    /// For `VT_UNKNOWN` and `VT_DISPATCH`. It may be null, and otherwise holds a reference.
    IUnknown* punkVal;
  };
};

/// Makes the value empty without looking at what it held.
ZYN_API void VariantInit(VARIANT* value);
/// Lets go of what the value holds, and makes it empty.
ZYN_API HRESULT VariantClear(VARIANT* value);

/// Owns a `VARIANT`.
class ZYN_API Variant {
 public:
  Variant() = default;
  /// Makes a copy, with a reference of its own.
  explicit Variant(const VARIANT& value);
  Variant(const Variant& other) : Variant(other.value_) {}
  Variant& operator=(Variant other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~Variant() { VariantClear(&value_); }

  static Variant ofInt16(std::int16_t value) { return Variant({.vt = VT_I2, .iVal = value}); }
  static Variant ofInt32(std::int32_t value) { return Variant({.vt = VT_I4, .lVal = value}); }
  static Variant ofReal(double value) { return Variant({.vt = VT_R8, .dblVal = value}); }
  static Variant ofBool(bool value) { return Variant({.vt = VT_BOOL, .boolVal = toVariantBool(value)}); }
  static Variant ofUnknown(IUnknown* object) { return Variant({.vt = VT_UNKNOWN, .punkVal = object}); }
  static Variant ofDispatch(IUnknown* object) { return Variant({.vt = VT_DISPATCH, .punkVal = object}); }

  /// Gives the value to the caller.
  [[nodiscard]] VARIANT detach() { return std::exchange(value_, {}); }
  /// Clears the value, and offers the empty place as an output argument.
  VARIANT* put() {
    VariantClear(&value_);
    return &value_;
  }

  const VARIANT& get() const { return value_; }

 private:
  VARIANT value_;
};

inline constexpr HRESULT VARCMP_LT = 0;
inline constexpr HRESULT VARCMP_EQ = 1;
inline constexpr HRESULT VARCMP_GT = 2;
inline constexpr std::uint32_t LOCALE_USER_DEFAULT = 0x0400;

/// Orders two automation strings by their code points, in every locale, so letter case counts. No flag is known: any
/// gives `E_INVALIDARG`.
ZYN_API HRESULT VarBstrCmp(const wchar_t* left, const wchar_t* right, std::uint32_t locale = LOCALE_USER_DEFAULT,
                           std::uint32_t flags = 0);
