#pragma once

#include <cstdint>

#include <platform/component/unknown.h>

/// From where `IStream::Seek` counts.
enum STREAM_SEEK : std::uint32_t {
  STREAM_SEEK_SET = 0,
  STREAM_SEEK_CUR = 1,
  STREAM_SEEK_END = 2,
};

/// A run of bytes with a position in it. Each operation's last argument may be null.
struct ZYN_API IStream : IUnknown {
  static constexpr GUID kIid = "0000000C-0000-0000-C000-000000000046"_guid;

  /// Reaching the end early is no failure: it answers `S_FALSE`, and `read` tells how many bytes there were.
  virtual HRESULT Read(void* bytes, std::uint32_t count, std::uint32_t* read) = 0;
  virtual HRESULT Write(const void* bytes, std::uint32_t count, std::uint32_t* written) = 0;
  virtual HRESULT Seek(std::int64_t offset, STREAM_SEEK origin, std::uint64_t* position) = 0;
};
