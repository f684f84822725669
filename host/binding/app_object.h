/*
 * Declares the single object on which the library's lookups end. Most getters hand out this same
 * object under another interface, so a chain such as settings holder, settings, settings value
 * never leaves it. The rest give out members: the services, the registry, the transaction manager
 * and the component list.
 */
#pragma once

#include <platform/interfaces/application.h>
#include <platform/interfaces/transactions.h>
#include <zyndb/host_services.h>
#include <zyndb/system_variables.h>

#include "host/binding/system_registry.h"
#include "host/objects/answers.h"
#include "host/objects/lists.h"
#include "host/objects/session.h"

namespace zynhost {

/// The application as the library meets it. One object answers every step of the chains that lead to the document, the
/// services, the components, the folders and the settings.
class AppObject final : public Implements<Component<IKwAppObject>, IKwDocument, IKwServicesHolder, IKwServicesProvider,
                                          IKwApplication, IKwComponentHolder, IKwPathHolder, IKwNamedFolders,
                                          IKwSettingsHolder, IKwAppSettings, IKwTransactionOwner> {
 public:
  // Keeps a reference to the session, which must therefore outlive this object.
  explicit AppObject(Session& session);

  void addComponent(IUnknown* component) { components_->add(component); }

  HRESULT getDocument(IKwDocument** out) override { return handOut(this, out); }
  HRESULT setWorkingDatabase(IKwHostDatabase* database) override;

  HRESULT getServicesHolder(IKwServicesHolder** out) override { return handOut(this, out); }
  HRESULT getServicesProvider(IKwServicesProvider** out) override { return handOut(this, out); }
  // The caller gets the address of a member, so the pointer is good only while this object lives.
  // The same goes for the registry below.
  HRESULT getHostServices(ZynDbHostApplicationServices** out) override { return answer(&services_, out); }
  HRESULT getSystemRegistry(ZynDictionary** out) override { return answer(&registry_, out); }

  HRESULT getTransactionManager(IKwZynObject** out) override { return handOut(transactionManager_, out); }

  HRESULT getComponentHolder(IKwComponentHolder** out) override { return handOut(this, out); }
  HRESULT getComponentList(IKwComponentList** out) override { return handOut(components_, out); }

  HRESULT getPathHolder(IKwPathHolder** out) override { return handOut(this, out); }
  HRESULT getNamedFolders(IKwNamedFolders** out) override { return handOut(this, out); }
  HRESULT getFolderByName(const wchar_t* name, BSTR* out) override;

  HRESULT getSettingsHolder(IKwSettingsHolder** out) override { return handOut(this, out); }
  HRESULT getSettings(IKwAppSettings** out) override { return handOut(this, out); }
  // Each COM interface among the bases brings its own IUnknown, so query has to settle which one
  // is given out.
  HRESULT getSettingsValue(IUnknown** out) override { return handOut(query<IUnknown>(this), out); }

 private:
  class Services final : public ZynDbHostApplicationServices {
   public:
    const wchar_t* hostName() const override { return L"ZynHost"; }
  };

  Session& session_;
  Services services_;
  SystemRegistry registry_;
  // The constructor passes the address of this member to services_.
  ZynDbAppSystemVariables systemVariables_;
  // Made once with the application, so repeated calls of getTransactionManager give the same
  // manager.
  Ref<TransactionManager> transactionManager_ = make<TransactionManager>();
  Ref<List<IKwComponentList>> components_ = makeComponent<List<IKwComponentList>>();
};

}  // namespace zynhost
