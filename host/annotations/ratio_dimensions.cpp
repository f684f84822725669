#include "host/annotations/ratio_dimensions.h"

#include <cmath>

#include "host/tables/number_format.h"

namespace zynhost {

using geo::Vec2;

void RatioDimension::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(start_, end_, base_, opening_, ratio_, textAngle_, symbolDirection_, quadrant_, hasLeader_);
}

HRESULT RatioDimension::create(IKwRefPoint* start, IKwGePoint3d* end, double textAngle, long direction, long quadrant,
                               VARIANT_BOOL hasLeader, double ratio, const wchar_t* text,
                               IKwDbDimStyleTableRecord* style, IKwRefPoint* base, const wchar_t* prefix,
                               const wchar_t* postfix, const wchar_t* note) {
  setStartPoint(start);
  setEndPoint(end);
  setBaseLinePoint(base);
  setTxtAng(textAngle);
  setSymbolDir(direction);
  setQuadrant(quadrant);
  setLeaderLine(hasLeader);
  change(ratio_, ratio);
  return createWith(end, text, style, prefix, postfix, note);
}

HRESULT RatioDimension::setQuadrant(long quadrant) {
  if ((quadrant == kQuadrantFalling) != (quadrant_ == kQuadrantFalling)) change(opening_, -opening_);
  return change(quadrant_, quadrant);
}

std::wstring RatioDimension::format(double value, const DimVariables& style) const {
  return L"1:" + formatFactor(value, style);
}

Vec2 RatioDimension::along() const {
  return geo::direction(std::isfinite(textAngle_) ? readableAngle(geo::direction(textAngle_)) : 0);
}

bool RatioDimension::opensOnwards() const { return dot(opening_, along()) > -geo::kEqualPoint; }

Vec2 RatioDimension::widening() const { return opensOnwards() == (symbolDirection_ == 0) ? along() : -along(); }

void RatioDimension::trace(Strokes& strokes, Label label) const {
  constexpr double kSignLengthInHeights = 2;
  const Look& look = strokes.look();
  const Vec2 up = leftOf(along());
  const Vec2 size = strokes.sizeOf(label);
  const double signLength = kSignLengthInHeights * look.textHeight;
  const double margin = 2 * look.gap;
  const Vec2 span = along() * (margin + signLength + margin + size.x + look.gap);

  const Vec2 knee = position().xy();
  const bool runsBack = dot(knee - start_.xy(), along()) < -geo::kEqualPoint;
  const Vec2 left = runsBack ? knee - span : knee;
  if (hasLeader_) strokes.leader({start_.xy(), end_.xy(), knee, runsBack ? left : left + span});

  const Vec2 middle = left + along() * (margin + signLength / 2);
  const Vec2 half = widening() * (signLength / 2);
  strokes.list().addPolygon(sign(middle - half, middle + half, up * look.textHeight, look.gap));
  label.angle = label.angle.value_or(geo::angleOf(along()));
  strokes.text(label, middle + along() * (signLength / 2 + margin + size.x / 2) + up * (look.gap + size.y / 2));
}

void RatioDimension::followPoints(const geo::Affine& map) {
  Dimension::followPoints(map);
  const bool wasOnwards = opensOnwards();
  textAngle_ = readableAngle(unit(map.vector(along())));
  if (!widensAlongText()) {
    opening_ = unit(map.vector(opening_));
    return;
  }
  // The sign stays on the text's upper side however the drawing turns, so only a mirror changes the way that it
  // widens.
  opening_ = wasOnwards != map.mirrors() ? along() : -along();
}

}  // namespace zynhost
