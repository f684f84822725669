#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <platform/geometry/polar.h>
#include <platform/text/format.h>
#include <zyndb/result_buffer.h>

#include "src/core/host.h"

namespace {

template <class T, std::size_t Count>
bool copyFrom(const T* source, T (&target)[Count]) {
  if (source) std::copy_n(source, Count, target);
  return source != nullptr;
}

/// The value that follows `code`, still pointing into the caller's memory; nothing when a pointer to it is null.
// NOLINTBEGIN(clang-analyzer-valist.Uninitialized): the caller started the list
std::optional<resbuf::Value> takeValue(int code, std::va_list& arguments) {
  resbuf::Value value{};
  switch (zyn::carriesString(code) ? kResValString : groupCodeValueType(code)) {
    case kResValReal:
      value.real = va_arg(arguments, double);
      break;
    case kResValShort:
      value.int16 = static_cast<std::int16_t>(va_arg(arguments, int));
      break;
    case kResValLong:
      value.int32 = va_arg(arguments, int);
      break;
    case kResValString:
      value.string = va_arg(arguments, wchar_t*);
      break;
    case kResValName:
      if (!copyFrom(va_arg(arguments, const long*), value.name)) return std::nullopt;
      break;
    case kResValPoint3d:
      if (!copyFrom(va_arg(arguments, const double*), value.point)) return std::nullopt;
      break;
    case kResValBinary: {
      const ResBinary* chunk = va_arg(arguments, const ResBinary*);
      if (!chunk) return std::nullopt;
      value.binary = *chunk;
      break;
    }
  }
  return value;
}

resbuf* buildList(int code, std::va_list& arguments) {
  zyn::ResbufList list;
  for (; code != 0 && code != kResValNone; code = va_arg(arguments, int)) {
    const std::optional<resbuf::Value> value = takeValue(code, arguments);
    if (!value || !list.append(code, *value)) return nullptr;
  }
  return list.detach();
}
// NOLINTEND(clang-analyzer-valist.Uninitialized)

}  // namespace

resbuf* zynutNewRb(int code) {
  zyn::ResbufList list;
  return list.append(code) ? list.detach() : nullptr;
}

int zynutRelRb(resbuf* list) {
  const zyn::ResbufList owner(list);
  return list ? kResultNormal : kResultError;
}

resbuf* zynutBuildList(int code, ...) {
  std::va_list arguments;
  va_start(arguments, code);
  resbuf* list = buildList(code, arguments);
  va_end(arguments);
  return list;
}

int zynutPrintf(const wchar_t* format, ...) {
  if (!format) throw ZynException(E_INVALIDARG);
  std::va_list arguments;
  va_start(arguments, format);
  const std::optional<std::wstring> text = zyn::formatWide(format, arguments);
  va_end(arguments);
  if (!text) throw ZynException(E_FAIL);

  if (const HostJob job(kJobPrintText); job) {
    job->SetText(Bstr(*text).get());
    job->Run();
  }
  return kResultNormal;
}

void zynutPolar(const double point[3], double angle, double distance, double result[3]) {
  const XYZ reached = CGA::GetPtByPtAngLenXAx({point[0], point[1], point[2]}, angle, distance);
  result[0] = reached.x;
  result[1] = reached.y;
  result[2] = reached.z;
}
