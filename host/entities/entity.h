#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <platform/interfaces/drawable.h>
#include <platform/interfaces/entity.h>

#include "host/entities/properties.h"
#include "host/graphics/display_list.h"
#include "host/objects/answers.h"
#include "host/objects/object.h"

namespace zynhost {

class Entity;

/// An entity that is being drawn, and the entities within which that happens.
struct Nesting {
  Nesting(const Entity& entity, const Nesting* outer);

  const Entity& entity;
  const Nesting* outer;
  // What "by layer" and "by block" come to here, so that nothing within has to look further out than this.
  const Layer* layer;
  Linetype* linetype;
  std::uint32_t rgb;
  double width;
};

/// Something that is drawn. A subclass describes its shape once; its extents, its pieces and its picture follow.
class Entity : public Implements<Object, IKwDbEntity, IKwDrawable> {
 public:
  Entity();
  ~Entity() override;

  void fields(Archive& archive) override;
  Entity* asEntity() override { return this; }

  const Properties& properties() const { return properties_; }
  virtual HRESULT setProperties(Properties properties);
  /// Whether it belongs in the picture: it is not erased or invisible, and its layer is neither off nor frozen.
  bool isShown(const Nesting* outer = nullptr) const;
  /// What it looks like now. What says "by block", or lies on layer "0", looks like the entities around it.
  gfx::DisplayList graphics(const Nesting* outer = nullptr) const;

  virtual geo::Box bounds() const { return graphics().bounds(); }
  /// Answers false, and changes nothing, when the entity cannot take the shape.
  virtual bool transform(const Transform&) { return false; }
  virtual std::vector<geo::Vec3> grips() const { return {}; }
  /// New entities that together look like this one: by default, one for each primitive of its graphics.
  virtual std::vector<Ref<Entity>> pieces() const;

  /// Adds to the entities that are shown in place of the described shape, until `updateGraphics`.
  void showInstead(Ref<Entity> entity);
  bool showsOthersInstead() const;

  HRESULT canBeTransformed(VARIANT_BOOL* out) override { return answer(true, out); }

  HRESULT getAttribData(IKwAttribData** out) override;
  HRESULT setAttribData(IKwAttribData* data) override;
  HRESULT getInvisibleFlag(VARIANT_BOOL* out) override { return answer(properties_.invisible, out); }
  HRESULT setInvisibleFlag(VARIANT_BOOL invisible) override { return change(properties_.invisible, invisible); }
  HRESULT entityCommitHook() override { return regenerate(); }
  HRESULT transformByMatrix(IKwGeMatrix3d* matrix) override;
  HRESULT getBox2d(double* minX, double* minY, double* maxX, double* maxY) override;
  HRESULT getGeomExtents(IKwGeExtents** out) override { return answer(bounds(), out); }
  HRESULT getGeometryObject(IUnknown** out) override { return handOut(query<IUnknown>(this), out); }
  HRESULT collectGripPoints(IKwDbUCSTableRecord*, IKwGripPointList* list) override;
  HRESULT explodeToList(IKwDbObjColl** out) override;
  HRESULT getSubEntity(SAFEARRAY* path, IKwZynObject** out) override;
  HRESULT updateGraphics() override;
  HRESULT resetGraphics() override;
  HRESULT getDisplayData(IUnknown** out) override;

  HRESULT draw(IKwDrawContext* context) override;
  HRESULT regenerate() override;
  HRESULT getBoundingBox(IKwGeExtents** out) override { return getGeomExtents(out); }

 protected:
  /// Adds the shape to a list that has the entity's pen. An entity that draws others passes `here` on to them.
  virtual void describe(gfx::DisplayList& /*list*/, const Nesting& /*here*/) const {}
  /// Whether its pieces follow from its own fields alone, and not also from a block, a style or another entity.
  virtual bool isSelfContained() const { return false; }

  void markStale() override;
  void enteredDrawing() override;

 private:
  struct Kept;

  Kept& kept();
  /// Those that have not changed stay the objects that they were.
  void renewSubentities();

  Properties properties_;
  std::unique_ptr<Kept> kept_;
};

}  // namespace zynhost
