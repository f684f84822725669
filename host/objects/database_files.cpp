#include <optional>
#include <utility>

#include <platform/text/paths.h>

#include "host/objects/database.h"
#include "host/objects/ids.h"
#include "host/objects/session.h"
#include "host/objects/tree.h"
#include "host/storage/native_file.h"

namespace zynhost {

HRESULT Database::saveFile(BSTR fileName) {
  if (!fileName || !session_) return E_INVALIDARG;
  const std::optional<std::filesystem::path> path = zyn::toPath(fileName);
  if (!path || !saveNativeFile(session_->fileSystem(), *path, *this)) return E_FAIL;
  fileName_ = fileName;
  return S_OK;
}

HRESULT Database::readFile(BSTR fileName, int) {
  if (!fileName || !session_) return E_INVALIDARG;
  // Reading is no change that a transaction could undo, and what it replaced would be lost to the other drawing too.
  if (session_->journal().owesToAnother(*this)) return E_FAIL;
  const std::optional<std::filesystem::path> path = zyn::toPath(fileName);
  std::optional<FiledDrawing> filed = path ? readNativeFile(session_->fileSystem(), *path) : std::nullopt;
  if (!filed) return E_FAIL;

  session_->journal().forget(*this);
  for (const Ref<Object>& object : expireObjects()) keepUntilEnd(*object);
  Tree::editParts(*this, Arrival::kRestored, [&] { contents_ = std::move(filed->contents); });
  greatestFiledHandle_ = filed->greatestHandle;
  reserveHandlesUpTo(greatestFiledHandle_);
  fileName_ = fileName;
  return S_OK;
}

}  // namespace zynhost
