/*
 * Works on the entity's attribute data. Layer and linetype follow the ownRecords choice, while
 * line weight and colour are overwritten in either case.
 */
#include "src/entities/database_defaults.h"

#include <platform/component/ref.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/entity.h>
#include <platform/interfaces/tables.h>
#include <platform/interfaces/values.h>

void applyDatabaseDefaults(IKwDbEntity* entity, IKwDatabase* drawing, OwnRecords ownRecords) {
  const auto data = fetch(entity, &IKwDbEntity::getAttribData);
  if (!data || !drawing) return;

  const bool replace = ownRecords == OwnRecords::kReplace;
  // When records are kept, only a missing one is filled in, so an entity with a layer but no
  // linetype gets just the linetype.
  if (replace || !fetch(data, &IKwAttribData::getLayerRecord)) {
    data->setLayerRecord(fetch(drawing, &IKwDatabase::getCurrentLayer).get());
  }
  if (replace || !fetch(data, &IKwAttribData::getLinetypeRecord)) {
    data->setLinetypeRecord(fetch(drawing, &IKwDatabase::getCurrentLinetype).get());
  }

  // Width and mode together make up the weight, so both are read and written as a pair.
  double width = 0;
  std::uint8_t mode = 0;
  drawing->getCurrentLineWeight(&width, &mode);
  data->setWeightWidth(static_cast<float>(width));
  data->setWeightMode(mode);
  data->setColorObject(fetch(drawing, &IKwDatabase::getCurrentColor).get());
}
