#include "host/objects/field_image.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "host/objects/tree.h"

namespace zynhost {
namespace {

class ImageReader final : public Archive {
 public:
  ImageReader(std::span<const std::byte> bytes, const Ref<Object>* references, bool copying)
      : Archive(bytes), next_(references), copying_(copying) {}

  bool copying() const override { return copying_; }
  void reference(Role role, Ref<Object>& target) override {
    bool present = false;
    (*this)(present);
    target = present ? *next_++ : nullptr;
    if (!present || !copying_ || role != Role::kPart) return;
    const bool alive = target->isAlive();
    target = target->cloned();
    Tree::restoreAlive(*target, alive);
  }
  void items(std::vector<Ref<Object>>&) override {}

 private:
  const Ref<Object>* next_;
  bool copying_;
};

/// An object's fields as bytes, with those of its parts, and with its links as addresses.
class Imprint final : public Archive {
 public:
  explicit Imprint(Object& object) : Archive(Mode::kStore) { add(object); }

  using Archive::stored;
  bool copying() const override { return true; }
  void reference(Role role, Ref<Object>& target) override {
    if (role == Role::kPart && target) return add(*target);
    auto address = reinterpret_cast<std::uintptr_t>(target.get());
    (*this)(address);
  }
  void items(std::vector<Ref<Object>>&) override {}

 private:
  void add(Object& object) {
    KindIndex kind = object.kind();
    bool alive = object.isAlive();
    (*this)(kind, alive);
    object.fields(*this);
  }
};

}  // namespace

FieldImages::Place FieldImages::add(Object& object) {
  const Place place = end();
  object.fields(*this);
  return place;
}

void FieldImages::reference(Role, Ref<Object>& target) {
  bool present = static_cast<bool>(target);
  (*this)(present);
  if (present) references_.push_back(target);
}

void FieldImages::apply(Place place, Object& target) const {
  ImageReader reader(stored().subspan(place.byte), references_.data() + place.reference, copying());
  Tree::editParts(target, copying() ? Arrival::kNew : Arrival::kRestored, [&] { target.fields(reader); });
}

void FieldImages::dropFrom(Place place) {
  truncate(place.byte);
  references_.resize(place.reference);
}

void copyFields(Object& source, Object& target) {
  FieldImages image(FieldImages::Use::kCopying);
  image.apply(image.add(source), target);
}

bool haveSameFields(Object& first, Object& second) {
  return std::ranges::equal(Imprint(first).stored(), Imprint(second).stored());
}

}  // namespace zynhost
