#include <zyndb/subentity.h>

constinit const ZynDbFullSubentPath kNullSubent;
