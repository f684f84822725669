#pragma once

#include <platform/component/ref.h>
#include <platform/interfaces/application.h>
#include <platform/runtime/host_context.h>

#include "src/core/walk.h"

class ZynDbDatabase;
struct IKwDatabase;

// The calling thread's host. Each answer is null when the thread has none.

inline CZynContextData* hostContext() { return CZynGlobalData::GetZynContext(GetCurrentThreadId()); }

Ref<IKwApplication> hostApplication();
ZynDbDatabase* workingDatabaseWrapper();
Ref<IKwDatabase> workingDatabaseImpl();

inline Ref<IKwNamedFolders> foldersOf(const Ref<IKwApplication>& application) {
  return fetch(fetch(application, &IKwApplication::getPathHolder), &IKwPathHolder::getNamedFolders);
}

/// The first of the application's components that answers `I`.
template <class I>
Ref<I> applicationComponent() {
  const auto holder = fetch(hostApplication(), &IKwApplication::getComponentHolder);
  for (const auto& component : listItems<I>(fetch(holder, &IKwComponentHolder::getComponentList))) return component;
  return nullptr;
}

/// A job of the host's job centre, given back when this goes.
class HostJob {
 public:
  HostJob() : center_(CZynGlobalData::GetZynJobCenter()), job_(center_ ? center_->NewJob() : nullptr) {}
  explicit HostJob(JobNumber number) : HostJob() {
    if (job_) job_->SetNumber(number);
  }
  HostJob(const HostJob&) = delete;
  HostJob& operator=(const HostJob&) = delete;
  ~HostJob() {
    if (job_) center_->ReleaseJob(job_);
  }

  explicit operator bool() const { return job_ != nullptr; }
  CZynJob* operator->() const { return job_; }
  CZynJob* get() const { return job_; }

 private:
  CZynJobCenter* center_;
  CZynJob* job_;
};
