#include "host/tables/linetype.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <platform/text/paths.h>
#include <zynhost/file_system.h>

#include "host/graphics/linetype_file.h"
#include "host/objects/session.h"
#include "host/storage/support_folder.h"

namespace zynhost {
namespace {

static_assert(gfx::kMostLinetypeDashes == kMaxDashes);

std::optional<std::string> readOwnOrSupportFile(FileSystem& files, const std::filesystem::path& path) {
  std::optional<std::string> bytes = files.read(path);
  return bytes || path.has_parent_path() ? bytes : files.read(supportFolder() / path);
}

}  // namespace

void Linetype::fields(Archive& archive) {
  Record::fields(archive);
  archive(comments_, dashes_);
  archive.require(dashes_.size() <= kMaxDashes);
}

HRESULT Linetype::readDashes(float* dashes, int* count) {
  std::copy(dashes_.begin(), dashes_.end(), dashes);
  return getDashCount(count);
}

HRESULT Linetype::writeDashes(const float* dashes, int count) {
  if (count < 0 || count > kMaxDashes) return E_INVALIDARG;
  return change(dashes_, {dashes, dashes + count});
}

HRESULT LinetypeTable::loadFromFile(BSTR name, BSTR fileName) {
  const Session* session = Session::current();
  if (!name || !fileName || !session) return E_INVALIDARG;
  const auto path = zyn::toPath(fileName);
  const auto bytes = path ? readOwnOrSupportFile(session->fileSystem(), *path) : std::nullopt;
  const auto filed = bytes ? gfx::readLinetype(*bytes, name) : std::nullopt;
  if (!filed) return E_FAIL;

  Ref<Linetype> linetype = as<Linetype>(findLive(name));
  if (!linetype) {
    linetype = make<Linetype>();
    linetype->rename(filed->name.c_str());
  }
  const std::vector<float> dashes(filed->dashes.begin(), filed->dashes.end());
  linetype->writeDashes(dashes.data(), static_cast<int>(dashes.size()));
  linetype->setComments(Bstr(filed->description).get());
  return add(*linetype);
}

}  // namespace zynhost
