#pragma once

#include <platform/runtime/zyn_object.h>
#include <zyndb/object_id.h>

class ZynGiDrawableTraits;
class ZynGiViewportDraw;
class ZynGsNode;
struct IKwDrawContext;

/// What the host is drawing into. The library reads only `drawContext`.
struct ZynGiContext {
  void* hostData[3] = {};
  IKwDrawContext* drawContext = nullptr;
};

/// The host's argument to `worldDraw`.
class ZYN_API ZynGiWorldDraw {
 public:
  virtual ~ZynGiWorldDraw() = default;
  virtual const ZynGiContext* context() = 0;
};

/// The root of every database object. It draws nothing itself.
class ZYN_API ZynGiDrawable : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynGiDrawable)

  enum DrawableType : int { kPlainDrawable = 0 };

  virtual unsigned long setAttributes(ZynGiDrawableTraits*) { return 0; }
  virtual int worldDraw(ZynGiWorldDraw*) { return 1; }
  virtual void viewportDraw(ZynGiViewportDraw*) {}
  virtual int isPersistent() const { return 0; }
  /// Always null; `ZynDbObject::objectId` is an object's id.
  virtual ZynDbObjectId id() const { return ZynDbObjectId::kNull; }
  virtual DrawableType drawableType() const { return kPlainDrawable; }
  virtual void setGsNode(ZynGsNode*) {}
  virtual ZynGsNode* gsNode() const { return nullptr; }
  virtual unsigned long viewportDrawLogicalFlags(ZynGiViewportDraw*) { return 0; }
  virtual int RolloverHit(unsigned long, unsigned long, int) { return 0; }

 protected:
  ZynGiDrawable() = default;
};
