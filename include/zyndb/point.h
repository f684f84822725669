#pragma once

#include <zyndb/entity.h>

/// A position in the drawing, shown as a dot as wide as its line weight.
class ZYN_API ZynDbPoint : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbPoint)

  explicit ZynDbPoint(IKwZynObject* implementation = nullptr);
  explicit ZynDbPoint(const ZynGePoint3d& position);

  ZynGePoint3d position() const;
  Plenk::ErrorStatus setPosition(const ZynGePoint3d& position);

  virtual int isPlanar() const { return 1; }
};
