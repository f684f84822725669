#pragma once

#include <platform/export.h>
#include <platform/runtime/error_status.h>
#include <zyndb/object_id.h>
#include <zyndb/result_buffer.h>

class zyn_selection;

// The C-style functions name an entity by two words, its wrapper and 0, and a selection set by the set and a marker.
// A name is a plain address: it is good only as long as the wrapper or the set lives.

/// Whether the name is a selection set's. It does not tell whether the set still lives.
ZYN_API bool IsValidSS(const long name[2]);
ZYN_API void FillSSToName(long name[2], zyn_selection* set);
/// False when either is null.
ZYN_API bool IsEqualName(const long a[2], const long b[2]);

/// `kNullObjectId` for a name without a wrapper, and `kInvalidInput` for a selection set's.
ZYN_API Plenk::ErrorStatus zyndbGetObjectId(ZynDbObjectId& id, const long name[2]);
/// Names the object of the working drawing, erased or not, whose handle is the text as a *decimal* number.
/// `kResultError`, with a first word of 0, when there is none.
ZYN_API int zyndbHandEnt(const wchar_t* handle, long name[2]);
