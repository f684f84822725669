#pragma once

#include <set>

#include <platform/runtime/zyn_object.h>
#include <zyndb/id_pair.h>
#include <zyndb/types.h>

class ZynDbDatabase;

/// Goes with a deep clone and names its destination. Of a pair it keeps the key alone, so it cannot tell what an object
/// has become.
class ZYN_API ZynDbIdMapping : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbIdMapping)

  Plenk::ErrorStatus copyFrom(const ZynObject*) override { return Plenk::kNotImplemented; }

  virtual Plenk::ErrorStatus assign(const ZynDbIdPair& pair);
  virtual bool change(const ZynDbIdPair&) { return false; }
  virtual bool compute(ZynDbIdPair&) const { return false; }
  /// Whether the key was there.
  virtual bool del(ZynDbObjectId key) { return keys_.erase(key) != 0; }

  /// `kNullObjectId` while none is set.
  Plenk::ErrorStatus destDb(ZynDbDatabase*& database) const;
  /// It is set once: `kWrongDatabase` for another one.
  Plenk::ErrorStatus setDestDb(ZynDbDatabase* database);
  /// Always gives null.
  Plenk::ErrorStatus origDb(ZynDbDatabase*& database) const;
  ZynDb::DeepCloneType deepCloneContext() const { return ZynDb::kCloneGeneral; }
  ZynDb::DuplicateRecordCloning duplicateRecordCloning() const { return ZynDb::kDuplicatesLeftToHost; }

 private:
  ZynDbDatabase* destination_ = nullptr;
  std::set<ZynDbObjectId> keys_;
};

/// A mapping has no pairs to show, so this is always done.
class ZYN_API ZynDbIdMappingIter : public ZynObject {
 public:
  ZYN_DECLARE_ABSTRACT_CLASS(ZynDbIdMappingIter)

  explicit ZynDbIdMappingIter(const ZynDbIdMapping&) {}

  virtual Plenk::ErrorStatus iterateOn(const ZynDbIdMapping&) { return Plenk::kIterationUnsupported; }
  virtual void start() {}
  virtual bool getMap(ZynDbIdPair&) { return false; }
  virtual bool done() { return true; }
  virtual bool next() { return false; }
};
