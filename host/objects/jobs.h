/*
 * Lets a caller have numbered work done by handlers registered beforehand. The caller gets a job
 * from the center, sets its number, text and data, runs it and reads the result. The job calls
 * back into the center that made it, which must therefore outlive it.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <platform/runtime/host_context.h>

namespace zynhost {

class JobCenter;

class Job final : public CZynJob {
 public:
  explicit Job(const JobCenter& center) : center_(center) {}

  const std::wstring& text() const { return text_; }
  void* data() const { return data_; }

  void SetNumber(int number) override { number_ = number; }
  void SetText(BSTR text) override { text_ = orEmpty(text); }
  void SetData(void* data) override { data_ = data; }
  void Run() override;
  // Reads `*result` as well as writing it: before `Run`, the caller's own value stays.
  void GetResult(int* result) override { *result = result_.value_or(*result); }

 private:
  const JobCenter& center_;
  int number_ = 0;
  std::wstring text_;
  void* data_ = nullptr;
  std::optional<int> result_;
};

class JobCenter final : public CZynJobCenter {
 public:
  /// Answers whether the job was done.
  using Handler = std::function<bool(const Job&)>;

  // A second handler for the same number replaces the first.
  void on(JobNumber number, Handler handler) { handlers_[number] = std::move(handler); }
  /// A job without a handler fails.
  bool run(int number, const Job& job) const;

  CZynJob* NewJob() override { return new Job(*this); }
  void ReleaseJob(CZynJob* job) override { delete static_cast<Job*>(job); }

 private:
  std::map<int, Handler> handlers_;
};

}  // namespace zynhost
