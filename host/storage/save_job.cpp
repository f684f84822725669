/*
 * Unpacks a save job and passes its file name to the drawing's own save operation.
 */
#include "host/storage/save_job.h"

#include <algorithm>
#include <string_view>

#include <platform/component/ref.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/file_formats.h>
#include <platform/interfaces/zyn_object.h>
#include <platform/text/unicode.h>

#include "host/objects/jobs.h"

namespace zynhost {

bool runSaveJob(const Job& job) {
  // The job's data is itself a job, and the block hangs from that inner one.
  const auto* holder = static_cast<const Job*>(static_cast<const CZynJob*>(job.data()));
  const auto* block = holder ? static_cast<const SaveJobBlock*>(holder->data()) : nullptr;
  const auto drawing = query<IKwDatabase>(block ? block->database : nullptr);
  if (!drawing) return false;
  // The name ends at the first null character, or at the end of the array if it has none.
  const std::u16string_view name(block->fileName.begin(), std::ranges::find(block->fileName, u'\0'));
  return succeeded(drawing->saveFile(Bstr(zyn::fromUtf16(name)).get()));
}

}  // namespace zynhost
