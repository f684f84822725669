#include <zyndb/block_reference.h>

#include "host/binding/classes.h"
#include "host/entities/attrib_data.h"
#include "host/entities/block_reference.h"
#include "host/objects/lists.h"

namespace zynhost {

void addEntityClasses(Classes& classes) {
  classes.addValue<AttribData>(ClassIndex::kAttribData);
  classes.addValue<AppendableList<IKwGripPointList>>(ClassIndex::kGripPointList);

  classes.addAbstract<ZynDbObjectIterator>();
  classes.add<BlockReference, ZynDbBlockReference>(ClassIndex::kBlockReference);
  classes.add<BlockReference, ZynDbMInsertBlock>(ClassIndex::kMultipleBlockReference);
}

}  // namespace zynhost
