#pragma once

#include <platform/runtime/zyn_object.h>
#include <zyndb/array.h>

class CArchive;
class COleClientItem;
class ZynDbAppSystemVariables;
class ZynDbAuditInfo;
class ZynDbClipBoundary;
class ZynDbDatabase;
class ZynDbGlobals;
class ZynDbLayoutManager;
class ZynDbPlotSettingsValidator;
class ZynDbProgressMeter;
class ZynDbTransactionManager;
class ZynDbUndoController;
class ZynPwdCache;
struct _EXCEPTION_POINTERS;  // NOLINT(bugprone-reserved-identifier)
struct flagmat;

enum code_page_id : int { kCodePageUnknown = 0 };
enum ProdIdCode : int { kProductDrafting = 1 };

namespace PlenkApp {
enum LoadReasons : int { kLoadWhenAsked = 0 };
}

/// The host's services to an extension, above all the working database. The host derives from this class and owns the
/// one object; the answers given here are those of a host that does not offer a service.
class ZYN_API ZynDbHostApplicationServices : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbHostApplicationServices)

  enum ModelerFlavor : int { kNoModeler = 0 };
  enum PasswordOptions : int { kNoPasswordOptions = 0 };
  using Status = Plenk::ErrorStatus;
  using Callback = void (*)();

  explicit ZynDbHostApplicationServices(int = 0) {}

  ZynDbDatabase* workingDatabase() const { return workingDatabase_; }
  /// Does nothing for a null database, or on a thread without a host.
  void setWorkingDatabase(ZynDbDatabase* database);

  void setDefaultUndoController(ZynDbUndoController* controller) { undoController_ = controller; }
  void setWorkingTransactionManager(ZynDbTransactionManager* manager) { transactionManager_ = manager; }
  ZynDbGlobals* workingGlobals() const { return globals_; }
  void setWorkingGlobals(ZynDbGlobals* globals) { globals_ = globals; }
  ZynDbAppSystemVariables* workingAppSysvars() const { return systemVariables_; }
  void setWorkingAppSysvars(ZynDbAppSystemVariables* variables) { systemVariables_ = variables; }
  code_page_id getSystemCodePage() const { return kCodePageUnknown; }
  ZynPwdCache* getPasswordCache() const { return nullptr; }

  virtual const wchar_t* hostName() const = 0;

  virtual Status getLocalRootFolder(const wchar_t*&) { return Plenk::kNotImplemented; }
  virtual Status getRoamableRootFolder(const wchar_t*&) { return Plenk::kNotImplemented; }
  virtual Status selectFile(short*, wchar_t*&, void*, int, const wchar_t*, const wchar_t*, const wchar_t*,
                            const wchar_t*, int*, bool*, const wchar_t*, void*) {
    return Plenk::kNotHandledByHost;
  }
  virtual Status registerSelectFileCallback(const wchar_t*, Callback, bool, bool) { return Plenk::kNotImplemented; }
  virtual const wchar_t* primaryClientForSelectFileCallback() { return nullptr; }
  virtual Status getRegisteredSelectFileClients(ZynArray<const wchar_t*>&) { return Plenk::kNotImplemented; }
  virtual Status mapFile(wchar_t*&, const wchar_t*, int, void*) { return Plenk::kNotHandledByHost; }
  virtual Status registerMapFileCallback(const wchar_t*, Callback, bool, bool) { return Plenk::kNotImplemented; }
  virtual const wchar_t* primaryClientForMapFileCallback() { return nullptr; }
  virtual bool setMapFlag(bool) { return false; }
  virtual Status getRegisteredFileMapClients(ZynArray<const wchar_t*>&) { return Plenk::kNotImplemented; }
  virtual Status registerMapFileNotification(const wchar_t*, Callback, bool) { return Plenk::kNotImplemented; }
  virtual void fatalError(const wchar_t*, ...) {}
  virtual void reportUnhandledExtensionException(const _EXCEPTION_POINTERS*, const wchar_t*) {}
  virtual int userBreak(bool) const { return 0; }
  virtual void displayChar(wchar_t) const {}
  virtual void displayString(const wchar_t*, int) const {}
  virtual int readyToDisplayMessages() { return 0; }
  virtual void enableMessageDisplay(int) {}
  virtual ZynDbProgressMeter* newProgressMeter() { return nullptr; }
  virtual unsigned int getTempPath(unsigned long, wchar_t*) { return 0; }
  virtual const wchar_t* getEnv(const wchar_t*) { return nullptr; }
  virtual ZynDbGlobals* createWorkingGlobals() { return nullptr; }
  virtual ZynDbClipBoundary* newClipBoundaryRectangular() { return nullptr; }
  virtual ZynDbClipBoundary* newClipBoundaryPolygonal() { return nullptr; }
  virtual ZynDbClipBoundary* newClipBoundaryArray() { return nullptr; }
  virtual ZynDbUndoController* defaultUndoController() { return undoController_; }
  virtual ZynDbTransactionManager* workingTransactionManager() { return transactionManager_; }
  virtual ZynDbLayoutManager* layoutManager() const { return nullptr; }
  virtual const wchar_t* program() { return nullptr; }
  virtual const wchar_t* product() { return nullptr; }
  virtual const wchar_t* companyName() { return nullptr; }
  virtual ProdIdCode prodcode() { return kProductDrafting; }
  virtual const wchar_t* releaseMajorMinorString() { return nullptr; }
  virtual int releaseMajorVersion() { return 0; }
  virtual int releaseMinorVersion() { return 0; }
  virtual const wchar_t* versionString() { return nullptr; }
  virtual const wchar_t* getRegistryProductRootKey() { return nullptr; }
  virtual unsigned long getRegistryProductLCID() { return 0; }
  virtual bool cacheSymbolIndices() const { return false; }
  virtual ZynDbPlotSettingsValidator* plotSettingsValidator() const { return nullptr; }
  /// The same as `zyndbHostApplicationServices()`, whichever object is asked.
  virtual ZynDbHostApplicationServices* zynInternalServices();
  virtual int isURL(const wchar_t*) const { return 0; }
  virtual int isRemoteFile(const wchar_t*, wchar_t*) const { return 0; }
  virtual Status getRemoteFile(const wchar_t*, wchar_t*, int) const { return Plenk::kNotImplemented; }
  virtual Status putRemoteFile(const wchar_t*, const wchar_t*) const { return Plenk::kNotImplemented; }
  virtual int launchBrowserDialog(wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, int) const {
    return 0;
  }
  virtual void drawOleOwnerDrawItem(COleClientItem*, long, long, long, long, long) {}
  virtual Status getNewOleClientItem(COleClientItem*&) { return Plenk::kNotImplemented; }
  virtual Status serializeOleItem(COleClientItem*, CArchive*) { return Plenk::kNotImplemented; }
  virtual int _entToWorldTransform(double*, flagmat*) { return 0; }
  virtual void terminateScript() {}
  virtual int getSubstituteFont(wchar_t**, wchar_t*, int, int) { return 0; }
  virtual void alert(const wchar_t*) const {}
  virtual void auditPrintReport(ZynDbAuditInfo*, const wchar_t*, int) const {}
  virtual const wchar_t* getAlternateFontName() const { return L""; }
  virtual const wchar_t* getFontMapFileName() const { return L""; }
  virtual bool supportsMultiRedo() const { return false; }
  virtual ModelerFlavor getModelerFlavor() const { return kNoModeler; }
  virtual int doFullCRCCheck() { return 0; }
  virtual bool loadApp(const wchar_t*, PlenkApp::LoadReasons, bool, bool) { return false; }
  virtual void getDefaultPlotCfgInfo(wchar_t*, wchar_t*) {}
  virtual Status signingComplete(Status, const wchar_t*, bool*) { return Plenk::kNotImplemented; }
  virtual bool getPassword(const wchar_t*, PasswordOptions, wchar_t*, unsigned int) { return false; }
  virtual void usedPasswordFromCacheMsg(const wchar_t*) {}
  virtual void missingCryptoProviderMsg() {}
  virtual const wchar_t* getColorBookLocation() const { return nullptr; }

 private:
  ZynDbDatabase* workingDatabase_ = nullptr;
  ZynDbUndoController* undoController_ = nullptr;
  ZynDbTransactionManager* transactionManager_ = nullptr;
  ZynDbGlobals* globals_ = nullptr;
  ZynDbAppSystemVariables* systemVariables_ = nullptr;
};

/// The services of the calling thread's host; null when the thread has none.
ZYN_API ZynDbHostApplicationServices* zyndbHostApplicationServices();
/// The host's services cannot be replaced: `kNotImplemented`.
ZYN_API Plenk::ErrorStatus zyndbSetHostApplicationServices(ZynDbHostApplicationServices* services);
/// Always null.
ZYN_API ZynDbGlobals* getDefaultGlobals();

/// Registers `ZynDbObject`, `ZynDbEntity`, `ZynDbLine` and `ZynDbArc`, and answers null. A host registers the other
/// classes through their `rxInit`, parents first.
ZYN_API ZynClass* GetModuleDesc();
