#pragma once

struct IKwDatabase;
struct IKwDbEntity;

/// What becomes of a layer or a linetype that the entity has already.
enum class OwnRecords { kKeep, kReplace };

/// Gives an entity a drawing's current layer, linetype, line weight and colour. Does nothing when either is null.
void applyDatabaseDefaults(IKwDbEntity* entity, IKwDatabase* drawing, OwnRecords ownRecords);
