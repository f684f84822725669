#pragma once

#include <platform/export.h>
#include <platform/geometry/point2d.h>

/// A piece of a curve in the drawing plane, as a value that belongs to no drawing.
class ZYN_API ZynGeCurve2d {
 public:
  virtual ~ZynGeCurve2d() = default;

  /// Takes the shape of a curve of the same kind. One of another kind changes nothing and gives false.
  virtual bool copyfrom(const ZynGeCurve2d& source) = 0;
  virtual double length() const = 0;

  ZynGePoint2d startPoint() const { return start_; }
  ZynGePoint2d endPoint() const { return end_; }

 protected:
  ZynGeCurve2d() = default;
  ZynGeCurve2d(const ZynGePoint2d& start, const ZynGePoint2d& end) : start_(start), end_(end) {}
  ZynGeCurve2d(const ZynGeCurve2d&) = default;
  ZynGeCurve2d& operator=(const ZynGeCurve2d&) = default;

 private:
  ZynGePoint2d start_;
  ZynGePoint2d end_;
};

class ZYN_API ZynGeLineSeg2d final : public ZynGeCurve2d {
 public:
  ZynGeLineSeg2d() = default;
  ZynGeLineSeg2d(const ZynGePoint2d& start, const ZynGePoint2d& end) : ZynGeCurve2d(start, end) {}

  ZynGeLineSeg2d& set(const ZynGePoint2d& start, const ZynGePoint2d& end) { return *this = {start, end}; }

  bool copyfrom(const ZynGeCurve2d& source) override;
  double length() const override;
};

class ZYN_API ZynGeCircArc2d final : public ZynGeCurve2d {
 public:
  ZynGeCircArc2d() = default;
  /// Three points on one line make no arc: radius and sweep are then 0.
  ZynGeCircArc2d(const ZynGePoint2d& start, const ZynGePoint2d& through, const ZynGePoint2d& end);

  ZynGePoint2d center() const { return center_; }
  double radius() const { return center_.distanceTo(startPoint()); }
  /// The angle from start to end as the centre sees it; negative for an arc that runs clockwise.
  double sweep() const { return sweep_; }

  bool copyfrom(const ZynGeCurve2d& source) override;
  double length() const override;

 private:
  ZynGePoint2d center_;
  double sweep_ = 0;
};
