#pragma once

/// Marks what a layer offers to the others. Everything else is hidden.
#define ZYN_API __attribute__((visibility("default")))
