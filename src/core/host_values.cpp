#include "src/core/host_values.h"

#include "src/core/creation.h"

namespace {

template <class I, class Value>
Ref<I> filled(Ref<I> object, const Value& value) {
  if (object) object->set(value.x, value.y, value.z);
  return object;
}

template <class Value, class I>
Value coordinatesOf(const Ref<I>& object) {
  Value value;
  if (object) object->get(&value.x, &value.y, &value.z);
  return value;
}

}  // namespace

Ref<IKwGePoint3d> makePointObject(const ZynGePoint3d& point) { return filled(createPoint3dObject(), point); }

Ref<IKwRefPoint> makeRefPoint(const ZynGePoint3d& point) {
  auto object = createRefPointObject();
  if (!object) return nullptr;
  object->setKind(kRefPointFixed);
  object->setPoint(makePointObject(point).get());
  return object;
}

Ref<IKwGeVector3d> makeVectorObject(const ZynGeVector3d& vector) { return filled(createVector3dObject(), vector); }

Ref<IKwGeMatrix3d> makeMatrixObject(const ZynGeMatrix3d& matrix) {
  auto object = createMatrixObject();
  if (!object) return nullptr;
  object->setElements(matrix.elements().data());
  object->normalize();
  object->setMirrorFlag(toVariantBool(matrix.isMirror()));
  object->setScale(matrix.getScale());
  return object;
}

ZynGePoint3d pointOf(const Ref<IKwGePoint3d>& point) { return coordinatesOf<ZynGePoint3d>(point); }

ZynGePoint3d pointOf(const Ref<IKwRefPoint>& point) {
  Ref<IKwGePoint3d> current;
  if (point) point->getPoint(current.put(), kRefPointCurrent);
  return pointOf(current);
}

ZynGeVector3d vectorOf(const Ref<IKwGeVector3d>& vector) { return coordinatesOf<ZynGeVector3d>(vector); }

double equalPointTolerance() {
  return fetchValue(fetch(createMathContext(), &IKwMathContext::tolerance), &IKwGeTolerance::equalPointTolerance);
}

double hostPi() { return fetchValue(createMathContext(), &IKwMathContext::pi); }
