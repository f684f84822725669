#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include <platform/export.h>

/// The outcome of a component operation: negative for a failure.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);

constexpr bool succeeded(HRESULT result) { return result >= 0; }
constexpr bool failed(HRESULT result) { return result < 0; }

/// An automation boolean. True is -1, and some callers accept no other non-zero value.
using VARIANT_BOOL = std::int16_t;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr VARIANT_BOOL toVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

/// The one exception of the library: an object used while it is not open, a null name, memory that ran out.
class ZYN_API ZynException : public std::exception {
 public:
  explicit ZynException(HRESULT code);
  ZynException(HRESULT code, std::string message, std::string source, int line);

  HRESULT code() const noexcept { return code_; }
  const char* what() const noexcept override { return message_.c_str(); }
  /// The class that raised it and the place within that class; empty and 0 for a bare code.
  const std::string& source() const noexcept { return source_; }
  int line() const noexcept { return line_; }

 private:
  HRESULT code_;
  std::string message_;
  std::string source_;
  int line_ = 0;
};

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name by which extensions know it
[[noreturn]] ZYN_API void _kw_throw_zynexception_ex(HRESULT code, const char* message, const char* source, int line);
