#pragma once

#include "host/objects/container.h"
#include "host/objects/named.h"

namespace zynhost {

/// The library does the naming and the looking up; to the host a dictionary is a list of its entries.
class Dictionary final : public Named<Container> {};

}  // namespace zynhost
