#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <platform/runtime/large_memory.h>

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
    std::size_t shared = 0;
  };

  explicit FieldImages(Use use) : Archive(Mode::kStore), use_(use) {}

  Place end() const { return {stored().size(), references_.size(), shared_.size()}; }
  Place add(Object& object);
  /// Gives the image's fields to an object of the same class. An image is given once: its links and parts go with it.
  void apply(Place place, Object& target);
  void dropFrom(Place place);
  /// The bytes that the image has grown for the values of fields, which grow with an object's size, as a polyline's
  /// vertices do. Its lists of links and parts hold a few items for any object.
  std::size_t room() const;
  /// Frees that room and the lists', once the image holds nothing.
  void freeRoom();

 private:
  bool copying() const override { return use_ == Use::kCopying; }
  void reference(Role, Ref<Object>& target) override;
  void items(std::vector<Ref<Object>>&) override {}

  Use use_;
  /// Every link and part in the order of the fields, the null ones too, so that the bytes need not say which are set.
  std::vector<Ref<Object>, zyn::LargeAllocator<Ref<Object>>> references_;
  /// What fields handed over as they are; see `handOver`.
  std::vector<std::shared_ptr<const void>> shared_;
};

/// While an object's fields go straight to another, as in a clone, a field whose value never changes once it is made
/// hands the value itself over, and `fields` calls this in the same order when storing and when loading. False for
/// any other archive, through which the value then has to go.
bool handOver(Archive& archive, std::shared_ptr<const void>& value);

/// Gives `target` the fields of `source`, with its own copies of the parts.
void copyFields(Object& source, Object& target);
/// Whether the one could be a clone of the other.
bool haveSameFields(Object& first, Object& second);

}  // namespace zynhost
