#pragma once

#include <zyndb/object.h>

// Two styles that belong to no table and have no operation of their own. A drawing takes one through `addZynDbObject`,
// and it is found again by its id.

class ZYN_API ZynDbMlineStyle : public ZynDbObject {
 public:
  ZYN_DECLARE_CLASS(ZynDbMlineStyle)

  explicit ZynDbMlineStyle(IKwZynObject* implementation = nullptr);
};

class ZYN_API ZynDbMLeaderStyle : public ZynDbObject {
 public:
  ZYN_DECLARE_CLASS(ZynDbMLeaderStyle)

  explicit ZynDbMLeaderStyle(IKwZynObject* implementation = nullptr);
};
