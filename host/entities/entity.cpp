#include "host/entities/entity.h"

#include <cstddef>
#include <optional>
#include <utility>

#include <platform/component/safe_array.h>
#include <platform/runtime/host_context.h>

#include "host/entities/attrib_data.h"
#include "host/entities/pen.h"
#include "host/entities/pieces.h"
#include "host/objects/database.h"
#include "host/objects/field_image.h"
#include "host/objects/lists.h"
#include "host/objects/point_component.h"
#include "host/objects/tree.h"
#include "host/objects/values.h"
#include "host/tables/layer.h"

namespace zynhost {
namespace {

class DisplayData final : public Component<IKwGrpDispData> {
 public:
  explicit DisplayData(Entity& entity) : entity_(&entity) {}

  HRESULT clear() override { return entity_->resetGraphics(); }
  HRESULT addDrawable(IUnknown* drawable) override {
    Entity* shown = as<Entity>(drawable);
    if (!shown) return E_INVALIDARG;
    // A copy, so that nothing can come to show itself.
    if (shown->isAlive()) entity_->showInstead(cloneOf(*shown));
    return S_OK;
  }
  HRESULT getDrawables(IKwDbObjColl** out) override { return entity_->explodeToList(out); }

 private:
  Ref<Entity> entity_;
};

}  // namespace

/// Graphics are described anew whenever they are needed, and so are never out of date. Only this is kept.
struct Entity::Kept {
  std::optional<std::vector<Ref<Entity>>> shownInstead;
  /// The pieces that have been handed out by index, and have to stay.
  std::vector<Part<Entity>> subentities;
};

Entity::Entity() = default;

Entity::~Entity() = default;

Entity::Kept& Entity::kept() {
  if (!kept_) kept_ = std::make_unique<Kept>();
  return *kept_;
}

void Properties::fields(Archive& archive) {
  archive(layer, linetype, color, width, linetypeScale, colorMethod, weightMode, invisible);
}

void Entity::fields(Archive& archive) {
  Object::fields(archive);
  archive(properties_);
}

void Entity::markStale() {
  if (kept_) kept_->subentities.clear();
}

void Entity::enteredDrawing() {
  if (!properties_.layer) properties_.layer = {drawing()->table(TableId::kLayers)->current()};
  if (!properties_.linetype) properties_.linetype = {drawing()->table(TableId::kLinetypes)->current()};
}

HRESULT Entity::setProperties(Properties properties) {
  change(properties_, std::move(properties));
  relink(properties_.layer, properties_.layer.get());
  return relink(properties_.linetype, properties_.linetype.get());
}

HRESULT Entity::getAttribData(IKwAttribData** out) { return handOut(makeComponent<AttribData>(this), out); }

HRESULT Entity::setAttribData(IKwAttribData* data) { return makeComponent<AttribData>(this)->copyFrom(data); }

bool Entity::isShown(const Nesting* outer) const {
  const Layer* layer = effectiveLayer(*this, outer);
  // The layer of the entity around it has had its say about that entity as a whole.
  const bool isOnHiddenLayer = layer && !layer->isShown() && !(outer && outer->layer == layer);
  return isAlive() && !properties_.invisible && !isOnHiddenLayer;
}

gfx::DisplayList Entity::graphics(const Nesting* outer) const {
  const Nesting here{*this, outer};
  gfx::DisplayList list(penOf(here));
  if (showsOthersInstead()) {
    for (const Ref<Entity>& entity : *kept_->shownInstead) {
      if (entity->isShown(&here)) list.append(entity->graphics(&here));
    }
  } else {
    describe(list, here);
  }
  return list;
}

std::vector<Ref<Entity>> Entity::pieces() const {
  if (!showsOthersInstead()) return piecesOf(graphics(), *this);
  std::vector<Ref<Entity>> copies;
  for (const Ref<Entity>& entity : *kept_->shownInstead) copies.push_back(cloneOf(*entity));
  return copies;
}

bool Entity::showsOthersInstead() const { return kept_ && kept_->shownInstead; }

void Entity::showInstead(Ref<Entity> entity) {
  if (!kept().shownInstead) resetGraphics();
  kept_->shownInstead->push_back(std::move(entity));
  markStale();
}

HRESULT Entity::transformByMatrix(IKwGeMatrix3d* matrix) {
  const Transform map = valueOf(matrix);
  return map.keepsPlane && transform(map) ? updateGraphics() : E_INVALIDARG;
}

HRESULT Entity::getBox2d(double* minX, double* minY, double* maxX, double* maxY) {
  const auto box = makeComponent<ExtentsValue>(bounds());
  double z = 0;
  box->getMinPoint(minX, minY, &z);
  return box->getMaxPoint(maxX, maxY, &z);
}

HRESULT Entity::collectGripPoints(IKwDbUCSTableRecord*, IKwGripPointList* list) {
  for (const geo::Vec3 grip : grips()) list->append(makeComponent<PointComponent<IKwGripPoint>>(grip).get(), 0);
  return S_OK;
}

HRESULT Entity::explodeToList(IKwDbObjColl** out) {
  const std::vector<Ref<Entity>> made = pieces();
  // Committed as they are, they go where this entity stands.
  if (owner() && owner()->asContainer()) {
    for (const Ref<Entity>& piece : made) piece->setOwnerObject(owner());
  }
  return handOut(makeComponent<ObjectCollection>(made), out);
}

void Entity::renewSubentities() {
  const std::vector<Ref<Entity>> present = pieces();
  std::vector<Part<Entity>>& lent = kept().subentities;
  lent.resize(present.size());
  for (std::size_t i = 0; i < present.size(); ++i) {
    if (lent[i] && haveSameFields(*lent[i], *present[i])) continue;
    Tree::lend(*present[i], *this);
    const Part<Entity> outdated = std::exchange(lent[i], Part<Entity>(present[i]));
  }
}

HRESULT Entity::getSubEntity(SAFEARRAY* path, IKwZynObject** out) {
  if (!path || path->elements.size() != 1) return E_INVALIDARG;
  if (kept().subentities.empty() || !isSelfContained()) renewSubentities();
  const auto index = static_cast<std::size_t>(path->elements.front());
  return index < kept_->subentities.size() ? handOut(kept_->subentities[index], out) : E_INVALIDARG;
}

HRESULT Entity::updateGraphics() {
  if (kept_) kept_->shownInstead.reset();
  return regenerate();
}

HRESULT Entity::resetGraphics() {
  kept().shownInstead.emplace();
  return regenerate();
}

HRESULT Entity::getDisplayData(IUnknown** out) { return handOut(makeComponent<DisplayData>(*this), out); }

HRESULT Entity::regenerate() {
  markStale();
  return S_OK;
}

HRESULT Entity::draw(IKwDrawContext* context) {
  if (context) return context->show(this);
  CZynContextData* host = CZynGlobalData::GetZynContext(GetCurrentThreadId());
  const auto picture = query<IKwDrawContext>(host ? host->GetGraphicsSystem() : nullptr);
  return picture ? picture->show(this) : E_UNEXPECTED;
}

}  // namespace zynhost
