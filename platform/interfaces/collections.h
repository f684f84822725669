#pragma once

#include <cstdint>

#include <platform/component/unknown.h>

struct IKwDbObject;

/// Where the next fetch of a walk starts; 0 once the walk has passed the last item.
using KwPosition = std::uint32_t;

/// The walk that all of the host's lists share. It has no id of its own.
template <class I>
struct IKwListOf : IUnknown {
  using Item = I;

  virtual HRESULT getFirst(KwPosition* out) = 0;
  /// Hands out the item at the position and moves the position on.
  virtual HRESULT getNext(KwPosition* position, Item** out) = 0;
};

/// The objects to tell of a change.
struct IKwObjectList : IKwListOf<IKwDbObject> {
  static constexpr GUID kIid = "3F95997C-480C-43C8-ACF1-C869FB322A9F"_guid;

  virtual HRESULT append(IKwDbObject* object, int reserved) = 0;
};

/// Database objects in the order of their insertion. Being in a collection does not change an object's owner.
struct IKwDbObjColl : IKwListOf<IKwDbObject> {
  static constexpr GUID kIid = "6D06D42B-0B15-4A9B-A960-E3FD6EC554D3"_guid;

  virtual HRESULT append(IKwDbObject* object, int reserved) = 0;
  virtual HRESULT appendAll(IKwDbObjColl* other) = 0;
  /// Passes over the objects that lack a state bit of the mask; hands out null when only such are left.
  virtual HRESULT getNextFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) = 0;
  virtual HRESULT getCount(int* out) = 0;
  virtual HRESULT remove(IKwDbObject* object) = 0;
  virtual HRESULT removeAll() = 0;
};

/// The records of a table, the entities of a block or the entries of a dictionary: objects that the container owns.
/// The filtered forms see only the items that have every state bit of the mask. A fetch hands out null when no such
/// item is left.
struct IKwDbContainer : IUnknown {
  static constexpr GUID kIid = "0E29C7FD-4EAC-4DFF-A517-8E17AD42A870"_guid;

  virtual HRESULT append(IKwDbObject* object, int reserved) = 0;
  /// Takes over an object that is in a database already.
  virtual HRESULT appendResident(IKwDbObject* object) = 0;

  virtual HRESULT headPosition(KwPosition* out) = 0;
  virtual HRESULT tailPosition(KwPosition* out) = 0;
  virtual HRESULT nextItem(KwPosition* position, IKwDbObject** out) = 0;
  virtual HRESULT previousItem(KwPosition* position, IKwDbObject** out) = 0;
  virtual HRESULT headPositionFiltered(std::uint32_t mask, KwPosition* out) = 0;
  virtual HRESULT tailPositionFiltered(std::uint32_t mask, KwPosition* out) = 0;
  virtual HRESULT nextItemFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) = 0;
  virtual HRESULT previousItemFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) = 0;
  virtual HRESULT countFiltered(std::uint32_t mask, int* out) = 0;
  /// Position 0 when the object is not there from `start` on.
  virtual HRESULT find(IKwDbObject* object, KwPosition start, KwPosition* out) = 0;

  virtual HRESULT currentItem(IKwDbObject** out) = 0;
  virtual HRESULT setCurrentItem(IKwDbObject* item) = 0;
};
