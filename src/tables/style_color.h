#pragma once

#include <platform/component/ref.h>
#include <platform/interfaces/values.h>
#include <zyndb/color.h>

// The colours of styles and of overrides cross with their word unchanged.

/// Null when the host cannot make the object.
Ref<IKwColor> makeColorObject(const ZynCmColor& color);
/// A null object reads as the default colour.
ZynCmColor colorOf(const Ref<IKwColor>& object);
