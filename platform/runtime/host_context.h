#pragma once

#include <cstdint>

#include <platform/component/bstr.h>
#include <platform/component/unknown.h>

struct IKwAppObject;
struct IKwApplication;
struct IKwComponentFactoryLocator;
struct IKwDbObjColl;
struct IKwDbObject;
struct IKwGraphicsSystem;
struct IKwTransactionOwner;
struct IKwZynObject;

/// What the host offers to one thread. The objects that it answers are lent, without a reference.
class ZYN_API CZynContextData {
 public:
  virtual IKwAppObject* GetAppObject() = 0;
  virtual IKwGraphicsSystem* GetGraphicsSystem() = 0;
  virtual IKwApplication* GetApplication() = 0;
  virtual IKwTransactionOwner* GetTransactionOwner() = 0;
  virtual IKwZynObject* GetWorkingDatabase() = 0;
  virtual IKwDbObjColl* GetHighlightSet() = 0;
  virtual IKwDbObjColl* GetUnhighlightSet() = 0;
  virtual IKwZynObject* GetTopTransaction() = 0;

  /// Puts the object into its owner, or into the current space when it has none.
  virtual HRESULT CommitNew(IKwDbObject* object, int reserved) = 0;
  virtual HRESULT CommitErase(IKwDbObject* object) = 0;
  virtual HRESULT CommitModified(IKwDbObject* object) = 0;

  /// Told of the settings that have changed, for a host that shows them.
  virtual void UpdateUI(std::uint32_t /*settings*/) {}

 protected:
  ~CZynContextData() = default;
};

enum JobNumber : int {
  kJobPrintText = 3761,
  kJobSaveDrawing = 3767,
  kJobStartTransaction = 3779,
  kJobEndTransaction = 3780,
};

/// A piece of work that the host runs itself, on the calling thread.
class ZYN_API CZynJob {
 public:
  /// The completion values.
  static constexpr int kDone = 5100;
  static constexpr int kFailed = -5001;

  virtual void SetNumber(int number) = 0;
  virtual void SetText(BSTR text) = 0;
  /// A parameter block, or another job that holds one. It is lent until the job is released.
  virtual void SetData(void* data) = 0;
  virtual void Run() = 0;
  /// Leaves `result` alone when the job has not run.
  virtual void GetResult(int* result) = 0;

 protected:
  ~CZynJob() = default;
};

class ZYN_API CZynJobCenter {
 public:
  virtual CZynJob* NewJob() = 0;
  virtual void ReleaseJob(CZynJob* job) = 0;

 protected:
  ~CZynJobCenter() = default;
};

ZYN_API unsigned long GetCurrentThreadId();

struct ZYN_API CZynGlobalData {
  /// Null when the thread has no host. A thread can only ask for its own context.
  static CZynContextData* GetZynContext(unsigned long threadId);
  static CZynJobCenter* GetZynJobCenter();
};

struct ZYN_API CKwGlobalData {
  /// Writes the `IKwComponentFactoryLocator`, with a reference, and answers non-zero; 0 when the thread has no host.
  static int GetQFAB(IUnknown** out);

  /// The two application ids under which named data is kept.
  static GUID GetKwAppID();
  static GUID GetPqAppID();
};

inline constexpr std::uint32_t kUpdateOrthoMode = 0x10000;

ZYN_API void ZynUpdateUI(std::uint32_t settings);

/// The three doors through which the library reaches a host. Any of them may be null.
struct HostDoors {
  IKwComponentFactoryLocator* locator = nullptr;
  CZynContextData* context = nullptr;
  CZynJobCenter* jobCenter = nullptr;
};

/// Makes a host the calling thread's for as long as it lives, and then puts back the one before it.
class ZYN_API HostConnection {
 public:
  explicit HostConnection(const HostDoors& doors);
  HostConnection(const HostConnection&) = delete;
  HostConnection& operator=(const HostConnection&) = delete;
  ~HostConnection();

  static HostDoors current();

 private:
  HostDoors previous_;
};
