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

/// What an object id points to. The host writes it, and keeps it beyond the object's end; the library only reads it.
struct ZynDbStub {
  std::int32_t handle = 0;
  std::uint32_t state = 0;
  /// Holds no reference. Null once the object is gone.
  IKwDbObject* core = nullptr;
};
