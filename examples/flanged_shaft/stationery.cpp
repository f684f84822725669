#include "stationery.h"

#include <stdexcept>
#include <string>

#include <zynhost/sheet_parts.h>

#include "drafting.h"

namespace {

constexpr ZynDb::LineWeight kThick = ZynDb::kLineWeight070;
constexpr ZynDb::LineWeight kThin = ZynDb::kLineWeight025;

/// A drawing beside the working one, with one block in it and one reference to that block.
class BlockDrawing {
 public:
  explicit BlockDrawing(const wchar_t* name)
      : block_(open<ZynDbBlockTableRecord>(addRecord<ZynDbBlockTable>(drawing_, name, new ZynDbBlockTableRecord),
                                           ZynDb::kOpenForWrite)) {
    check(reference_->setBlockTableRecord(block_.objectId()));
  }

  void add(ZynDbEntity* entity, ZynDb::LineWeight weight = kThin) {
    check(block_.appendZynDbEntity(entity));
    // Outside the working drawing an entity enters at once, with the current line weight, and has to be opened.
    check(entity->upgradeOpen());
    check(entity->setLineWeight(weight));
    check(entity->close());
  }

  void line(double x1, double y1, double x2, double y2, ZynDb::LineWeight weight = kThin) {
    add(new ZynDbLine({x1, y1, 0}, {x2, y2, 0}), weight);
  }

  void rectangle(double left, double bottom, double right, double top, ZynDb::LineWeight weight = kThin) {
    for (const double x : {left, right}) line(x, bottom, x, top, weight);
    for (const double y : {bottom, top}) line(left, y, right, y, weight);
  }

  void centredText(double x, double y, const std::wstring& characters) {
    auto* text = new ZynDbText({x, y, 0}, characters.c_str(), {}, /*height=*/2.5);
    check(text->setTxtMode(ZynDb::kTextAtCenter, ZynDb::kTextAtMiddle));
    add(text);
  }

  /// A cell with a caption, which is also the tag of its value. The block defines the attribute, and the reference
  /// carries it.
  void field(const wchar_t* tag, double left, double bottom, double right, double top, double textHeight = 3.5) {
    rectangle(left, bottom, right, top);
    add(new ZynDbText({left + 1.5, top - 3.3, 0}, tag, {}, /*height=*/1.8));

    const ZynGePoint3d position(left + 4, (bottom + top - 3 - textHeight) / 2, 0);
    auto* definition = new ZynDbAttributeDefinition(position, L"", tag, /*prompt=*/tag);
    check(definition->setHeight(textHeight));
    add(definition);
    auto* value = new ZynDbAttribute(position, L"", tag);
    check(value->setHeight(textHeight));
    check(reference_->appendAttribute(value));
  }

  /// Puts the reference on the drawing's sheet.
  ZynDbObjectId place() {
    check(block_.close());
    ZynDbPaperTableRecord& sheet = openCurrentSheet(drawing_, ZynDb::kOpenForWrite);
    check(sheet.appendZynDbEntity(reference_));
    check(reference_->close());
    check(sheet.close());
    return reference_->objectId();
  }

  void save(const wchar_t* file) { check(drawing_.saveAs(file)); }

 private:
  ZynDbDatabase drawing_{/*buildDefaultContents=*/true, /*aside=*/true};
  ZynDbBlockTableRecord& block_;
  /// The drawing takes it over in `place`.
  ZynDbBlockReference* reference_ = new ZynDbBlockReference;
};

// The drawing area of an A3 sheet, from its centre, and the strip around it that names the zones.
constexpr double kLeft = -190;
constexpr double kRight = 200;
constexpr double kTop = 138.5;
constexpr double kStrip = 5;

/// Zones of 50 mm, counted from the centre, with numbers across and letters down.
void drawZones(BlockDrawing& frame) {
  for (const double y : {-kTop - kStrip, kTop}) {
    for (int zone = 0; zone < 8; ++zone) {
      const double x = -200 + 50 * zone;
      if (zone > 0) frame.line(x, y, x, y + kStrip);
      frame.centredText(x + 25, y + kStrip / 2, std::to_wstring(zone + 1));
    }
  }
  for (const double x : {kLeft - kStrip, kRight}) {
    for (int zone = 0; zone < 6; ++zone) {
      const double y = 150 - 50 * zone;
      if (zone > 0) frame.line(x, y, x + kStrip, y);
      frame.centredText(x + kStrip / 2, y - 25, {L"ABCDEF"[zone]});
    }
  }
}

/// A truncated cone and its end view, which stand for first-angle projection.
void drawProjectionSymbol(BlockDrawing& title, double x, double y) {
  title.line(x - 9, y - 1.75, x - 9, y + 1.75);
  title.line(x - 2, y - 3.5, x - 2, y + 3.5);
  for (const double side : {1, -1}) title.line(x - 9, y + side * 1.75, x - 2, y + side * 3.5);
  for (const double radius : {1.75, 3.5}) title.add(new ZynDbCircle({x + 5, y, 0}, {0, 0, 1}, radius));
  title.line(x - 10.5, y, x + 10, y, ZynDb::kLineWeight013);
  title.line(x + 5, y - 4.5, x + 5, y + 4.5, ZynDb::kLineWeight013);
}

}  // namespace

void authorFrame(const wchar_t* file) {
  BlockDrawing frame(L"A3 frame");
  frame.rectangle(kLeft, -kTop, kRight, kTop, kThick);
  frame.rectangle(kLeft - kStrip, -kTop - kStrip, kRight + kStrip, kTop + kStrip);
  drawZones(frame);
  if (!zynhost::makeFrame(frame.place(), /*titleBasePoint=*/ZynGePoint3d(kRight, -kTop, 0))) {
    throw std::runtime_error("The host refused the frame");
  }
  frame.save(file);
}

void authorTitleBlock(const wchar_t* file) {
  // Its origin is its lower right corner.
  BlockDrawing title(L"Title block");
  title.field(L"Drawn by", -180, 24, -137, 36);
  title.field(L"Checked by", -180, 12, -137, 24);
  title.field(L"General tolerances", -180, 0, -137, 12);
  title.field(L"Title", -137, 12, -41, 36, /*textHeight=*/5);
  title.field(L"Drawing no.", -137, 0, -88, 12);
  title.field(L"Weight", -88, 0, -41, 12);
  title.field(L"Scale", -41, 12, 0, 24);  // The sheet writes its ratio into the attribute of this name.
  title.field(L"Revision", -41, 0, -22, 12);
  title.field(L"Sheet", -22, 0, 0, 12);
  drawProjectionSymbol(title, -20.5, 30);
  title.rectangle(-180, 0, 0, 36, kThick);
  if (!zynhost::makeTitleBlock(title.place())) throw std::runtime_error("The host refused the title block");
  title.save(file);
}
