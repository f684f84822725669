#include "host/binding/classes.h"
#include "host/objects/point_list.h"

namespace zynhost {

void addDimensionClasses(Classes& classes) { classes.addValue<PointList>(GeometryIndex::kPointList); }

}  // namespace zynhost
