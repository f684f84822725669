#include <zyndb/elevation.h>
#include <zyndb/hatch.h>
#include <zyndb/plain_entities.h>
#include <zyndb/point.h>

#include "host/binding/classes.h"
#include "host/binding/elevation.h"
#include "host/entities/hatch.h"
#include "host/entities/point.h"
#include "host/entities/solid.h"
#include "host/objects/lists.h"
#include "host/objects/wrapper_record.h"

namespace zynhost {
namespace {

/// An entity of which the host knows only the class and the properties.
class Shapeless final : public Entity {
 public:
  bool transform(const Transform&) override { return true; }
};

}  // namespace

void addShapeClasses(Classes& classes) {
  classes.addValue<AppendableList<IKwGeObjectCollection>>(GeometryIndex::kObjectCollection);
  classes.addValue<IdStreamer>(ClassIndex::kIdStreamer);

  classes.add<Point, ZynDbPoint>(ClassIndex::kPoint);
  classes.add<Hatch, ZynDbHatch>(ClassIndex::kHatch);
  classes.add<Solid, ZynDbSolid>(ClassIndex::kSolid);
  classes.addFurther<Solid, ZynDbHatch>("SolidHatch");
  classes.add<Elevation, ZynDbDimElevation>(ClassIndex::kElevation);

  classes.add<Shapeless, ZynDb3DPolyline>(ClassIndex::kPolyline3d);
  classes.add<Shapeless, ZynDbHelix>(ClassIndex::kHelix);
  classes.add<Shapeless, ZynDbMline>(ClassIndex::kMultiline);
  classes.add<Shapeless, ZynDbCurveSolid>(ClassIndex::kCurveSolid);
  classes.add<Shapeless, ZynDbTrace>(ClassIndex::kTrace);
  classes.add<Shapeless, ZynDbShape>(ClassIndex::kShape);
  classes.add<Shapeless, ZynDbImageRef>(ClassIndex::kImageRef);
  classes.add<Shapeless, ZynDbWipeout>(ClassIndex::kWipeout);
  classes.add<Shapeless, ZynDbOleObject>(ClassIndex::kOleObject);
  classes.add<Shapeless, ZynDbViewPort>(ClassIndex::kViewPort);
  classes.add<Shapeless, ZynDbView2D>(ClassIndex::kView2d);
  classes.add<Shapeless, ZynDbView3D>(ViewIndex::kView3d);
  classes.add<Shapeless, ZynDbDetailViewBorder3D>(ClassIndex::kDetailViewBorder);
  classes.add<Shapeless, ZynDbEntityEmbed>(ClassIndex::kEntityEmbed);
  classes.add<Shapeless, ZynDbDimMLeader>(ClassIndex::kMultileader);
  classes.add<Shapeless, ZynDbBomHead>(MechanicalIndex::kBomHead);
  classes.add<Shapeless, ZynDbBomItem>(MechanicalIndex::kBomItem);
  classes.add<Shapeless, ZynDbProxyEntity>(ClassIndex::kProxyEntity);
}

}  // namespace zynhost
