#pragma once

#include <cstdint>

struct IKwDbObject;

/// The state bits of a database object.
inline constexpr std::uint32_t kObjFlagInDatabase = 0x80000000;     ///< The open-state checks apply.
inline constexpr std::uint32_t kObjFlagAlive = 0x40000000;          ///< Not erased.
inline constexpr std::uint32_t kObjFlagModified = 0x01000000;       ///< `close` has a change to commit.
inline constexpr std::uint32_t kObjFlagInTransaction = 0x00080000;  ///< Opened through a transaction.
inline constexpr std::uint32_t kObjFlagOpenRead = 0x8000;
inline constexpr std::uint32_t kObjFlagOpenWrite = 0x4000;
inline constexpr std::uint32_t kObjFlagOpenNotify = 0x2000;
inline constexpr std::uint32_t kOpenStateBits = kObjFlagOpenRead | kObjFlagOpenWrite | kObjFlagOpenNotify;
inline constexpr std::uint32_t kObjFlagNewUncommitted = 0x1000;  ///< `close` has a new object to commit.
inline constexpr std::uint32_t kObjFlagEraseChanged = 0x0800;    ///< `close` has an erase, or its reversal, to commit.
inline constexpr std::uint32_t kObjFlagHostHeld = 0x0100;        ///< Checked as if in a database, and kept by the host.
/// Its drawing has ended, or has been read over. The host alone sets it: such an object cannot be opened, and its
/// pending commits are dropped.
inline constexpr std::uint32_t kObjFlagExpired = 0x0200;

/// What the objects on an object's notification list are sent when it first changes.
inline constexpr std::uint32_t kObjNotifyEvent = 0x00800000;

/// What an object id names. The host writes it, and keeps it beyond the object's end; the library only reads it,
/// through `zyn::readStub`.
///
/// Once its object has gone and its drawing has ended, a stub may serve another object, so an id holds more than the
/// stub's address: above the address, in bits that no address uses, it holds the stub's generation when it named its
/// object. The stub keeps its own generation in the low 16 bits of `state`; the object's bits there, the open and
/// pending ones, are not read through an id. An id whose generation is no longer its stub's reads a stub of nothing.
/// An id of the host's always carries a generation of 1 or more, so it cannot be read through as a plain pointer; one
/// made from the address of a stub whose generation is 0 reads that stub.
struct ZynDbStub {
  std::int32_t handle = 0;
  std::uint32_t state = 0;
  /// Holds no reference. Null once the object is gone.
  IKwDbObject* core = nullptr;
};

namespace zyn {

inline constexpr int kStubGenerationShift = 48;
inline constexpr std::uint32_t kStubGenerationBits = 0xFFFF;

/// What the null id, and an id whose object has gone, read: handle 0, which no object has, no state and no core.
inline constexpr ZynDbStub kStubOfNothing{};

inline ZynDbStub* stubAddress(const ZynDbStub* id) {
  constexpr std::uintptr_t kAddressBits = (std::uintptr_t{1} << kStubGenerationShift) - 1;
  return reinterpret_cast<ZynDbStub*>(reinterpret_cast<std::uintptr_t>(id) & kAddressBits);
}

/// The id that names the stub's present object.
inline ZynDbStub* idOfStub(ZynDbStub* stub) {
  const std::uintptr_t generation = stub->state & kStubGenerationBits;
  return reinterpret_cast<ZynDbStub*>(reinterpret_cast<std::uintptr_t>(stub) | generation << kStubGenerationShift);
}

/// The stub as the id reads it: its own while it serves the object that the id named, else the stub of nothing.
inline const ZynDbStub& readStub(const ZynDbStub* id) {
  const ZynDbStub* stub = stubAddress(id);
  const std::uintptr_t generation = reinterpret_cast<std::uintptr_t>(id) >> kStubGenerationShift;
  return stub && (stub->state & kStubGenerationBits) == generation ? *stub : kStubOfNothing;
}

}  // namespace zyn
