// The elevation mark's points, its graphics and its grips.

#include <cmath>
#include <initializer_list>
#include <numbers>

#include <platform/interfaces/areas.h>
#include <platform/interfaces/drawable.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/polyline.h>
#include <platform/interfaces/wrapper_data.h>
#include <zyndb/elevation.h>
#include <zyndb/hatch.h>
#include <zyndb/line.h>
#include <zyndb/text.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/entities/graphics.h"

namespace {

using std::numbers::pi;
using Mark = ZynDbDimElevation;

enum Grip { kBaseGrip, kFirstCornerGrip, kSecondCornerGrip, kRowEndGrip };

constexpr double kStemPerSymbolHeight = 1.25;
constexpr double kTextGap = 0.625;
constexpr double kAngleTolerance = 1e-6;
constexpr double kLeastScaleChange = 1e-10;

bool isQuadrant(short direction) { return direction >= Mark::kAboveRight && direction <= Mark::kBelowRight; }
bool opensUpwards(short direction) { return direction == Mark::kAboveRight || direction == Mark::kAboveLeft; }
bool opensToTheRight(short direction) { return direction == Mark::kAboveRight || direction == Mark::kBelowRight; }
/// Whether it opens on the side of the triangle's first corner.
bool opensAtFirstCorner(short direction) { return direction == Mark::kAboveRight || direction == Mark::kBelowLeft; }

/// The point's z stays.
void place(ZynGePoint3d& point, double x, double y) { point = {x, y, point.z}; }

void show(ZynDbEntity& piece, const ZynCmColor& color, IKwAttribData* attributes, IKwGrpDispData* display) {
  if (const auto own = attributes ? createObject101() : nullptr) {
    own->copyFrom(attributes);
    unchecked<IKwDbEntity>(piece).call(&IKwDbEntity::setAttribData, own.get());
    if (color.isByLayer() || !color.isByBlock()) piece.setColor(color);
  }
  if (display) display->addDrawable(implementationAs<IKwDrawable>(piece).get());
}

Ref<IKwDbPolyline> closedPolyline(std::initializer_list<ZynGePoint3d> corners) {
  auto polyline = createObject24();
  if (!polyline) return nullptr;
  polyline->setVertexCount(static_cast<unsigned>(corners.size()));
  unsigned index = 0;
  for (const ZynGePoint3d& corner : corners) polyline->setVertexPoint(index++, makePointObject(corner).get());
  polyline->setClosed(VARIANT_TRUE);
  return polyline;
}

}  // namespace

// Points

void ZynDbDimElevation::CalculatePt() {
  CalculateAngPt();
  CalculateEndPt();
  CalculateTxtPt();
}

void ZynDbDimElevation::CalculateAngPt() {
  Data& data = changing();
  const double reach = scaled(data.symbolHeight) * std::cos(pi / 4) * (opensUpwards(data.direction) ? 1 : -1);
  place(data.firstCorner, data.base.x + reach, data.base.y + reach);
  place(data.secondCorner, data.base.x - reach, data.base.y + reach);
}

double ZynDbDimElevation::rowLength() const {
  const double height = scaled(data_.textHeight);
  ZynDbText text;
  if (data_.value.empty() || !text.implementation()) return height;
  text.setTextStyle(data_.textStyle);
  text.setHeight(height);
  text.setTextString(data_.value.c_str());
  ZynDbExtents extents;
  text.getGeomExtents(extents);
  // A text that shows nothing has its maximum below its minimum.
  const double width = extents.maxPoint().x - extents.minPoint().x;
  return width >= 0 ? width : height;
}

void ZynDbDimElevation::CalculateEndPt() {
  if (!isQuadrant(data_.direction)) return;
  Data& data = changing();
  if (data.manner != kRowFromTriangle) {
    const double stem = scaled(data.symbolHeight) * kStemPerSymbolHeight;
    place(data.bend, data.base.x, data.base.y + (opensUpwards(data.direction) ? stem : -stem));
  }
  const ZynGePoint3d& corner = opensAtFirstCorner(data.direction) ? data.firstCorner : data.secondCorner;
  const ZynGePoint3d& start = data.manner == kRowFromTriangle ? corner : data.bend;
  place(data.rowEnd, start.x + rowLength() * (opensToTheRight(data.direction) ? 1 : -1), start.y);
}

void ZynDbDimElevation::CalculateTxtPt() {
  Data& data = changing();
  const bool atFirstCorner = opensAtFirstCorner(data.direction) == (data.manner == kRowFromTriangle);
  const ZynGePoint3d& corner = atFirstCorner ? data.firstCorner : data.secondCorner;
  data.textPosition = data.manner == kRowOnStem ? data.bend : corner;
  data.textPosition.y += scaled(data.firstCorner.y > data.base.y ? kTextGap : -kTextGap);
}

// Graphics

Plenk::ErrorStatus ZynDbDimElevation::updateData() {
  unchecked<IKwWrapperDataKeeper>(*this).call(&IKwWrapperDataKeeper::takeData, this);
  const auto display = displayDataOf(*this);
  if (!display) return Plenk::kNotAvailable;
  display->clear();
  const auto attributes = unchecked<IKwDbEntity>(*this).object(&IKwDbEntity::getAttribData);
  const auto addLine = [&](const ZynGePoint3d& from, const ZynGePoint3d& to) {
    AddLnDisp(from, to, attributes.get(), display.get());
  };

  addText(attributes.get(), display.get());
  if (data_.manner == kFilledTriangle) {
    AddSolidDisp(data_.base, data_.firstCorner, data_.secondCorner, attributes.get(), display.get());
  } else {
    addLine(data_.base, data_.firstCorner);
    addLine(data_.base, data_.secondCorner);
    addLine(data_.firstCorner, data_.secondCorner);
    if (data_.manner == kRowOnStem) addLine(data_.base, data_.bend);
    addLine(data_.manner == kRowOnStem ? data_.bend : data_.firstCorner, data_.rowEnd);
  }

  unchecked<IKwDbObject>(*this).call(&IKwDbObject::graphicsUpdated);
  if (attributes) attributes->setState(kAttribStateRedrawn);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDimElevation::ClearDispData() {
  return Access(displayDataOf(*this), Plenk::kNotAvailable).call(&IKwGrpDispData::clear);
}

void ZynDbDimElevation::addText(IKwAttribData* attributes, IKwGrpDispData* display) const {
  ZynDbText text;
  if (!text.implementation()) return;
  text.setTextStyle(data_.textStyle);
  if (isQuadrant(data_.direction)) {
    text.setTxtMode(opensToTheRight(data_.direction) ? ZynDb::kTextAtLeft : ZynDb::kTextAtRight,
                    opensUpwards(data_.direction) ? ZynDb::kTextAtBottom : ZynDb::kTextAtTop);
  }
  text.setHeight(scaled(data_.textHeight));
  text.setPosition(data_.textPosition);
  text.setTextString(data_.value.c_str());
  show(text, data_.textColor, attributes, display);
}

void ZynDbDimElevation::AddLnDisp(const ZynGePoint3d& from, const ZynGePoint3d& to, IKwAttribData* attributes,
                                  IKwGrpDispData* display) {
  ZynDbLine line(from, to);
  show(line, data_.symbolColor, attributes, display);
}

void ZynDbDimElevation::AddSolidDisp(const ZynGePoint3d& p1, const ZynGePoint3d& p2, const ZynGePoint3d& p3,
                                     IKwAttribData* attributes, IKwGrpDispData* display) {
  ZynDbHatch fill(nullptr, /*solid=*/1);
  const auto solid = implementationAs<IKwDbSolid>(fill);
  const auto outline = closedPolyline({p1, p2, p3});
  const auto loops = createObjectCollection();
  if (!solid || !outline || !loops) return;
  loops->append(outline.get(), 0);
  solid->setLoops(loops.get());
  show(fill, data_.symbolColor, attributes, display);
}

// Editing

Plenk::ErrorStatus ZynDbDimElevation::getGripPoints(ZynArray<ZynGePoint3d>& points, ZynArray<int>&,
                                                    ZynArray<int>&) const {
  for (const ZynGePoint3d& grip : {data_.base, data_.firstCorner, data_.secondCorner}) points.append(grip);
  if (data_.manner != kFilledTriangle) points.append(data_.rowEnd);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbDimElevation::moveGripPointsAt(const ZynArray<int>& indices, const ZynGeVector3d& position) {
  if (indices.length() == 0) return Plenk::kOk;
  const ZynGePoint3d target = ZynGePoint3d() + position;
  if (indices[0] == kBaseGrip) MoveTranslation(target - data_.base);
  if (indices[0] == kFirstCornerGrip) MoveTranslation(target - data_.firstCorner);
  if (indices[0] == kSecondCornerGrip) MoveTranslation(target - data_.secondCorner);
  if (indices[0] == kRowEndGrip) RoteTranslation(target - data_.rowEnd);
  updateData();
  return Plenk::kOk;
}

void ZynDbDimElevation::MoveTranslation(const ZynGeVector3d& offset) {
  Data& data = changing();
  for (ZynGePoint3d* point : {&data.base, &data.firstCorner, &data.secondCorner, &data.rowEnd}) *point += offset;
  if (data.manner == kRowOnStem) data.bend += offset;
  CalculateValue();
  CalculateTxtPt();
}

void ZynDbDimElevation::RoteTranslation(const ZynGeVector3d& drag) {
  const double angle = ZynGeVector3d(1, 0, 0).angleTo(drag);
  if (angle > kAngleTolerance && angle < pi / 2) {
    SetDirection(kAboveRight);
  } else if (angle > pi / 2 && angle < pi) {
    SetDirection(kAboveLeft);
  } else if (angle > pi && angle - kAngleTolerance < 3 * pi / 2) {
    SetDirection(kBelowLeft);
  } else if (angle > 3 * pi / 2) {
    SetDirection(kBelowRight);
  }
  CalculatePt();
}

Plenk::ErrorStatus ZynDbDimElevation::transformBy(const ZynGeMatrix3d& matrix) {
  if (const Plenk::ErrorStatus status = ZynDbEntity::transformBy(matrix); status != Plenk::kOk) return status;
  SetBasePt(matrix * data_.base);
  if (std::abs(matrix.getScale() - 1) > kLeastScaleChange) SetScale(data_.scale * matrix.getScale());
  CalculatePt();
  updateData();
  return Plenk::kOk;
}
