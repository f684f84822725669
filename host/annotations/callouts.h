/*
 * Stores what four kinds of callout need beyond a plain dimension, and exposes it through the
 * platform's interfaces. Getters go through answer, and setters through change or moveWith after
 * valueOf has read the incoming object. The base class drives the drawing by calling the protected
 * overrides: measure and format supply the value and its text, and trace draws them. A new field
 * also needs a place in its class's fields override, and a stored point that has to move with the
 * entity needs one in definingPoints.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <platform/interfaces/callouts.h>

#include "host/annotations/dimension.h"
#include "host/objects/point_list.h"

namespace zynhost {

/// A dimension that measures nothing, and whose text goes with its dimension position.
class Remark : public Dimension {
 public:
  // Both pairs of accessors reach the same point, so setting the text position moves the dimension
  // position and the reverse.
  HRESULT textPosition(IKwGePoint3d** out) override { return dimPosition(out); }
  HRESULT setTextPosition(IKwGePoint3d* point) override { return setDimPosition(point); }

 protected:
  // There is nothing to measure, so the text has to come from elsewhere: from the leader text in
  // Leader, and from format in CoordinateCallout.
  double measure() const override { return 0; }
};

// A line from a start point over any number of bends to the dimension position, where the text
// stands.
class Leader final : public Implements<Remark, IKwDbDimLeader> {
 public:
  void fields(Archive& archive) override;

  HRESULT startRefPoint(IKwRefPoint** out) override { return answer(start_, out); }
  HRESULT setStartRefPoint(IKwRefPoint* point) override { return change(start_, valueOf(point)); }
  HRESULT leaderPointList(IKwGePointList** out) override { return answer(bends_, out); }
  // Replaces the whole list of bends. The dimension position is not part of it, and trace adds it
  // as the last point.
  HRESULT setLeaderPointList(IKwGePointList* list) override { return change(bends_, valueOf(list)); }
  HRESULT create(IKwRefPoint* start, IUnknown* list, IKwGePoint3d* textPoint, const wchar_t* text,
                 IKwDbDimStyleTableRecord* style, std::int32_t, std::int32_t) override;

 protected:
  bool showsLeaderText() const override { return true; }
  void trace(Strokes& strokes, Label label) const override;
  // The pointers lead into bends_ and hold only until that vector is next resized or replaced.
  std::vector<geo::Vec3*> definingPoints() override;

 private:
  geo::Vec3 start_;
  std::vector<geo::Vec3> bends_;
};

// Writes the X and Y of its start point, taken in the drawing's own coordinates and not from an
// origin of its own.
class CoordinateCallout final : public Implements<Remark, IKwDbDimCrdList> {
 public:
  void fields(Archive& archive) override;

  HRESULT startPoint(IKwRefPoint** out) override { return answer(start_, out); }
  HRESULT setStartPoint(IKwRefPoint* point) override { return change(start_, valueOf(point)); }
  HRESULT endPoint(IKwGePoint3d** out) override { return answer(end_, out); }
  HRESULT setEndPoint(IKwGePoint3d* point) override { return moveWith(end_, valueOf(point)); }
  HRESULT leaderLine(VARIANT_BOOL* out) override { return answer(hasLeader_, out); }
  HRESULT setLeaderLine(VARIANT_BOOL on) override { return change(hasLeader_, on); }
  HRESULT create(IKwRefPoint* start, IKwGePoint3d* end, IKwGePoint3d* textPoint, const wchar_t* text,
                 IKwDbDimStyleTableRecord* style, VARIANT_BOOL hasLeader) override;

 protected:
  std::wstring format(double, const DimVariables& style) const override;
  void trace(Strokes& strokes, Label label) const override;
  std::vector<geo::Vec3*> definingPoints() override { return {&start_, &end_}; }

 private:
  // The point whose coordinates are written, so moving it changes the text.
  geo::Vec3 start_;
  // Where the leader ends and the level line towards the text begins.
  geo::Vec3 end_;
  // Switches only the stretch from start_ to end_. The level line and the shoulder are drawn
  // either way.
  bool hasLeader_ = true;
};

// Draws its leader from one of two points, depending on the manner, at a length and angle of its
// own and not to a second stored point.
class CenterHole final : public Implements<Dimension, IKwDbDimCenterHole> {
 public:
  void fields(Archive& archive) override;
  // Only the point in use is a grip, although both the start point and the dimension position may
  // be set.
  std::vector<geo::Vec3> grips() const override { return {anchor()}; }

  HRESULT setDimPosition(IKwGePoint3d* point) override;
  HRESULT manner(std::int32_t* out) override { return answer(manner_, out); }
  HRESULT setManner(std::int32_t manner) override { return change(manner_, manner); }
  HRESULT drawArrow(VARIANT_BOOL* out) override { return answer(hasArrow_, out); }
  HRESULT setDrawArrow(VARIANT_BOOL on) override { return change(hasArrow_, on); }
  // Answers the zero point while no start point has been given, so a caller cannot tell that case
  // from a start point at zero.
  HRESULT startRefPoint(IKwRefPoint** out) override { return answer(start_.value_or(geo::Vec3{}), out); }
  HRESULT setStartRefPoint(IKwRefPoint* point) override { return change(start_, valueOf(point)); }
  HRESULT angle(double* out) override { return answer(angle_, out); }
  HRESULT setAngle(double angle) override { return change(angle_, angle); }

 protected:
  double measure() const override { return 0; }
  bool showsLeaderText() const override { return true; }
  void trace(Strokes& strokes, Label label) const override;
  std::vector<geo::Vec3*> definingPoints() override;
  void followPoints(const geo::Affine& map) override;

 private:
  /// The point that goes with the manner or, where that has never been given, the other one.
  geo::Vec3 anchor() const;

  // Empty until it is set, which makes anchor() fall back on the dimension position.
  std::optional<geo::Vec3> start_;
  // Whether setDimPosition has been called. It is archived with the other fields, so the choice of
  // anchor outlives a reload.
  bool hasPosition_ = false;
  std::int32_t manner_ = kCenterHoleOnLeader;
  bool hasArrow_ = true;
  // In radians, unlike the angle of Chamfer. It gives the direction of the leader from the anchor.
  double angle_ = 0;
};

// Labels a bevelled edge between two points with its length, and with its angle unless the
// abbreviated form applies.
class Chamfer final : public Implements<Dimension, IKwDbDimChamfer> {
 public:
  void fields(Archive& archive) override;

  HRESULT startRefPoint(IKwRefPoint** out) override { return answer(start_, out); }
  HRESULT setStartRefPoint(IKwRefPoint* point) override { return change(start_, valueOf(point)); }
  HRESULT endRefPoint(IKwRefPoint** out) override { return answer(end_, out); }
  HRESULT setEndRefPoint(IKwRefPoint* point) override { return change(end_, valueOf(point)); }
  HRESULT angle(double* out) override { return answer(degrees_, out); }
  // Takes degrees and stores them unconverted. Geometry and formatting go through radians().
  HRESULT setAngle(double degrees) override { return change(degrees_, degrees); }
  HRESULT chamfer45Mode(std::int16_t* out) override { return answer(mode_, out); }
  HRESULT setChamfer45Mode(std::int16_t mode) override { return change(mode_, mode); }
  HRESULT create(IKwRefPoint* start, IKwRefPoint* end, IKwGePoint3d* location, IKwGePoint3d* textSide, double degrees,
                 double, const wchar_t* text, IKwDbDimStyleTableRecord* style, VARIANT_BOOL arrow,
                 std::int16_t mode) override;

 protected:
  double measure() const override;
  std::wstring format(double value, const DimVariables& style) const override;
  void trace(Strokes& strokes, Label label) const override;
  std::vector<geo::Vec3*> definingPoints() override { return {&start_, &end_}; }
  void followPoints(const geo::Affine& map) override;

 private:
  /// The mode that writes a chamfer of 45° as a "C" and its length.
  static constexpr std::int16_t kAbbreviated = 0;

  // Converts on each call, so that degrees_ keeps the exact number that format compares with the
  // usual angle.
  double radians() const { return degrees_ * geo::kPi / 180; }

  geo::Vec3 start_;
  geo::Vec3 end_;
  /// From the dimension position. Where this is upright, the shoulder carries on the leader.
  geo::Vec2 towardsText_;
  double degrees_ = kUsualChamferAngle;
  // Any other number than kAbbreviated writes the length and the angle, even at 45°.
  std::int16_t mode_ = kAbbreviated;
  // Has no effect while the leader carries on the edge, where trace draws no arrowhead.
  bool hasArrow_ = true;
};

}  // namespace zynhost
