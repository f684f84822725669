#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

struct IKwApplication;
struct IKwDatabase;
struct IKwNamedFolders;
struct IKwZynObject;

/// The host's codes for the versions of a DWG file.
enum FormatCode : std::int32_t {
  kFormatDwg23 = 108,
  kFormatDwg25 = 109,
  kFormatDwg27 = 110,
  kFormatDefault = 111,
  kFormatDwg31 = 112,
};

/// What a `kJobSaveDrawing` job is to save. The job's data is a second job, whose data is this block.
struct SaveJobBlock {
  /// Ends in a zero.
  std::array<char16_t, 260> fileName{};
  FormatCode format = kFormatDefault;
  std::array<std::byte, 8> reserved{};
  /// Holds no reference.
  IKwZynObject* database = nullptr;
};

static_assert(offsetof(SaveJobBlock, format) == 520);

/// One export or import. Its objects are lent for the call.
struct DwgRequest {
  const wchar_t* fileName = nullptr;
  IKwDatabase* drawing = nullptr;
  IKwApplication* application = nullptr;
  IKwNamedFolders* folders = nullptr;
  /// Null for an import.
  IUnknown* settings = nullptr;
  int flag = 0;
};

/// The component that reads and writes DWG files. None ships: an application adds its own to the host's components.
struct IKwDwgIoComponent : IUnknown {
  static constexpr GUID kIid = "F53FFF03-7B49-49EF-8776-27DE98270706"_guid;

  virtual HRESULT writeDwg(const DwgRequest& request, FormatCode format) = 0;
  /// Adds the file's contents to the drawing, which has the default ones. Only `S_OK` counts as success.
  virtual HRESULT readDwg(const DwgRequest& request) = 0;
};

/// Collects what an export or an import needs, and hands it to the input/output component.
struct IKwDwgConverter : IUnknown {
  static constexpr GUID kIid = "C6BF1705-2801-4934-B173-B19F4C978FCD"_guid;

  virtual HRESULT setApplication(IKwApplication* application) = 0;
  virtual HRESULT setIoComponent(IKwDwgIoComponent* component) = 0;
  virtual HRESULT setFileAndDatabase(BSTR fileName, IKwDatabase* drawing) = 0;
  virtual HRESULT setFlag(int flag) = 0;
  virtual HRESULT setNamedFolders(IKwNamedFolders* folders) = 0;
  virtual HRESULT setSettingsValue(IUnknown* settings) = 0;
  virtual HRESULT setFormat(FormatCode format) = 0;

  // Both fail without a component, a file name or a drawing.
  virtual HRESULT exportDrawing(int reserved) = 0;
  virtual HRESULT importDrawing() = 0;
};
