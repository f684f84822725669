// Starts the bundled host, has the shaft drawn, saves the drawing, reads it back, and makes a picture of what it read.

#include <exception>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <zynhost/application.h>

#include "shaft.h"
#include "stationery.h"

namespace {

constexpr const wchar_t* kFrameFile = L"a3_frame.jvr";
constexpr const wchar_t* kTitleFile = L"title_block.jvr";
constexpr const wchar_t* kDrawingFile = L"flanged_shaft.jvr";
constexpr const wchar_t* kPictureFile = L"flanged_shaft.svg";

template <class Visit>
void forEachEntity(ZynDbDatabase& drawing, Visit visit) {
  // `visit` gets the entity open for reading and must not close it, since the loop does so right
  // after the call.
  ZynDbPaperTableRecord& sheet = openCurrentSheet(drawing, ZynDb::kOpenForRead);
  ZynDbBlockTableRecordIterator* iterator = nullptr;
  check(sheet.newIterator(iterator));
  // The `unique_ptr` in the loop's header frees the iterator when the loop ends, also when an
  // exception ends it.
  for (const std::unique_ptr<ZynDbBlockTableRecordIterator> entities(iterator); !entities->done(); entities->step()) {
    ZynDbEntity* entity = nullptr;
    check(entities->getEntity(entity, ZynDb::kOpenForRead));
    visit(*entity);
    check(entity->close());
  }
  check(sheet.close());
}

void listContents(ZynDbDatabase& drawing) {
  std::map<std::wstring, std::map<std::string, int>> layers;
  forEachEntity(drawing, [&](const ZynDbEntity& entity) {
    wchar_t* layer = entity.layer();
    // The layer's name is copied into a `std::wstring` key here, so the string itself can be freed
    // on the next line. A new class name starts at a count of zero.
    ++layers[orEmpty(layer)][entity.isA()->name()];
    SysFreeString(layer);
  });
  for (const auto& [layer, counts] : layers) {
    std::wcout << L"Layer " << std::quoted(layer) << L'\n';
    for (const auto& [className, count] : counts)
      std::wcout << std::setw(5) << count << L' ' << className.c_str() << L'\n';
  }
}

/// The picture shows the paper, so that it prints to scale.
void savePicture(zynhost::Application& host, ZynDbDatabase& drawing) {
  double width = 0;
  double height = 0;
  ZynDbPaperTableRecord& sheet = openCurrentSheet(drawing, ZynDb::kOpenForRead);
  sheet.getPaperSize(width, height);
  // Closed here because `forEachEntity` opens the same sheet again.
  check(sheet.close());

  // The sheet's centre is the origin, so the window starts half a sheet to the left and half a
  // sheet down: at (-210, -148.5) for an A3 sheet of 420 × 297.
  host.setPictureWindow(-width / 2, -height / 2, width, height);
  forEachEntity(drawing, [](ZynDbEntity& entity) { check(entity.draw()); });
  if (!host.savePicture(kPictureFile)) throw std::runtime_error("The picture could not be written");
}

void run() {
  // Declared before `asRead`, so the host is destroyed after it.
  zynhost::Application host;
  // Both files have to be on disk before `drawFlangedShaft` takes them onto the sheet.
  authorFrame(kFrameFile);
  authorTitleBlock(kTitleFile);
  drawFlangedShaft(kFrameFile, kTitleFile);
  check(zyndbHostApplicationServices()->workingDatabase()->saveAs(kDrawingFile));

  ZynDbDatabase asRead;
  check(asRead.readJvrFile(kDrawingFile));
  listContents(asRead);
  savePicture(host, asRead);

  std::wcout << L"\nDrawing: " << std::filesystem::absolute(kDrawingFile).c_str() << L"\nPicture: "
             << std::filesystem::absolute(kPictureFile).c_str() << L'\n';
}

}  // namespace

int main() {
  try {
    run();
  } catch (const std::exception& error) {
    // A failed `check` arrives here with its file, line and status in the message. Without an
    // exception, `main` ends with 0.
    std::cerr << error.what() << '\n';
    return 1;
  }
}
