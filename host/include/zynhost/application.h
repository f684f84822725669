#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <platform/export.h>

struct IUnknown;
class ZynDbDatabase;

namespace zynhost {

class FileSystem;

/// The bundled host. While it lives it is the calling thread's host, with every class registered and a working drawing
/// that has the default contents. When it goes, its drawings end.
///
/// It, and every object made under it, belongs to that thread. Another thread may have its own. A second one on the
/// same thread hides the first, and has to go before it.
class ZYN_API Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// All that has been drawn with `ZynDbEntity::draw`, as an SVG document whose longer side is 420 mm. It is fitted
  /// to its contents until it has a window.
  std::string picture() const;
  /// The part of the drawing that the picture shows, from its lower left corner. A change of a sheet's scale sets the
  /// window too, to that sheet's paper.
  void setPictureWindow(double x, double y, double width, double height);
  /// False when the file cannot be written.
  bool savePicture(const wchar_t* fileName) const;
  void clearPicture();

  /// Takes the texts of `zynutPrintf`. Without a printer they go to standard output, as UTF-8.
  void setPrinter(std::function<void(const std::wstring& text)> printer);

  /// Adds to the components among which the library looks for a service. A reference is taken.
  void addComponent(IUnknown* component);
  /// It has to outlive the application.
  void setFileSystem(FileSystem& fileSystem);

  /// Saves a drawing in an earlier version of the native file, as a build that wrote that version would have saved
  /// it: without the fields that came after it. That is how a file kept from each version shows that this build reads
  /// every field of it. False for a version that this build does not read, or when the file cannot be written.
  bool saveInVersion(ZynDbDatabase& drawing, const wchar_t* fileName, std::uint32_t version);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace zynhost
