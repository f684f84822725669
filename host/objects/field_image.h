#pragma once

#include <cstddef>
#include <vector>

#include "host/objects/object.h"

namespace zynhost {

/// The fields of objects, kept in memory. Links and parts are kept as the objects that they are; items are left out.
class FieldImages final : private Archive {
 public:
  enum class Use { kRestoring, kCopying };

  /// Where one object's image begins.
  struct Place {
    std::size_t byte = 0;
    std::size_t reference = 0;
  };

  explicit FieldImages(Use use) : Archive(Mode::kStore), use_(use) {}

  Place end() const { return {stored().size(), references_.size()}; }
  Place add(Object& object);
  /// Gives the image's fields to an object of the same class.
  void apply(Place place, Object& target) const;
  void dropFrom(Place place);

 private:
  bool copying() const override { return use_ == Use::kCopying; }
  void reference(Role, Ref<Object>& target) override;
  void items(std::vector<Ref<Object>>&) override {}

  Use use_;
  std::vector<Ref<Object>> references_;
};

/// Gives `target` the fields of `source`, with its own copies of the parts.
void copyFields(Object& source, Object& target);
/// Whether the one could be a clone of the other.
bool haveSameFields(Object& first, Object& second);

}  // namespace zynhost
