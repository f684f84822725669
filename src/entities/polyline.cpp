// A polyline's vertices and flags.

#include <platform/interfaces/polyline.h>
#include <zyndb/polyline.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/walk.h"

ZYN_DEFINE_CLASS(ZynDbPolyline, ZynDbCurve, "56D8E732-AD1F-426D-A4B0-6C5998434583"_guid)

namespace {

using PolylineAccess = Access<IKwDbPolyline>;

/// The access, which fails with `kIndexOutOfRange` when the polyline has no such vertex.
PolylineAccess holding(const PolylineAccess& polyline, unsigned index) {
  if (polyline && index >= polyline.value(&IKwDbPolyline::getVertexCount)) return {nullptr, Plenk::kIndexOutOfRange};
  return polyline;
}

Access<IKwPolylineVertex> vertexAt(const PolylineAccess& polyline, unsigned index) {
  const PolylineAccess holder = holding(polyline, index);
  Ref<IKwPolylineVertex> vertex;
  holder.call(&IKwDbPolyline::getVertex, index, vertex.put());
  return {vertex, holder.failure()};
}

Plenk::ErrorStatus editVertex(const PolylineAccess& polyline, unsigned index, auto edit) {
  const auto vertex = vertexAt(polyline, index);
  if (!vertex) return vertex.failure();
  edit(*vertex);
  return polyline.call(&IKwDbPolyline::setVertex, index, vertex.get());
}

void setWidths(IKwPolylineVertex& vertex, double startWidth, double endWidth) {
  vertex.setStartWidth(startWidth);
  vertex.setEndWidth(endWidth);
}

/// Gives the polyline a new list, to which `copy` has added what is to stand for each of its vertices.
Plenk::ErrorStatus rebuild(const PolylineAccess& polyline, auto copy) {
  const auto old = polyline.object(&IKwDbPolyline::getVertexList);
  const auto list = createVertexList();
  if (!old || !list) return Plenk::kNotAvailable;
  unsigned index = 0;
  for (const auto& vertex : listItems<IKwPolylineVertex>(old)) copy(index++, vertex.get(), *list);
  return polyline.call(&IKwDbPolyline::setVertexList, list.get());
}

}  // namespace

ZynDbPolyline::ZynDbPolyline(IKwZynObject* implementation) { bindOrCreate(implementation, ClassIndex::kPolyline); }

ZynDbPolyline::ZynDbPolyline(unsigned int count) : ZynDbPolyline() {
  unchecked<IKwDbPolyline>(*this).call(&IKwDbPolyline::setVertexCount, count);
}

unsigned int ZynDbPolyline::numVerts() const {
  return reading<IKwDbPolyline>(*this).value(&IKwDbPolyline::getVertexCount);
}

Plenk::ErrorStatus ZynDbPolyline::newVertexs(unsigned int count) {
  return writing<IKwDbPolyline>(*this).call(&IKwDbPolyline::setVertexCount, count);
}

void ZynDbPolyline::reset(int keepVertices, unsigned int count) {
  writing<IKwDbPolyline>(*this).call(&IKwDbPolyline::reset, toVariantBool(keepVertices != 0), count);
}

Plenk::ErrorStatus ZynDbPolyline::addVertexAt(unsigned int index, const ZynGePoint2d& point, double bulge,
                                              double startWidth, double endWidth) {
  const auto polyline = writing<IKwDbPolyline>(*this);
  const auto added = createPolylineVertex();
  if (!polyline || !added) return Plenk::kNotAvailable;
  const unsigned count = polyline.value(&IKwDbPolyline::getVertexCount);
  if (count > 0 && index > count) return Plenk::kIndexOutOfRange;

  added->setPoint(point.x, point.y, 0);
  added->setBulge(bulge);
  setWidths(*added, startWidth, endWidth);
  if (index > 0 && index < count) {
    return rebuild(polyline, [&](unsigned at, IKwPolylineVertex* vertex, IKwPolylineVertexList& list) {
      if (at == index) list.addTail(added.get(), 0);
      list.addTail(vertex, 0);
    });
  }
  const auto list = count == 0 ? createVertexList() : polyline.object(&IKwDbPolyline::getVertexList);
  if (list) index < count ? list->addHead(added.get(), 0) : list->addTail(added.get(), 0);
  return polyline.setObject(&IKwDbPolyline::setVertexList, list);
}

Plenk::ErrorStatus ZynDbPolyline::removeVertexAt(unsigned int index) {
  const auto polyline = holding(writing<IKwDbPolyline>(*this), index);
  if (!polyline) return polyline.failure();
  if (numVerts() == 1) return Plenk::kOnlyVertex;
  return rebuild(polyline, [index](unsigned at, IKwPolylineVertex* vertex, IKwPolylineVertexList& list) {
    if (at != index) list.addTail(vertex, 0);
  });
}

Plenk::ErrorStatus ZynDbPolyline::getPointAt(unsigned int index, ZynGePoint2d& point) const {
  ZynGePoint3d inSpace;
  const Plenk::ErrorStatus status = getPointAt(index, inSpace);
  if (status == Plenk::kOk) point = {inSpace.x, inSpace.y};
  return status;
}

Plenk::ErrorStatus ZynDbPolyline::getPointAt(unsigned int index, ZynGePoint3d& point) const {
  const auto polyline = holding(reading<IKwDbPolyline>(*this), index);
  Ref<IKwGePoint3d> found;
  polyline.call(&IKwDbPolyline::getVertexPoint, index, found.put());
  if (!found) return polyline.failure();
  point = pointOf(found);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbPolyline::setPointAt(unsigned int index, const ZynGePoint2d& point) {
  const auto polyline = holding(writing<IKwDbPolyline>(*this), index);
  const auto object = makePointObject({point.x, point.y, 0});
  return object ? polyline.call(&IKwDbPolyline::setVertexPoint, index, object.get()) : Plenk::kNotAvailable;
}

Plenk::ErrorStatus ZynDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  return vertexAt(reading<IKwDbPolyline>(*this), index).call(&IKwPolylineVertex::getBulge, &bulge);
}

Plenk::ErrorStatus ZynDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  return editVertex(writing<IKwDbPolyline>(*this), index, [=](IKwPolylineVertex& vertex) { vertex.setBulge(bulge); });
}

Plenk::ErrorStatus ZynDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
  const auto vertex = vertexAt(reading<IKwDbPolyline>(*this), index);
  vertex.call(&IKwPolylineVertex::getStartWidth, &startWidth);
  return vertex.call(&IKwPolylineVertex::getEndWidth, &endWidth);
}

Plenk::ErrorStatus ZynDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  return editVertex(writing<IKwDbPolyline>(*this), index,
                    [=](IKwPolylineVertex& vertex) { setWidths(vertex, startWidth, endWidth); });
}

Plenk::ErrorStatus ZynDbPolyline::getConstantWidth(double& width) const {
  return reading<IKwDbPolyline>(*this).call(&IKwDbPolyline::getConstantWidth, &width);
}

Plenk::ErrorStatus ZynDbPolyline::setConstantWidth(double width) {
  return writing<IKwDbPolyline>(*this).call(&IKwDbPolyline::setConstantWidth, width);
}

int ZynDbPolyline::hasWidth() const { return reading<IKwDbPolyline>(*this).flag(&IKwDbPolyline::hasWidth); }

int ZynDbPolyline::hasBulges() const { return reading<IKwDbPolyline>(*this).flag(&IKwDbPolyline::hasBulges); }

int ZynDbPolyline::isOnlyLines() const {
  return reading<IKwDbPolyline>(*this).value(&IKwDbPolyline::hasBulges, VARIANT_TRUE) == VARIANT_FALSE;
}

int ZynDbPolyline::isClosed() const { return reading<IKwDbPolyline>(*this).flag(&IKwDbPolyline::getClosedFlag); }

void ZynDbPolyline::setClosed(int closed) {
  writing<IKwDbPolyline>(*this).setFlag(&IKwDbPolyline::setClosed, closed == 1);
}
