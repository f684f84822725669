/*
 * Packs counts, text and record lengths into bytes and unpacks them with the same code, so that
 * both directions stay in step. While storing, the archive owns a buffer that grows on demand;
 * while loading, it walks a cursor over bytes that the caller has to keep alive, and running short
 * throws `MalformedData`.
 */
#include "host/objects/archive.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include <platform/runtime/large_memory.h>

namespace zynhost {
namespace {

constexpr std::size_t kFirstCapacity = 256;
constexpr std::uint8_t kMoreFollows = 0x80;
constexpr int kBitsPerByte = 7;

/// Seven bits to a byte, low bits first, so that small counts and Latin letters take one byte.
std::uint32_t transferCompact(Archive& archive, std::uint32_t value) {
  std::uint32_t result = 0;
  // 300 goes as 0xAC 0x02: its low seven bits, 0x2C, with the flag, then 2. 32 bits fill at most
  // five bytes, so a sixth is refused when loading.
  for (int shift = 0;; shift += kBitsPerByte) {
    archive.require(shift < 32);
    const std::uint32_t rest = value >> shift;
    auto byte = static_cast<std::uint8_t>(rest < kMoreFollows ? rest : rest | kMoreFollows);
    archive(byte);
    result |= static_cast<std::uint32_t>(byte & ~kMoreFollows) << shift;
    if (byte < kMoreFollows) return result;
  }
}

}  // namespace

Archive::Archive(std::span<const std::byte> source, std::uint32_t version)
    : mode_(Mode::kLoad),
      version_(version),
      cursor_(const_cast<std::byte*>(source.data())),
      end_(cursor_ + source.size()) {}

Archive::~Archive() { zyn::giveBackLarge(buffer_, capacity()); }

std::size_t Archive::count(std::size_t stored) {
  const std::size_t count = compact(stored);
  require(trustsCounts_ || count <= remaining());
  return count;
}

std::size_t Archive::compact(std::size_t stored) {
  return visiting() ? stored : transferCompact(*this, static_cast<std::uint32_t>(stored));
}

void Archive::makeRoom(std::size_t size) {
  if (loading()) throw MalformedData{};
  const std::size_t used = stored().size();
  const std::size_t room = std::max({kFirstCapacity, 2 * used, used + size});
  auto* grown = static_cast<std::byte*>(zyn::resizeLarge(buffer_, capacity(), room));
  if (!grown) throw std::bad_alloc();
  buffer_ = grown;
  cursor_ = grown + used;
  end_ = grown + room;
}

void Archive::freeRoom() {
  zyn::giveBackLarge(buffer_, capacity());
  buffer_ = cursor_ = end_ = nullptr;
}

void Archive::prefixLength(std::size_t start) {
  const std::size_t end = stored().size();
  const std::size_t length = end - start - 1;
  std::size_t lengthSize = 1;
  while (length >> (kBitsPerByte * lengthSize)) ++lengthSize;
  if (lengthSize > 1) {
    // A length of 200 takes two bytes, so the content moves up by one. Room is made before the
    // cursor is rewound, since `makeRoom` tells by the cursor how much is in use, and before
    // `buffer_` is read, since it may change.
    if (remaining() < lengthSize - 1) makeRoom(lengthSize - 1);
    std::memmove(buffer_ + start + lengthSize, buffer_ + start + 1, length);
  }
  truncate(start);
  compact(length);
  truncate(end + lengthSize - 1);
}

void transfer(Archive& archive, std::wstring& text) {
  if (archive.visiting()) return;
  // Storing gets its own size back, so this resizes only while loading.
  text.resize(archive.count(text.size()));
  for (wchar_t& character : text) character = static_cast<wchar_t>(transferCompact(archive, character));
}

}  // namespace zynhost
