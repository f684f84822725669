#include <cmath>

#include <platform/geometry/matrix3d.h>

namespace {

constexpr int kTranslationColumn = 3;

/// The linear map, made to leave `center` in its place.
ZynGeMatrix3d about(const ZynGePoint3d& center, const ZynGeMatrix3d& linear) {
  return ZynGeMatrix3d::translation(center - linear * center) * linear;
}

double planeDeterminant(const ZynGeMatrix3d& m) { return m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0); }

}  // namespace

ZynGeMatrix3d ZynGeMatrix3d::translation(const ZynGeVector3d& displacement) {
  ZynGeMatrix3d m;
  m(0, kTranslationColumn) = displacement.x;
  m(1, kTranslationColumn) = displacement.y;
  m(2, kTranslationColumn) = displacement.z;
  return m;
}

ZynGeMatrix3d ZynGeMatrix3d::rotation(double angle, const ZynGePoint3d& center) {
  ZynGeMatrix3d m;
  m(0, 0) = m(1, 1) = std::cos(angle);
  m(1, 0) = std::sin(angle);
  m(0, 1) = -m(1, 0);
  return about(center, m);
}

ZynGeMatrix3d ZynGeMatrix3d::scaling(double factor, const ZynGePoint3d& center) {
  ZynGeMatrix3d m;
  m(0, 0) = m(1, 1) = m(2, 2) = factor;
  return about(center, m);
}

ZynGeMatrix3d ZynGeMatrix3d::operator*(const ZynGeMatrix3d& first) const {
  ZynGeMatrix3d product;
  for (int row = 0; row < kOrder; ++row) {
    for (int column = 0; column < kOrder; ++column) {
      double sum = 0;
      for (int i = 0; i < kOrder; ++i) sum += (*this)(row, i) * first(i, column);
      product(row, column) = sum;
    }
  }
  return product;
}

ZynGeVector3d ZynGeMatrix3d::operator*(const ZynGeVector3d& vector) const {
  const auto row = [this](int i) { return ZynGeVector3d((*this)(i, 0), (*this)(i, 1), (*this)(i, 2)); };
  return {row(0).dot(vector), row(1).dot(vector), row(2).dot(vector)};
}

ZynGePoint3d ZynGeMatrix3d::operator*(const ZynGePoint3d& point) const {
  const ZynGeMatrix3d& m = *this;
  const ZynGePoint3d movedOrigin(m(0, kTranslationColumn), m(1, kTranslationColumn), m(2, kTranslationColumn));
  return movedOrigin + m * (point - ZynGePoint3d());
}

bool ZynGeMatrix3d::isMirror() const { return planeDeterminant(*this) < 0; }

double ZynGeMatrix3d::getScale() const { return std::sqrt(std::abs(planeDeterminant(*this))); }

ZynGePoint3d& ZynGePoint3d::transformBy(const ZynGeMatrix3d& matrix) { return *this = matrix * *this; }

ZynGeVector3d& ZynGeVector3d::transformBy(const ZynGeMatrix3d& matrix) { return *this = matrix * *this; }
