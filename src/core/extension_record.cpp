#include <platform/interfaces/extension_data.h>
#include <zyndb/extension_record.h>

#include "src/core/creation.h"
#include "src/core/host_objects.h"

ZYN_DEFINE_CLASS(ZynDbXrecord, ZynDbObject, kXrecordClassId)

ZynDbXrecord::ZynDbXrecord(IKwZynObject* implementation) { bindOrCreate(implementation, kXrecordClassId); }

Plenk::ErrorStatus ZynDbXrecord::rbChain(resbuf** list, ZynDbDatabase*) const {
  const auto record = implementationAs<IKwDbXrecord>(*this);
  return record && list && succeeded(record->getChain(list)) ? Plenk::kOk : Plenk::kNotAvailable;
}

Plenk::ErrorStatus ZynDbXrecord::setFromRbChain(const resbuf& list, ZynDbDatabase*) {
  const auto record = implementationAs<IKwDbXrecord>(*this);
  return record && succeeded(record->setChain(&list)) ? Plenk::kOk : Plenk::kNotAvailable;
}
