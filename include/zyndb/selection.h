#pragma once

#include <memory>
#include <vector>

#include <platform/component/ref.h>
#include <platform/interfaces/picking.h>
#include <zyndb/entity_names.h>

/// One entry of a selection set: an entity, and the nesting path through which it was picked, if any.
class ZYN_API zyn_SelectionEnt {
 public:
  enum Kind : int { kNone = 0, kContextual = 1, kPlain = 2 };

  zyn_SelectionEnt() = default;
  explicit zyn_SelectionEnt(IKwDbObject* object);
  explicit zyn_SelectionEnt(IKwContextualObject* picked);
  zyn_SelectionEnt(const zyn_SelectionEnt&) = default;
  zyn_SelectionEnt& operator=(const zyn_SelectionEnt&) = default;
  virtual ~zyn_SelectionEnt() = default;

  /// Whether name, kind and path are the same.
  bool IsEqual(const zyn_SelectionEnt* other) const;
  /// Whether the path leads through the same objects as the entry's. Null equals having none.
  bool IsEqualPath(IKwLivePath* path) const;
  /// The host's number for the piece of the entity that was picked, or -1.
  int GetSubEntityGsMarker() const;

  /// The object of the entry's path that lies one level below `chosen`, with a reference that the caller releases.
  /// False when `chosen` is null or is not a shorter beginning of that path. An entry that is not contextual gives its
  /// own object, or null when it was made from a name.
  bool GetPathObject(IKwOptPath* chosen, IKwDbObject** out) const;
  bool GetPathObjectName(IKwOptPath* chosen, long (&name)[2]) const;

 private:
  friend class zyn_selection;
  static zyn_SelectionEnt named(const long name[2]);

  long name_[2] = {};
  Kind kind_ = kNone;
  Ref<IKwLivePath> path_;
  Ref<IUnknown> source_;
};

/// The entities that the user has picked. The set owns its entries, and not their entities.
class ZYN_API zyn_selection {
 public:
  zyn_selection() = default;
  explicit zyn_selection(IKwContextualObjectColl* picked);
  explicit zyn_selection(IKwDbObjColl* objects);
  /// Fills the new set from the other's container as it is now. What the other has been told since, with `Add`,
  /// `Delete`, `SetPickPoint` or `SetCurOptPath`, is not copied.
  zyn_selection(const zyn_selection& other);
  /// Copies everything.
  zyn_selection& operator=(const zyn_selection& other);
  virtual ~zyn_selection() = default;

  /// Each appends an entry for every element, also for one that the set has already.
  void SetResultContainer(IKwContextualObjectColl* picked);
  void SetResultContainer(IKwDbObjColl* objects);
  /// Null changes nothing, here and in `SetCurOptPath`.
  void SetPickPoint(const double point[3]);
  void SetCurOptPath(IKwOptPath* path);

  bool Find(const long name[2]) const;
  /// Takes over an entry made with `new`. After false, for a name that is in the set, it is still the caller's.
  bool Add(zyn_SelectionEnt* entry);
  /// True unless the name is null, also when it is in the set already.
  bool Add(const long name[2]);
  /// Deletes the set's first entry that equals this one, and tells whether there was one.
  bool Delete(zyn_SelectionEnt* entry);
  /// Leaves contextual entries alone. True unless the name is null, also when nothing was deleted.
  bool Delete(const long name[2]);

  unsigned sslength() const { return static_cast<unsigned>(entries_.size()); }
  /// `kResultError`, and a name of zeros, for an index outside the set.
  int ssname(long index, long name[2]) const;
  /// Describes a pick as the list `(method name marker (0 point))`, which the caller releases with `zynutRelRb`. The
  /// name is the entry's `GetPathObjectName` for the current path, and so zeros while the set has none.
  int ssnameX(long index, resbuf** out) const;

 private:
  template <class Collection>
  void fillFrom(Collection* collection, zyn_SelectionEnt::Kind kind);
  const zyn_SelectionEnt* entryAt(long index) const;

  Ref<IUnknown> container_;
  zyn_SelectionEnt::Kind kind_ = zyn_SelectionEnt::kNone;
  short method_ = 0;
  double pickPoint_[3] = {};
  Ref<IKwOptPath> currentPath_;
  std::vector<std::unique_ptr<zyn_SelectionEnt>> entries_;
};
