#pragma once

namespace zynhost {

class Job;

/// Saves the drawing that the job's `SaveJobBlock` names, as a native file.
bool runSaveJob(const Job& job);

}  // namespace zynhost
