#include <platform/interfaces/spline.h>
#include <zyndb/spline.h>

#include "src/core/creation.h"
#include "src/entities/curve_queries.h"

using curve_queries::acceptance;

ZYN_DEFINE_CLASS(ZynDbSpline, ZynDbCurve, "838896BE-C069-4566-8991-AFD750B4547C"_guid)

namespace {

using SplineAccess = Access<IKwDbSpline>;

constexpr int kUsualDegree = 3;
constexpr double kReportedFitTolerance = 0.1;

Ref<IKwGePointArray> makePointArray(const ZynArray<ZynGePoint3d>& points) {
  auto array = createPointArray();
  if (!array) return nullptr;
  array->setCount(points.length());
  array->allocate();
  for (int i = 0; i < points.length(); ++i) array->setPoint(i, points[i].x, points[i].y, points[i].z);
  return array;
}

Plenk::ErrorStatus fit(const SplineAccess& spline, const ZynArray<ZynGePoint3d>& points,
                       const ZynGeVector3d& startTangent, const ZynGeVector3d& endTangent) {
  const auto array = makePointArray(points);
  if (!spline || !array) return Plenk::kNotAvailable;
  return acceptance(spline->initializeWithTangents(array.get(), points.length(), makeVectorObject(startTangent).get(),
                                                   makeVectorObject(endTangent).get()));
}

/// One of a spline's control points, read to be looked at or to be changed and put back.
class ControlPoint {
 public:
  ControlPoint(const SplineAccess& spline, int index) : spline_(spline), index_(index) {
    spline.call(&IKwDbSpline::getControlPoints, list_.put(), &count_);
    if (status() == Plenk::kOk) list_->getPoint(index, &point.x, &point.y, &point.z, &weight);
  }

  Plenk::ErrorStatus status() const {
    if (!list_) return Plenk::kNotAvailable;
    return index_ >= 0 && index_ < count_ ? Plenk::kOk : Plenk::kIndexOutOfRange;
  }

  Plenk::ErrorStatus putBack() const {
    if (status() != Plenk::kOk) return status();
    list_->setPoint(index_, point.x, point.y, point.z, weight);
    return acceptance(spline_->putControlPoints(list_.get(), count_));
  }

  ZynGePoint3d point;
  double weight = 1;

 private:
  SplineAccess spline_;
  Ref<IKwControlPointList> list_;
  int index_;
  int count_ = 0;
};

}  // namespace

ZynDbSpline::ZynDbSpline(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kSpline); }

ZynDbSpline::ZynDbSpline(const ZynArray<ZynGePoint3d>& fitPoints, int, double fitTolerance) : ZynDbSpline() {
  unchecked<IKwDbSpline>(*this).call(&IKwDbSpline::initializeWithTolerance, makePointArray(fitPoints).get(),
                                     fitPoints.length(), fitTolerance);
}

ZynDbSpline::ZynDbSpline(const ZynArray<ZynGePoint3d>& fitPoints, const ZynGeVector3d& startTangent,
                         const ZynGeVector3d& endTangent, int, double)
    : ZynDbSpline() {
  fit(unchecked<IKwDbSpline>(*this), fitPoints, startTangent, endTangent);
}

Plenk::ErrorStatus ZynDbSpline::getFitData(ZynArray<ZynGePoint3d>& fitPoints, int& degree, double& fitTolerance,
                                           int& tangentsExist, ZynGeVector3d& startTangent,
                                           ZynGeVector3d& endTangent) const {
  const auto spline = reading<IKwDbSpline>(*this);
  Ref<IKwGePointArray> list;
  int count = 0;
  spline.call(&IKwDbSpline::getFitPoints, list.put(), &count);
  if (!list) return Plenk::kNotAvailable;

  const auto pointAt = [&](int index) { return curve_queries::pointIn(*list, index); };
  for (int i = 0; i < count; ++i) fitPoints.append(pointAt(i));
  degree = spline.value(&IKwDbSpline::getDegree);
  fitTolerance = kReportedFitTolerance;
  tangentsExist = 1;
  startTangent = count < 2 ? ZynGeVector3d() : (pointAt(1) - pointAt(0)).normal();
  endTangent = count < 2 ? ZynGeVector3d() : (pointAt(count - 1) - pointAt(count - 2)).normal();
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbSpline::setFitData(const ZynArray<ZynGePoint3d>& fitPoints, int, double,
                                           const ZynGeVector3d& startTangent, const ZynGeVector3d& endTangent) {
  return fit(writing<IKwDbSpline>(*this), fitPoints, startTangent, endTangent);
}

int ZynDbSpline::degree() const {
  const auto spline = reading<IKwDbSpline>(*this);
  return spline ? spline.value(&IKwDbSpline::getDegree, kUsualDegree) : 0;
}

int ZynDbSpline::numControlPoints() const {
  const auto spline = reading<IKwDbSpline>(*this);
  return spline ? spline.value(&IKwDbSpline::getControlPointCount, kUsualDegree) : 0;
}

Plenk::ErrorStatus ZynDbSpline::getControlPointAt(int index, ZynGePoint3d& point) const {
  const ControlPoint control(reading<IKwDbSpline>(*this), index);
  if (control.status() == Plenk::kOk) point = control.point;
  return control.status();
}

Plenk::ErrorStatus ZynDbSpline::setControlPointAt(int index, const ZynGePoint3d& point) {
  ControlPoint control(writing<IKwDbSpline>(*this), index);
  control.point = point;
  return control.putBack();
}

double ZynDbSpline::weightAt(int index) const { return ControlPoint(reading<IKwDbSpline>(*this), index).weight; }

Plenk::ErrorStatus ZynDbSpline::setWeightAt(int index, double weight) {
  ControlPoint control(writing<IKwDbSpline>(*this), index);
  control.weight = weight;
  return control.putBack();
}

Plenk::ErrorStatus ZynDbSpline::insertKnot(double param) {
  const auto spline = writing<IKwDbSpline>(*this);
  return spline ? acceptance(spline->insertKnots(&param, 1)) : spline.failure();
}

Plenk::ErrorStatus ZynDbSpline::reverseCurve() { return writing<IKwDbSpline>(*this).call(&IKwDbSpline::reverse); }

Plenk::ErrorStatus ZynDbSpline::getNurbsData(int&, int&, int&, int&, ZynArray<ZynGePoint3d>&, ZynArray<double>&,
                                             ZynArray<double>&, double&, double&) const {
  assertReadEnabled();
  return Plenk::kNotImplemented;
}

Plenk::ErrorStatus ZynDbSpline::setNurbsData(int, int, int, int, const ZynArray<ZynGePoint3d>&, const ZynArray<double>&,
                                             const ZynArray<double>&, double, double) {
  return afterWriteCheck(*this, Plenk::kNotImplemented);
}

int ZynDbSpline::isClosed() const { return reading<IKwDbSpline>(*this).flag(&IKwDbSpline::getClosedFlag); }

int ZynDbSpline::isPeriodic() const {
  assertReadEnabled();
  return 0;
}

int ZynDbSpline::isPlanar() const { return reading<IKwDbSpline>(*this).flag(&IKwDbSpline::isPlanar); }
