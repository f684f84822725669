#pragma once

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>
#include <platform/interfaces/collections.h>

class ZynDbHostApplicationServices;
class ZynDictionary;
struct IKwHostDatabase;

struct IKwDocument : IUnknown {
  static constexpr GUID kIid = "19E4B8C2-7F03-4A6D-8B51-D6A2073F9CE8"_guid;

  virtual HRESULT setWorkingDatabase(IKwHostDatabase* database) = 0;
};

struct IKwServicesProvider : IUnknown {
  static constexpr GUID kIid = "A2D50F79-C4E6-4831-97AB-4E0C18F6B3D2"_guid;

  /// Both objects stay the host's.
  virtual HRESULT getHostServices(ZynDbHostApplicationServices** out) = 0;
  virtual HRESULT getSystemRegistry(ZynDictionary** out) = 0;
};

struct IKwServicesHolder : IUnknown {
  static constexpr GUID kIid = "3B79E6A4-0D12-4C8F-A5E0-8F47B9D2C163"_guid;

  virtual HRESULT getServicesProvider(IKwServicesProvider** out) = 0;
};

/// The way to the document and to the services.
struct IKwAppObject : IUnknown {
  static constexpr GUID kIid = "F60C2D38-95B7-4E1A-83C9-2A5E7B04D9F1"_guid;

  virtual HRESULT getDocument(IKwDocument** out) = 0;
  virtual HRESULT getServicesHolder(IKwServicesHolder** out) = 0;
};

struct IKwSnapSettings : IUnknown {
  static constexpr GUID kIid = "57A1C9E3-B268-4D70-9F34-C0D85E1A6B27"_guid;

  virtual HRESULT getObjectSnapMode(short* out) = 0;
  virtual HRESULT setObjectSnapMode(short mode) = 0;
};

/// The application's component that holds the snap settings.
struct IKwSnapSettingsSource : IUnknown {
  static constexpr GUID kIid = "23F5BD5C-98AF-407B-BDAD-FF2C7E9EB8C2"_guid;

  virtual HRESULT getSettings(IKwSnapSettings** out) = 0;
};

struct IKwComponentList : IKwListOf<IUnknown> {
  static constexpr GUID kIid = "8B34F7D1-62EC-45A9-B180-E93D6C2A705F"_guid;
};

struct IKwComponentHolder : IUnknown {
  static constexpr GUID kIid = "C4E8062B-3D5F-4197-A6C2-75B1F0E9834D"_guid;

  virtual HRESULT getComponentList(IKwComponentList** out) = 0;
};

/// The folder of the hatch patterns and linetypes that ship with the host.
inline constexpr const wchar_t* kSupportFolderName = L"KwPathSupport";

struct IKwNamedFolders : IUnknown {
  static constexpr GUID kIid = "7E25A0C6-F148-4B3D-92D7-0A6C83E5B49E"_guid;

  virtual HRESULT getFolderByName(const wchar_t* name, BSTR* out) = 0;
};

struct IKwPathHolder : IUnknown {
  static constexpr GUID kIid = "E0936B5D-8A7C-42F4-BC18-5D29F4A7603C"_guid;

  virtual HRESULT getNamedFolders(IKwNamedFolders** out) = 0;
};

struct IKwAppSettings : IUnknown {
  static constexpr GUID kIid = "1C7B4E90-6D23-4A85-B9F1-83E0A5C27D46"_guid;

  /// An object that only the host and its components understand.
  virtual HRESULT getSettingsValue(IUnknown** out) = 0;
};

struct IKwSettingsHolder : IUnknown {
  static constexpr GUID kIid = "96F3D1A8-0E5C-4B72-A4D9-2C68B7E1F053"_guid;

  virtual HRESULT getSettings(IKwAppSettings** out) = 0;
};

/// The way to the application's components, folders and settings.
struct IKwApplication : IUnknown {
  static constexpr GUID kIid = "45D1F8A9-2B60-4E7C-8D93-B7E04C1A5F26"_guid;

  virtual HRESULT getComponentHolder(IKwComponentHolder** out) = 0;
  virtual HRESULT getPathHolder(IKwPathHolder** out) = 0;
  virtual HRESULT getSettingsHolder(IKwSettingsHolder** out) = 0;
};
