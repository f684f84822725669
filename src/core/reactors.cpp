#include <zyndb/reactors.h>

ZYN_DEFINE_ABSTRACT_CLASS(ZynDbObjectReactor, ZynObject, GUID{})
ZYN_DEFINE_ABSTRACT_CLASS(ZynDbDatabaseReactor, ZynObject, GUID{})
