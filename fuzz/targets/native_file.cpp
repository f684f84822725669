/*
 * Puts one input through the life of a drawing: mend its header, read it, use its objects, copy
 * and insert it, then save, read and save again. Everything goes through one name in the memory
 * files, so a later save replaces the bytes that were there. Input that cannot be read ends the
 * run with false, while an expectation that fails after that throws. Results that nobody looks at
 * are still computed, so that a sanitizer can watch the code behind them.
 */
#include "host/storage/native_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <zlib.h>

#include <platform/interfaces/database.h>
#include <zyndb/database.h>
#include <zyndb/entity.h>
#include <zyndb/host_services.h>
#include <zyndb/open.h>
#include <zynhost/application.h>

#include "fuzz/memory_files.h"
#include "fuzz/targets.h"

namespace fuzz {
namespace {

constexpr const wchar_t* kFileName = L"fuzzed.jvr";
/// Purging asks every object about every candidate.
constexpr int kMostPurgeCandidates = 8;

/// With the magic bytes and the checksum mended, and the version of the bytes where they have a whole header.
std::string withSoundHeader(std::string_view bytes) {
  zynhost::FileHeader header;
  // Input shorter than a header keeps the default version.
  if (bytes.size() >= sizeof header) std::memcpy(&header.version, &bytes[sizeof header.magic], sizeof header.version);
  // The min keeps substr within range: input shorter than a header gives an empty body and not an
  // exception.
  const std::string_view body = bytes.substr(std::min(sizeof header, bytes.size()));
  const std::span<const std::byte> checked = header.checked();
  header.checksum = crc32_z(crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()),
                            reinterpret_cast<const Bytef*>(body.data()), body.size());
  return std::string(reinterpret_cast<const char*>(&header), sizeof header).append(body);
}

ZynArray<ZynDbObjectId> objectsOf(const ZynDbDatabase& drawing) {
  ZynArray<ZynDbObjectId> ids;
  for (ZynDbStub* stub : fetchValue(query<IKwDatabase>(drawing.implementation()), &IKwDatabase::getStubList)) {
    ids.append(stub);
  }
  return ids;
}

void measureAndDraw(ZynDbEntity& entity) {
  ZynDbExtents extents;
  entity.getGeomExtents(extents);
  ZynArray<ZynGePoint3d> grips;
  ZynArray<int> unused;
  entity.getGripPoints(grips, unused, unused);
  entity.draw();

  // The pieces are the caller's to delete, and so is the turned copy below. That pointer starts as
  // null, and deleting null does nothing.
  ZynArray<void*> pieces;
  entity.explode(pieces);
  for (void* piece : pieces) delete static_cast<ZynDbEntity*>(piece);
  ZynDbEntity* turned = nullptr;
  entity.getTransformedCopy(ZynGeMatrix3d::rotation(1, {2, 3, 0}), turned);
  delete turned;
}

void use(ZynDbObjectId id) {
  ZynDbObject* object = nullptr;
  if (id.isErased()) return;
  expect(zyndbOpenObject(object, id, ZynDb::kOpenForRead) == Plenk::kOk, "a live object opens");
  object->ownerId();
  if (ZynDbEntity* entity = ZynDbEntity::cast(object)) measureAndDraw(*entity);
}

void copyAround(ZynDbDatabase& drawing, const ZynArray<ZynDbObjectId>& ids) {
  ZynDbDatabase* copy = nullptr;
  expect(drawing.ZynCopy(ids, copy) == Plenk::kOk, "any objects can be copied");
  ZynDbObjectId block;
  expect(copy->insert(block, L"Inserted", &drawing) == Plenk::kOk, "any drawing can be inserted");
  expect(copy->saveAs(kFileName) == Plenk::kOk && copy->readJvrFile(kFileName) == Plenk::kOk, "a copy reads back");

  ZynArray<ZynDbObjectId> candidates;
  // The last eight at most: of 20 ids those from index 12 on, and of 5 ids all, as max lifts -3 to
  // 0.
  for (int i = std::max(ids.length() - kMostPurgeCandidates, 0); i < ids.length(); ++i) candidates.append(ids[i]);
  drawing.purge(candidates);
}

std::string saved(ZynDbDatabase& drawing, MemoryFiles& files) {
  expect(drawing.saveAs(kFileName) == Plenk::kOk, "a drawing can be saved");
  // Returned as a copy, since the next save under this name changes the entry.
  return files.contents[kFileName];
}

}  // namespace

bool nativeFile(std::string_view bytes) {
  // Declared before the host, so that it outlives the host that is given it.
  MemoryFiles files;
  files.contents[kFileName] = withSoundHeader(bytes);
  zynhost::Application host;
  host.setFileSystem(files);
  ZynDbDatabase& drawing = *zyndbHostApplicationServices()->workingDatabase();
  if (drawing.readJvrFile(kFileName) != Plenk::kOk) return false;

  const ZynArray<ZynDbObjectId> ids = objectsOf(drawing);
  for (const ZynDbObjectId id : ids) use(id);
  drawing.currentSpaceId();
  host.picture();
  copyAround(drawing, ids);

  const std::string first = saved(drawing, files);
  expect(drawing.readJvrFile(kFileName) == Plenk::kOk, "what has been saved can be read");
  // The first bytes come from the drawing as it was in memory and the second from what was read
  // back, so a value that changes on the way shows as a difference.
  expect(saved(drawing, files) == first, "reading and saving change nothing");
  return true;
}

}  // namespace fuzz
