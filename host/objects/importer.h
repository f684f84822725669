#pragma once

#include <unordered_map>
#include <vector>

#include "host/objects/object.h"

namespace zynhost {

class Record;
class Table;

/// Copies objects for use in another drawing, from their lists of fields alone. The live records that the copies refer
/// to are matched by name in the target, or else copied into it too, so that no name is taken twice; an erased one is
/// copied, and stays erased. So is the data table that a parts list draws. Links among the copied objects are kept, and
/// any other link into the source becomes null.
class Importer {
 public:
  /// `unmatched` is a record of the target that is to stand for no foreign one, whatever its name.
  explicit Importer(Database& target, const Record* unmatched = nullptr) : target_(target), unmatched_(unmatched) {}

  /// What a link to a foreign object becomes: the target's record of that name, copied there if need be, and null for
  /// anything but a record.
  static Ref<Object> counterpartIn(Database& target, Object& foreign);

  /// A copy of the object with its parts and live items, for the caller to put into the target after `finish`.
  Ref<Object> copy(Object& source);
  /// Makes such a copy of a clone. A sheet gets a copy of its block, which enters the target with it.
  void complete(Object& source, Object& clone);
  /// Matches a foreign record, or copies it. False for any other object, and when the target has no table for it.
  bool bring(Object& source);
  /// Turns the links of all copies towards the target, and puts the records that they need into its tables.
  void finish();
  /// `copy` for each, and then `finish`.
  std::vector<Ref<Object>> copyAll(const std::vector<Object*>& sources);

 private:
  /// The live record of the target, or one on its way there, that stands for a live record of that name and kind.
  Record* namesakeOf(const Record& record, const Table& table) const;
  void remember(Object& source, Object& counterpart);
  Ref<Object> counterpart(Object& source) const;

  Database& target_;
  const Record* unmatched_;
  std::unordered_map<Object*, Ref<Object>> counterparts_;
  /// Kept, so that no address in `counterparts_` is used again.
  std::vector<Ref<Object>> sources_;
  std::vector<Ref<Object>> unlinked_;
  std::vector<Ref<Record>> newRecords_;
};

}  // namespace zynhost
