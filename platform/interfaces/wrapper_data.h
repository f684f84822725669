#pragma once

#include <cstdint>

#include <platform/component/unknown.h>

// For the classes that keep their data in the wrapper, and file it themselves.

class ZynDbObject;
struct IKwDatabase;
struct IKwDbObject;
struct IStream;

/// A stream that tells which format its records have.
struct IKwVersionedStream : IUnknown {
  static constexpr GUID kIid = "A849CD5D-CCAF-45CC-BD18-2AF5B5D7A9AC"_guid;

  virtual HRESULT version(std::int32_t* out) = 0;
};

/// Puts a reference to an object, or to none, on a stream. The bytes are the host's.
struct IKwIdStreamer : IUnknown {
  static constexpr GUID kIid = "CF568BB7-6544-45AE-9FB0-6A297197B962"_guid;

  /// Holds no object afterwards when the database is null or lacks it.
  virtual HRESULT read(int reserved, IStream* stream, IKwDatabase* database) = 0;
  virtual HRESULT write(int reserved, IStream* stream, int options) = 0;
  virtual HRESULT setObject(IKwDbObject* object) = 0;
  virtual HRESULT getObject(IKwDbObject** out) = 0;
};

/// What such a wrapper tells its implementation, so that the data outlasts the wrapper and can be rolled back. The
/// object's data is that of its attached wrapper. Each of these may call the wrapper's `saveData` or `loadData`.
struct IKwWrapperDataKeeper : IUnknown {
  static constexpr GUID kIid = "D3B6E40F-7A18-4C92-A5F3-0E81C27B9D64"_guid;

  /// The wrapper has been made for an object that exists already, and is to get its data.
  virtual HRESULT supplyData(ZynDbObject* wrapper) = 0;
  virtual HRESULT dataWillChange(ZynDbObject* wrapper) = 0;
  /// The wrapper's data is to be the object's, whether or not it is the attached one.
  virtual HRESULT takeData(ZynDbObject* wrapper) = 0;
  /// The last moment at which the wrapper can be called.
  virtual HRESULT wrapperWillGo(ZynDbObject* wrapper) = 0;
};
