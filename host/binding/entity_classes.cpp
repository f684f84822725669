#include <zyndb/attribute.h>
#include <zyndb/block_reference.h>
#include <zyndb/curve_text.h>
#include <zyndb/text.h>

#include "host/binding/classes.h"
#include "host/entities/attrib_data.h"
#include "host/entities/attribute.h"
#include "host/entities/block_reference.h"
#include "host/entities/curve_text.h"
#include "host/entities/text.h"
#include "host/objects/lists.h"

namespace zynhost {

void addEntityClasses(Classes& classes) {
  classes.addValue<AttribData>(ClassIndex::kAttribData);
  classes.addValue<AppendableList<IKwGripPointList>>(ClassIndex::kGripPointList);

  classes.add<Text, ZynDbText>(ClassIndex::kText);
  classes.add<Text, ZynDbMText>();
  classes.add<CurveText, ZynDbCurveText>(ClassIndex::kCurveText);
  classes.add<Attribute, ZynDbAttribute>(ClassIndex::kAttribute);
  classes.add<AttributeDefinition, ZynDbAttributeDefinition>(ClassIndex::kAttributeDefinition);

  classes.addAbstract<ZynDbObjectIterator>();
  classes.add<BlockReference, ZynDbBlockReference>(ClassIndex::kBlockReference);
  classes.add<BlockReference, ZynDbMInsertBlock>(ClassIndex::kMultipleBlockReference);
}

}  // namespace zynhost
