/*
 * Models dimensions that state a coordinate: a free-standing ordinate, and a family that shares
 * CoordinateDimension. In that family the base keeps the start point, origin, axes and switches,
 * and each kind supplies coordinate(), which measure() turns into the value shown. A kind's create
 * calls place first and createWith last. Trace may be replaced per kind, and draws with the shared
 * helpers for the origin mark and the stepped leader. Fields added to a kind have to be archived
 * after those of its base.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <platform/interfaces/coordinate_dimensions.h>

#include "host/annotations/dimension.h"

namespace zynhost {

/// The two directions in which coordinates count. They turn and mirror with their dimension, so that it keeps its
/// value.
struct Axes {
  void fields(Archive& archive) { archive(x, y); }

  // The vectors are brought back to length 1 because the points already carry any scaling. If a
  // map doubles the drawing, a distance of 10 becomes 20, while an axis of length 2 would make it
  // 40.
  void follow(const geo::Affine& map) { *this = {unit(map.vector(x)), unit(map.vector(y))}; }

  geo::Vec2 x{1, 0};
  geo::Vec2 y{0, 1};
};

// Gives the distance of a feature from an origin along one axis, without a sign, at the end of a
// leader that runs across that axis.
class OrdinateDimension final : public Implements<Dimension, IKwDbOrdinateDimension> {
 public:
  void fields(Archive& archive) override;

  HRESULT definingRefPoint(IKwRefPoint** out) override { return answer(feature_, out); }
  HRESULT setDefiningRefPoint(IKwRefPoint* point) override { return change(feature_, valueOf(point)); }
  HRESULT originPoint(IKwGePoint3d** out) override { return answer(origin_, out); }
  HRESULT setOriginPoint(IKwGePoint3d* point) override { return change(origin_, valueOf(point)); }
  HRESULT axis(std::int32_t* out) override { return answer(axis_, out); }
  HRESULT setAxis(std::int32_t axis) override { return change(axis_, axis); }
  HRESULT leaderEndPoint(IKwGePoint3d** out) override { return answer(end_, out); }
  HRESULT setLeaderEndPoint(IKwGePoint3d* point) override { return moveWith(end_, valueOf(point)); }
  HRESULT create(IKwRefPoint* defining, IKwGePoint3d*, IKwGePoint3d* elbow, IKwGePoint3d*, IKwGePoint3d* origin, double,
                 std::int32_t, double, const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t,
                 std::int32_t axis, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override;

 protected:
  double measure() const override;
  void trace(Strokes& strokes, Label label) const override;
  // The elbow is missing from this list because it is the dimension position, which the base class
  // holds.
  std::vector<geo::Vec3*> definingPoints() override { return {&feature_, &origin_, &end_}; }
  void followPoints(const geo::Affine& map) override;

 private:
  // Any value other than kOrdinateY selects x, so an unknown number passed to setAxis still
  // measures something.
  geo::Vec2 measuredAxis() const { return axis_ == kOrdinateY ? axes_.y : axes_.x; }

  geo::Vec3 feature_;
  geo::Vec3 origin_;
  // Where the text should end. The line stops short of it by the width of the text and a gap.
  geo::Vec3 end_;
  Axes axes_;
  std::int32_t axis_ = kOrdinateX;
};

/// A leader from the start point to the dimension position, with a coordinate beyond it, and a mark at the origin.
class CoordinateDimension : public ImplementsShared<Dimension, IKwDbCoordinateDimension> {
 public:
  void fields(Archive& archive) override;

  HRESULT startPoint(IKwRefPoint** out) override { return answer(start_, out); }
  HRESULT setStartPoint(IKwRefPoint* point) override { return change(start_, valueOf(point)); }
  HRESULT ucsOrign(IKwGePoint3d** out) override { return answer(origin_, out); }
  HRESULT setUcsOrign(IKwGePoint3d* point) override { return change(origin_, valueOf(point)); }
  HRESULT ucsAngle(double* out) override { return answer(ucsAngle_, out); }
  // Stores the angle and leaves axes_ alone. A kind whose axes have to turn with the angle
  // overrides this, as RunningCoordinate does.
  HRESULT setUcsAngle(double angle) override { return change(ucsAngle_, angle); }
  HRESULT direction(long* out) override { return answer(direction_, out); }
  HRESULT setDirection(long direction) override { return change(direction_, direction); }
  HRESULT signFlag(long* out) override { return answer(signFlag_, out); }
  HRESULT setSignFlag(long flag) override { return change(signFlag_, flag); }
  HRESULT drawOrignPoint(VARIANT_BOOL* out) override { return answer(marksOrigin_, out); }
  HRESULT setDrawOrignPoint(VARIANT_BOOL on) override { return change(marksOrigin_, on); }
  HRESULT orignArrow(long* out) override { return answer(originMark_, out); }
  HRESULT setOrignArrow(long arrow) override { return change(originMark_, arrow); }

 protected:
  /// With its sign.
  virtual double coordinate() const = 0;

  // Final, so that the sign flag is handled in one place: a coordinate of -12 shows as 12 when the
  // sign is dropped and as -12 otherwise. Kinds override coordinate() instead.
  double measure() const final;
  /// A straight leader.
  void trace(Strokes& strokes, Label label) const override;
  // A kind with further points overrides this and appends them to the list.
  std::vector<geo::Vec3*> definingPoints() override { return {&start_, &origin_}; }
  void followPoints(const geo::Affine& map) override;

  /// The steps that each kind's `create` begins with.
  void place(IKwRefPoint* start, IKwGePoint3d* origin, double angle, long direction, long flag);
  // Replaces both axes at once, which keeps them at right angles. It does not touch ucsAngle_, so
  // the caller has to set that too.
  HRESULT turnAxesTo(double angle);
  geo::Vec2 start() const { return start_.xy(); }
  geo::Vec2 origin() const { return origin_.xy(); }
  bool hasDirection(CoordinateDirection direction) const { return direction_ == direction; }
  // Whatever is not kDirectionY counts as x.
  geo::Vec2 measuredAxis() const { return hasDirection(kDirectionY) ? axes_.y : axes_.x; }

  /// A leader that runs across the measured axis, and steps aside where the dimension position is out of line.
  void traceSteppedLeader(Strokes& strokes, const Label& label) const;
  void traceOriginMark(Strokes& strokes, geo::Vec2 center) const;

 private:
  geo::Vec3 start_;
  geo::Vec3 origin_;
  Axes axes_;
  double ucsAngle_ = 0;
  // These numbers come in as long, whose width differs between platforms, and are held at 64 bits
  // so that the archived fields have one size.
  std::int64_t direction_ = kDirectionX;
  std::int64_t signFlag_ = 0;
  // Zero draws the mark as an open circle, and any other number fills it.
  std::int64_t originMark_ = 0;
  bool marksOrigin_ = true;
};

// Gives the place of the dimension position relative to the origin, along the measured axis.
class Coordinate final : public Implements<CoordinateDimension, IKwDbDimCoord> {
 public:
  HRESULT create(IKwRefPoint* start, IKwGePoint3d* location, IKwGePoint3d* origin, double angle, double, std::int32_t,
                 long, IKwDbDimStyleTableRecord* style, std::int32_t, long direction, long flag, const wchar_t* prefix,
                 const wchar_t* postfix, const wchar_t* note) override {
    // The unnamed parameters are not used, as the value comes from coordinate().
    place(start, origin, angle, direction, flag);
    return createWith(location, nullptr, style, prefix, postfix, note);
  }

 protected:
  // The sign survives the projection: a position at (3, 0) with the origin at (10, 0) gives -7
  // along x.
  double coordinate() const override { return dot(position().xy() - origin(), measuredAxis()); }
  void trace(Strokes& strokes, Label label) const override;
};

// Draws with the straight leader of its base.
class HolePosition final : public Implements<CoordinateDimension, IKwDbDimHolePos> {
 public:
  HRESULT create(IKwRefPoint* start, IKwGePoint3d* location, IKwGePoint3d* origin, double angle, double, std::int32_t,
                 IKwDbDimStyleTableRecord* style, std::int32_t, long direction, long flag, const wchar_t* prefix,
                 const wchar_t* postfix, const wchar_t* note) override {
    place(start, origin, angle, direction, flag);
    return createWith(location, nullptr, style, prefix, postfix, note);
  }

 protected:
  // Reads the position in the drawing's own coordinates. The origin takes no part in the number
  // and only places the mark.
  double coordinate() const override { return hasDirection(kDirectionX) ? position().x : position().y; }
};

// Measures its start point from the origin, and can show that distance as a line with an arrowhead
// through a separate line point.
class RunningCoordinate final : public Implements<CoordinateDimension, IKwDbDimOriAlign> {
 public:
  void fields(Archive& archive) override;

  HRESULT setUcsAngle(double angle) override;
  HRESULT alignPoint(IKwGePoint3d** out) override { return answer(linePoint_, out); }
  HRESULT setAlignPoint(IKwGePoint3d* point) override { return change(linePoint_, valueOf(point)); }
  HRESULT dimLineOn(long* out) override { return answer(lineSwitch_, out); }
  HRESULT setDimLineOn(long on) override { return change(lineSwitch_, on); }
  HRESULT arrowOn(long* out) override { return answer(arrowSwitch_, out); }
  HRESULT setArrowOn(long on) override { return change(arrowSwitch_, on); }

 protected:
  // Measured at the start point, unlike Coordinate, so dragging the text leaves the value as it
  // is.
  double coordinate() const override { return dot(start() - origin(), measuredAxis()); }
  void trace(Strokes& strokes, Label label) const override;
  std::vector<geo::Vec3*> definingPoints() override;

 private:
  // Any point on the dimension line will do, since trace uses only its offset across the measured
  // axis.
  geo::Vec3 linePoint_;
  std::int64_t lineSwitch_ = 0;
  // Works without lineSwitch_ too: the arrowhead then stands alone at the tip.
  std::int64_t arrowSwitch_ = 0;
};

class OriginDimension final : public Implements<CoordinateDimension, IKwDbDimOrigin> {
 public:
  void fields(Archive& archive) override;

  HRESULT bidirectionalText(VARIANT_BOOL* out) override { return answer(hasTwoTexts_, out); }
  HRESULT setBidirectionalText(VARIANT_BOOL on) override { return change(hasTwoTexts_, on); }
  HRESULT create(IKwRefPoint* start, IKwGePoint3d* location, VARIANT_BOOL hasTwoTexts, IKwGePoint3d* origin,
                 double angle, double value, const wchar_t* text, IKwDbDimStyleTableRecord* style, std::int32_t,
                 const wchar_t* prefix, const wchar_t* postfix, const wchar_t* note) override;

 protected:
  // The number given to create or read from the archive, so moving the points does not change it.
  double coordinate() const override { return value_; }
  void trace(Strokes& strokes, Label label) const override;

 private:
  double value_ = 0;
  // Adds a copy of the text at the start point, facing away from the leader.
  bool hasTwoTexts_ = false;
};

}  // namespace zynhost
