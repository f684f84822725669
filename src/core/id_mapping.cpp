#include <zyndb/id_mapping.h>

ZYN_DEFINE_ABSTRACT_CLASS(ZynDbIdMapping, ZynObject, GUID{})
ZYN_DEFINE_ABSTRACT_CLASS(ZynDbIdMappingIter, ZynObject, GUID{})

Plenk::ErrorStatus ZynDbIdMapping::assign(const ZynDbIdPair& pair) {
  keys_.insert(pair.key());
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbIdMapping::destDb(ZynDbDatabase*& database) const {
  if (!destination_) return Plenk::kNullObjectId;
  database = destination_;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbIdMapping::setDestDb(ZynDbDatabase* database) {
  if (destination_ && destination_ != database) return Plenk::kWrongDatabase;
  destination_ = database;
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbIdMapping::origDb(ZynDbDatabase*& database) const {
  database = nullptr;
  return Plenk::kOk;
}
