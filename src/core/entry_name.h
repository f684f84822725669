#pragma once

#include <optional>

#include <platform/component/bstr.h>

struct IKwDbObject;

// The name under which a dictionary finds an object: its own, or else one that it carries as named data.

std::optional<Bstr> entryNameOf(IKwDbObject& entry);
bool giveEntryName(IKwDbObject& entry, const wchar_t* name);
