#pragma once

#include "host/tables/table.h"

namespace zynhost {

class RegisteredApplication final : public Implements<Record, IKwDbRegAppTableRecord> {
 public:
  TableId homeTable() const override { return TableId::kApplications; }
};

}  // namespace zynhost
