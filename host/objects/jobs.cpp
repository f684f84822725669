/*
 * Looks up the handler for a job's number and turns its answer into `kDone` or `kFailed`.
 */
#include "host/objects/jobs.h"

namespace zynhost {

void Job::Run() { result_ = center_.run(number_, *this) ? kDone : kFailed; }

bool JobCenter::run(int number, const Job& job) const {
  const auto handler = handlers_.find(number);
  return handler != handlers_.end() && handler->second(job);
}

}  // namespace zynhost
