/*
 * Gives the platform runtime its way into the host. It owns the session, the application object,
 * the graphics and the two highlight sets, answers the runtime's getters from them, and passes
 * commits on to the session.
 */
#pragma once

#include <platform/runtime/host_context.h>

#include "host/binding/app_object.h"
#include "host/entities/graphics_system.h"
#include "host/objects/database.h"
#include "host/objects/session.h"

namespace zynhost {

class Context final : public CZynContextData {
 public:
  Context() {
    // Each set must know the other, so they are linked here, when both members have been made.
    highlighted_->setOpposite(*unhighlighted_);
    unhighlighted_->setOpposite(*highlighted_);
  }

  Session& session() { return session_; }
  AppObject& app() { return *app_; }
  GraphicsSystem& graphics() { return *graphics_; }

  IKwAppObject* GetAppObject() override { return app_.get(); }
  IKwGraphicsSystem* GetGraphicsSystem() override { return graphics_.get(); }
  IKwApplication* GetApplication() override { return app_.get(); }
  IKwTransactionOwner* GetTransactionOwner() override { return app_.get(); }
  IKwZynObject* GetWorkingDatabase() override { return session_.workingDrawing(); }
  IKwDbObjColl* GetHighlightSet() override { return highlighted_.get(); }
  IKwDbObjColl* GetUnhighlightSet() override { return unhighlighted_.get(); }
  IKwZynObject* GetTopTransaction() override { return session_.transactions().top(); }

  HRESULT CommitNew(IKwDbObject* object, int) override { return commit(&Session::commitNew, object); }
  HRESULT CommitErase(IKwDbObject* object) override { return commit(&Session::commitErase, object); }
  HRESULT CommitModified(IKwDbObject* object) override { return commit(&Session::commitModified, object); }

 private:
  // The three commits differ only in the session method they name. A core object that is no host
  // Object gives E_INVALIDARG, and the session is not called.
  HRESULT commit(HRESULT (Session::*how)(Object&), IKwDbObject* core) {
    Object* object = as<Object>(core);
    return object ? (session_.*how)(*object) : E_INVALIDARG;
  }

  // Must stay above app_, whose initializer takes a reference to it.
  Session session_;
  Ref<AppObject> app_ = makeComponent<AppObject>(session_);
  Ref<GraphicsSystem> graphics_ = makeComponent<GraphicsSystem>();
  Ref<HighlightSet> highlighted_ = makeComponent<HighlightSet>();
  Ref<HighlightSet> unhighlighted_ = makeComponent<HighlightSet>();
};

}  // namespace zynhost
