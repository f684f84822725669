#include <cstdio>
#include <utility>

#include <platform/component/result.h>

namespace {

std::string describe(HRESULT code) {
  char text[32];
  std::snprintf(text, sizeof text, "Failure 0x%08X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

ZynException::ZynException(HRESULT code) : code_(code), message_(describe(code)) {}

ZynException::ZynException(HRESULT code, std::string message, std::string source, int line)
    : code_(code), message_(std::move(message)), source_(std::move(source)), line_(line) {}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
void _kw_throw_zynexception_ex(HRESULT code, const char* message, const char* source, int line) {
  throw ZynException(code, message, source, line);
}
