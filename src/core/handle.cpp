#include <algorithm>
#include <climits>

#include <zyndb/handle.h>

namespace {

template <class Unit>
void writeBytes(std::uint64_t value, Unit* out) {
  for (std::size_t i = 0; i < ZynDbHandle::kByteCount; ++i) out[i] = static_cast<unsigned char>(value >> i * CHAR_BIT);
  out[ZynDbHandle::kByteCount] = 0;
}

}  // namespace

std::uint64_t ZynDbHandle::valueOf(const wchar_t* text, std::size_t length) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; text && i < std::min(length, kByteCount); ++i) {
    value |= std::uint64_t{static_cast<unsigned char>(text[i])} << i * CHAR_BIT;
  }
  return value;
}

void ZynDbHandle::bytes(unsigned char* out) const { writeBytes(value_, out); }

void ZynDbHandle::getIntoAsciiBuffer(wchar_t* out) const { writeBytes(value_, out); }
