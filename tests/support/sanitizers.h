#pragma once

#include <platform/runtime/sanitizers.h>

using zyn::kUnderAddressSanitizer;
