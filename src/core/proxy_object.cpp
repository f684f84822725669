#include <zyndb/proxy_object.h>

#include "src/core/creation.h"

ZYN_DEFINE_CLASS(ZynDbProxyObject, ZynDbObject, "EE13E2A7-57E0-4198-9A3E-7B054530EB50"_guid)
ZYN_DEFINE_ABSTRACT_CLASS(ZynDbXObject, ZynObject, "E9147C07-548B-4E90-BE71-EBAF18758A72"_guid)

ZynDbProxyObject::ZynDbProxyObject(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kProxyObject, Attach::kNo);
}
