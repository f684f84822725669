#pragma once

#include <zyndb/object.h>
#include <zyndb/result_buffer.h>

/// A database object whose whole content is a result-buffer list; it is usually an entry of a dictionary. It makes no
/// open-state check, and ignores the database arguments.
///
/// Every value is kept as it is given, also in a file. That goes for the two words of a name too, and since they are an
/// address in one run of one program, a name that comes back from a file, or outlives its wrapper, must not be used as
/// one. To refer to an object for longer, store its handle and look it up with `zyndbHandEnt`.
class ZYN_API ZynDbXrecord : public ZynDbObject {
 public:
  ZYN_DECLARE_CLASS(ZynDbXrecord)

  explicit ZynDbXrecord(IKwZynObject* implementation = nullptr);

  /// The caller frees the list with `zynutRelRb`; it is null for a record that has none yet. `kNotAvailable` when it
  /// could not be read.
  Plenk::ErrorStatus rbChain(resbuf** list, ZynDbDatabase* database = nullptr) const;
  /// The list stays the caller's. `kNotAvailable`, with the record unchanged, when it could not be stored.
  Plenk::ErrorStatus setFromRbChain(const resbuf& list, ZynDbDatabase* database = nullptr);

  virtual Plenk::ErrorStatus subClose() { return Plenk::kOk; }
  /// Names are never translated when a record is copied.
  bool isXlateReferences() const { return false; }
  void setXlateReferences(bool) {}
};
