#pragma once

#include <platform/component/unknown.h>
#include <platform/interfaces/collections.h>

// What a host with a user at the screen tells of a pick.

/// The objects through which a nested one was picked. It is queried for `IKwPathList`.
struct IKwLivePath : IUnknown {
  static constexpr GUID kIid = "2C84F1A7-6D39-4B5E-9F02-B7A3E5D18C46"_guid;
};

struct IKwPathItem : IUnknown {
  static constexpr GUID kIid = "9E5B07C3-41F8-4A2D-86B1-3D7C0F94E2A8"_guid;

  virtual HRESULT getObject(IUnknown** out) = 0;
};

/// The outermost object comes first.
struct IKwPathList : IKwListOf<IKwPathItem> {
  static constexpr GUID kIid = "31DDBF0F-0DC1-453B-BDDA-D335CEAA50D5"_guid;

  virtual HRESULT getCount(int* out) = 0;
};

/// The objects, outermost first, within which the user is working.
struct IKwOptPath : IKwListOf<IUnknown> {};

struct IKwContextualObject : IUnknown {
  static constexpr GUID kIid = "F61C9B7A-EA00-4885-805B-2072DCC949ED"_guid;

  virtual HRESULT getPickedObject(IKwDbObject** out) = 0;
  virtual HRESULT getLivePath(IKwLivePath** out) = 0;
};

struct IKwContextualObjectColl : IKwListOf<IKwContextualObject> {
  static constexpr GUID kIid = "610E0DD7-B549-4E2F-B6A7-CC9ECAD11939"_guid;
};
