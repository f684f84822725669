#pragma once

#include <zyndb/object_id.h>

/// An object of a deep clone, the key, and its counterpart in the target, the value.
class ZynDbIdPair {
 public:
  ZynDbIdPair() = default;
  ZynDbIdPair(ZynDbObjectId key, ZynDbObjectId value, bool isCloned, bool isPrimary = false, bool isOwnerXlated = false)
      : key_(key), value_(value), isCloned_(isCloned), isPrimary_(isPrimary), isOwnerXlated_(isOwnerXlated) {}

  ZynDbObjectId key() const { return key_; }
  ZynDbObjectId value() const { return value_; }
  bool isCloned() const { return isCloned_; }
  /// Whether the object was asked for, and did not only come along with another.
  bool isPrimary() const { return isPrimary_; }
  /// Whether the clone's owner has been translated to the target's.
  bool isOwnerXlated() const { return isOwnerXlated_; }

  void setKey(ZynDbObjectId key) { key_ = key; }
  void setValue(ZynDbObjectId value) { value_ = value; }
  void setIsCloned(bool isCloned) { isCloned_ = isCloned; }
  void setIsPrimary(bool isPrimary) { isPrimary_ = isPrimary; }
  void setIsOwnerXlated(bool isOwnerXlated) { isOwnerXlated_ = isOwnerXlated; }

 private:
  ZynDbObjectId key_;
  ZynDbObjectId value_;
  bool isCloned_ : 1 = false;
  bool isPrimary_ : 1 = false;
  bool isOwnerXlated_ : 1 = false;
};
