/*
 * Draws leaders, coordinate callouts, centre holes and chamfers as a line to a knee with the text
 * on a shoulder there. The create methods hand their arguments to the setters first and pass the
 * position and style to createWith last. Each trace works out the knee, draws the line, and calls
 * strokes.shoulder with the knee and a point behind it, which gives the shoulder its direction.
 * Labels go through astride on the way, so a line break in a text decides what stands below the
 * shoulder.
 */
#include "host/annotations/callouts.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "host/annotations/dimension_text.h"
#include "host/tables/number_format.h"

namespace zynhost {
namespace {

using geo::Vec2;

/// What follows the first line break goes below the shoulder, and so do deviations and a tail that follow it.
Label astride(Label label) {
  constexpr std::wstring_view kLineBreak = L"^/";
  // Only the first break splits: "A^/B^/C" keeps "A" and moves "B^/C" on as one string.
  const std::size_t place = label.text.find(kLineBreak);
  if (place == std::wstring::npos) return label;
  std::wstring rest = label.text.substr(place + kLineBreak.size());
  label.text.erase(place);
  // A note shows no stacked deviations.
  if (!label.upper.empty() || !label.tail.empty()) {
    label.hanging = std::move(rest);
    return label;
  }
  // The break goes in only between two texts that are both there, so that no empty line appears.
  // "A^/B" with the note "N" gives the text "A" and the note "B^/N", while "A^/" leaves the note
  // "N" as it is.
  if (!rest.empty() && !label.note.empty()) rest += kLineBreak;
  label.note.insert(0, rest);
  return label;
}

/// The wish where it points left or right, and else the way that the leader has come.
Vec2 heading(Vec2 wish, Vec2 leader) { return std::abs(wish.x) > geo::kEqualPoint ? wish : leader; }

}  // namespace

// Leader

void Leader::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(start_, bends_);
}

HRESULT Leader::create(IKwRefPoint* start, IUnknown* list, IKwGePoint3d* textPoint, const wchar_t* text,
                       IKwDbDimStyleTableRecord* style, std::int32_t, std::int32_t) {
  setStartRefPoint(start);
  setLeaderPointList(query<IKwGePointList>(list).get());
  // The text is stored as leader text, and createWith gets null where the other callouts pass
  // theirs.
  setLeaderText(Bstr(text).get());
  return createWith(textPoint, nullptr, style);
}

void Leader::trace(Strokes& strokes, Label label) const {
  std::vector<Vec2> path{start_.xy()};
  for (const geo::Vec3 bend : bends_) path.push_back(bend.xy());
  // Trailing bends that coincide with the knee are dropped, so that the last stretch has a length
  // and a direction. With the start at (0, 0), bends at (5, 0) and (10, 0) and the knee at (10,
  // 0), the stretch comes from (5, 0). The start itself stays in the path even where it coincides.
  const Vec2 knee = position().xy();
  while (path.size() > 1 && distance(path.back(), knee) <= geo::kEqualPoint) path.pop_back();
  const Vec2 last = path.back();
  path.push_back(knee);
  strokes.leader(path);
  strokes.shoulder(knee, last, astride(std::move(label)));
}

std::vector<geo::Vec3*> Leader::definingPoints() {
  std::vector<geo::Vec3*> all{&start_};
  for (geo::Vec3& bend : bends_) all.push_back(&bend);
  return all;
}

// Coordinate callout

void CoordinateCallout::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(start_, end_, hasLeader_);
}

HRESULT CoordinateCallout::create(IKwRefPoint* start, IKwGePoint3d* end, IKwGePoint3d* textPoint, const wchar_t* text,
                                  IKwDbDimStyleTableRecord* style, VARIANT_BOOL hasLeader) {
  setStartPoint(start);
  setEndPoint(end);
  setLeaderLine(hasLeader);
  return createWith(textPoint, text, style);
}

std::wstring CoordinateCallout::format(double, const DimVariables& style) const {
  // The measured value is ignored. The line break between the two coordinates is where astride
  // splits, which puts X on the shoulder and Y below it.
  return L"X=" + formatNumber(start_.x, style) + L"^/Y=" + formatNumber(start_.y, style);
}

void CoordinateCallout::trace(Strokes& strokes, Label label) const {
  // The split comes before the measuring below, so that the width is that of the label as it will
  // be drawn.
  label = astride(std::move(label));
  const Vec2 toText = (position() - end_).xy();
  const Vec2 onwards{std::copysign(1, heading(toText, (end_ - start_).xy()).x), 0};
  // What is left between the end point and the text position after the label and a gap on either
  // side. With the text 50 away, a label 30 wide and a gap of 1, the knee lies 18 beyond the end
  // point. A negative remainder counts as 0, so the knee does not fall back behind the end point.
  const double spare = std::abs(toText.x) - strokes.sizeOf(label).x - 2 * strokes.look().gap;
  const Vec2 knee = end_.xy() + onwards * std::max(spare, 0.0);
  if (hasLeader_) strokes.leader({start_.xy(), end_.xy()});
  strokes.polyline({end_.xy(), knee});
  strokes.shoulder(knee, knee - onwards, label);
}

// Centre hole

void CenterHole::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(start_, hasPosition_, manner_, hasArrow_, angle_);
}

HRESULT CenterHole::setDimPosition(IKwGePoint3d* point) {
  // position() has a value even before one is given, so anchor() needs this flag to tell the two
  // cases apart.
  change(hasPosition_, true);
  return Dimension::setDimPosition(point);
}

geo::Vec3 CenterHole::anchor() const {
  return start_ && (manner_ == kCenterHoleOnLeader || !hasPosition_) ? *start_ : position();
}

void CenterHole::trace(Strokes& strokes, Label label) const {
  // In text heights.
  constexpr double kLeaderLength = 3;
  constexpr double kFlankLength = 1.4;
  // Half of the 60° between the flanks, which open towards the leader, so that the leader runs
  // midway between them.
  constexpr double kHalfCountersink = geo::kPi / 6;

  const double height = strokes.look().textHeight;
  const double angle = std::isfinite(angle_) ? angle_ : 0;
  const Vec2 tip = anchor().xy();
  const Vec2 knee = tip + geo::direction(angle) * (kLeaderLength * height);
  const auto flank = [&](double turn) { return tip + geo::direction(angle + turn) * (kFlankLength * height); };
  strokes.polyline({tip, knee});
  if (hasArrow_ && manner_ == kCenterHoleOnLeader) strokes.arrowhead(tip, knee);
  if (hasArrow_ && manner_ != kCenterHoleOnLeader)
    strokes.polyline({flank(kHalfCountersink), tip, flank(-kHalfCountersink)});
  strokes.shoulder(knee, tip, astride(std::move(label)));
}

std::vector<geo::Vec3*> CenterHole::definingPoints() {
  if (!start_) return {};
  return {&*start_};
}

void CenterHole::followPoints(const geo::Affine& map) {
  Dimension::followPoints(map);
  angle_ = turned(angle_, map);
}

// Chamfer

void Chamfer::fields(Archive& archive) {
  Dimension::fields(archive);
  archive(start_, end_, towardsText_, degrees_, mode_, hasArrow_);
}

HRESULT Chamfer::create(IKwRefPoint* start, IKwRefPoint* end, IKwGePoint3d* location, IKwGePoint3d* textSide,
                        double degrees, double, const wchar_t* text, IKwDbDimStyleTableRecord* style,
                        VARIANT_BOOL arrow, std::int16_t mode) {
  setStartRefPoint(start);
  setEndRefPoint(end);
  // Kept as a vector and not as a point, so that it still holds when the dimension position is
  // moved.
  change(towardsText_, (valueOf(textSide) - valueOf(location)).xy());
  setAngle(degrees);
  setChamfer45Mode(mode);
  change(hasArrow_, arrow);
  return createWith(location, text, style);
}

// The edge is the slanted side, and its projection is the length wanted: an edge of 14.14 at 45°
// measures 10.
double Chamfer::measure() const { return distance(start_, end_) * std::abs(std::cos(radians())); }

std::wstring Chamfer::format(double value, const DimVariables& style) const {
  const std::wstring length = formatNumber(value, style);
  // The comparison is exact, so an angle that is off by a fraction of a degree is written out in
  // full.
  if (mode_ == kAbbreviated && degrees_ == kUsualChamferAngle) return L"C" + length;
  return length + L"×" + formatAngle(radians(), style);
}

void Chamfer::trace(Strokes& strokes, Label label) const {
  // A leader that was meant to carry on the edge is seldom placed exactly.
  constexpr double kSineOfStraight = 0.05;
  const Vec2 knee = position().xy();
  const Vec2 middle = lerp(start_.xy(), end_.xy(), 0.5);
  const Vec2 edge = unit((end_ - start_).xy());
  if (edge != Vec2{} && std::abs(cross(edge, unit(knee - middle))) < kSineOfStraight) {
    // The leader starts at whichever end of the edge faces the knee. For an edge from (0, 0) to
    // (10, 10) and a knee at (30, 30.5), the sine is about 0.01, so the line runs on from (10, 10)
    // without an arrowhead.
    strokes.polyline({dot(edge, knee - middle) > 0 ? end_.xy() : start_.xy(), knee});
  } else {
    strokes.polyline({middle, knee});
    if (hasArrow_) strokes.arrowhead(middle, knee);
  }
  strokes.shoulder(knee, knee - heading(towardsText_, knee - middle), astride(std::move(label)));
}

void Chamfer::followPoints(const geo::Affine& map) {
  Dimension::followPoints(map);
  // Mapped as a vector, so a translation leaves it unchanged.
  towardsText_ = map.vector(towardsText_);
}

}  // namespace zynhost
