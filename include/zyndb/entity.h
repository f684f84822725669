#pragma once

#include <platform/geometry/matrix3d.h>
#include <platform/geometry/point3d.h>
#include <platform/geometry/vector3d.h>
#include <zyndb/array.h>
#include <zyndb/color.h>
#include <zyndb/extents.h>
#include <zyndb/object.h>
#include <zyndb/subentity.h>

class ZynDbGripData;

/// The base of everything that is drawn. The unnamed trailing arguments of its operations are not used.
class ZYN_API ZynDbEntity : public ZynDbObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbEntity)

  ZynDbEntity() = default;

  /// Draws into the host's draw context, or as `draw` does when `context` is none.
  virtual void Draw(IUnknown* context);
  /// Hands the entity, as it is now, to the host's graphics system. `kNotApplicable` when that fails.
  Plenk::ErrorStatus draw();

  // Properties

  virtual Plenk::ErrorStatus setColor(const ZynCmColor& color, int = 1);
  /// 0 is "by block" and 256 "by layer".
  virtual Plenk::ErrorStatus setColorIndex(unsigned short index, int = 1);
  unsigned short colorIndex() const;

  /// `kNotApplicable`, and no change, for an id that is null, erased or no layer's. Leaves the layer open for reading.
  virtual Plenk::ErrorStatus setLayer(ZynDbObjectId layer, int = 1, bool = false);
  /// Looks the name up in the working drawing: `kNotAvailable` when it is not there, `kNotImplemented` when there is
  /// no such drawing. An entity of another drawing gets that drawing's layer of the name, which is added if need be.
  virtual Plenk::ErrorStatus setLayer(const wchar_t* name, int = 1, bool = false);
  /// The caller frees the name with `SysFreeString`. Null while the entity has no layer.
  wchar_t* layer() const;
  ZynDbObjectId layerId() const;

  /// As for the layer.
  virtual Plenk::ErrorStatus setLinetype(ZynDbObjectId linetype, int = 1);
  virtual Plenk::ErrorStatus setLinetype(const wchar_t* name, int = 1);
  wchar_t* linetype() const;
  ZynDbObjectId linetypeId() const;
  virtual Plenk::ErrorStatus setLinetypeScale(double scale, int = 1);

  virtual Plenk::ErrorStatus setVisibility(ZynDb::Visibility visibility, int = 1);
  ZynDb::Visibility visibility() const;

  /// `kLineWeightNone` sets "by layer". Any weight is taken, and reads back rounded down to a standard one.
  virtual Plenk::ErrorStatus setLineWeight(ZynDb::LineWeight weight, int = 1);
  ZynDb::LineWeight lineWeight() const;

  /// Takes the current layer, linetype, line weight and colour of the working drawing, or of the one given.
  void setDatabaseDefaults();
  void setDatabaseDefaults(ZynDbDatabase* database);
  /// Copies those four and the linetype scale.
  Plenk::ErrorStatus setPropertiesFrom(const ZynDbEntity* other, int = 1);

  // Geometry

  /// The box in the drawing plane, at z = 0. An entity without a shape has its minimum above its maximum.
  virtual Plenk::ErrorStatus getGeomExtents(ZynDbExtents& extents) const;

  /// Gives one path, of this entity's id and the marker. The caller frees `paths` with `delete[]`.
  virtual Plenk::ErrorStatus getSubentPathsAtGsMarker(unsigned long type, int gsMarker, const ZynGePoint3d&,
                                                      const ZynGeMatrix3d&, int& numPaths, ZynDbFullSubentPath*& paths,
                                                      int = 0, ZynDbObjectId* = nullptr) const;
  /// Both act on the whole entity, whatever the path.
  virtual Plenk::ErrorStatus highlight(const ZynDbFullSubentPath& = kNullSubent, int = 0) const;
  virtual Plenk::ErrorStatus unhighlight(const ZynDbFullSubentPath& = kNullSubent, int = 0) const;
  /// The piece of the entity's graphics that has the path's index, or null. It stays the entity's, so do not close or
  /// delete it. It lasts until the entity changes, or a block or a style that gave it its shape.
  virtual ZynDbEntity* subentPtr(const ZynDbFullSubentPath& path) const;

  /// Snapping, grip data and stretching check the open state, change nothing and answer `kOk`.
  virtual Plenk::ErrorStatus getOsnapPoints(ZynDb::OsnapMode, int, const ZynGePoint3d&, const ZynGePoint3d&,
                                            const ZynGeMatrix3d&, ZynArray<ZynGePoint3d>&, ZynArray<int>&,
                                            const ZynGeMatrix3d&) const;
  virtual Plenk::ErrorStatus getOsnapPoints(ZynDb::OsnapMode, int, const ZynGePoint3d&, const ZynGePoint3d&,
                                            const ZynGeFastTransform&, ZynArray<ZynGePoint3d>&, ZynArray<int>&) const;
  virtual Plenk::ErrorStatus getOsnapPoints(ZynDb::OsnapMode, int, const ZynGePoint3d&, const ZynGePoint3d&,
                                            const ZynGeMatrix3d&, ZynArray<ZynGePoint3d>&, ZynArray<int>&) const;
  virtual Plenk::ErrorStatus getGripPoints(ZynArray<ZynDbGripData*>&, double, int, const ZynGeVector3d&, int) const;
  /// Appends the entity's grips to `points`, and leaves the entity open for writing.
  virtual Plenk::ErrorStatus getGripPoints(ZynArray<ZynGePoint3d>& points, ZynArray<int>&, ZynArray<int>&) const;
  virtual Plenk::ErrorStatus moveGripPointsAt(const ZynArray<void*>&, const ZynGeVector3d&, int);
  virtual Plenk::ErrorStatus moveGripPointsAt(const ZynArray<int>&, const ZynGeVector3d&);
  virtual Plenk::ErrorStatus getStretchPoints(ZynArray<ZynGePoint3d>&) const;
  virtual Plenk::ErrorStatus moveStretchPointsAt(const ZynArray<int>&, const ZynGeVector3d&);

  /// Only curves intersect; any other entity answers `kNotImplemented`.
  virtual Plenk::ErrorStatus intersectWith(const ZynDbEntity* other, ZynDb::Intersect mode,
                                           ZynArray<ZynGePoint3d>& points, int = 0, int = 0) const;
  virtual void list() const {}

  /// `kNotApplicable`, and no change, when the entity cannot take the shape, as a circle under an uneven scale. An
  /// entity that the host does not let be transformed stays as it is and answers `kOk`.
  virtual Plenk::ErrorStatus transformBy(const ZynGeMatrix3d& matrix);
  /// The copy is the caller's, to delete or to add to a drawing. After a failure there is none.
  virtual Plenk::ErrorStatus getTransformedCopy(const ZynGeMatrix3d& matrix, ZynDbEntity*& copy) const;
  /// Appends simpler entities that together look like this one, each a `ZynDbEntity*` that is the caller's.
  virtual Plenk::ErrorStatus explode(ZynArray<void*>& pieces) const;
};
