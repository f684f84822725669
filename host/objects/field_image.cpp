#include "host/objects/field_image.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include <platform/runtime/thread_spare.h>

#include "host/objects/tree.h"

namespace zynhost {
namespace {

class ImageReader final : public Archive {
 public:
  /// A copying reader given a `holder` makes the copy of each part that object's, and lets go of each part that it
  /// replaces, as `Tree::editParts` would.
  ImageReader(std::span<const std::byte> bytes, Ref<Object>* references, bool copying, Object* holder = nullptr)
      : Archive(bytes), next_(references), copying_(copying), holder_(holder) {
    trustCounts();
  }

  bool copying() const override { return copying_; }
  void reference(Role role, Ref<Object>& target) override {
    const bool isPart = role == Role::kPart;
    if (isPart && holder_) forgetHolder(target.get());
    target = std::move(*next_++);
    if (!target || !copying_ || !isPart) return;
    const bool alive = target->isAlive();
    target = target->cloned();
    Tree::restoreAlive(*target, alive);
    if (holder_) Tree::setHolder(*target, holder_, Arrival::kNew);
  }
  void items(std::vector<Ref<Object>>&) override {}

 private:
  Ref<Object>* next_;
  bool copying_;
  Object* holder_;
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

/// The copy in progress on this thread, whose archive takes or gives the values that fields hand over.
struct Handover {
  const Archive* archive;
  std::vector<std::shared_ptr<const void>>* storeInto;  // null while loading
  const std::vector<std::shared_ptr<const void>>* readFrom;
  std::size_t next;
  Handover* outer;
};

[[gnu::tls_model("initial-exec")]] constinit thread_local Handover* handover = nullptr;

/// Makes a copy's archive the one that takes part in `handOver` for as long as it lives. A copy of parts within a
/// copy has one of its own.
class HandoverScope {
 public:
  HandoverScope(const Archive& archive, std::vector<std::shared_ptr<const void>>* storeInto,
                const std::vector<std::shared_ptr<const void>>& readFrom, std::size_t next)
      : handover_{&archive, storeInto, &readFrom, next, handover} {
    handover = &handover_;
  }
  HandoverScope(const HandoverScope&) = delete;
  HandoverScope& operator=(const HandoverScope&) = delete;
  ~HandoverScope() { handover = handover_.outer; }

 private:
  Handover handover_;
};

/// An image to copy through: the thread's spare, with the room that it has grown, or else one of its own, which
/// becomes the spare when the thread has none yet. A copy of parts within a copy thus takes another.
///
/// The spare keeps at most 64 KB of room for the values of fields. That holds the image of nearly every object that is
/// copied, a polyline of a thousand vertices among them, so those copies take nothing from the heap; while the copy of
/// a larger one costs so much more than growing the room again that keeping it would save nothing, and would hold its
/// memory until the thread ends.
class ScratchImage {
 public:
  ScratchImage() : image_(Spare::take()) {
    if (image_) return;
    own_ = std::make_unique<FieldImages>(FieldImages::Use::kCopying);
    image_ = own_.get();
  }
  ScratchImage(const ScratchImage&) = delete;
  ScratchImage& operator=(const ScratchImage&) = delete;
  ~ScratchImage() {
    image_->dropFrom({});
    if (own_ || image_->room() > kLargestKeptRoom) {
      settle();
    } else {
      Spare::giveBack(image_);
    }
  }

  FieldImages* operator->() const { return image_; }

 private:
  /// The rarer ends, kept out of the path that each copy takes: an image that has grown too large to keep, or one of
  /// its own to keep as the thread's spare.
  [[gnu::noinline]] void settle() {
    if (image_->room() > kLargestKeptRoom) image_->freeRoom();
    if (own_) {
      Spare::keep(own_);
    } else {
      Spare::giveBack(image_);
    }
  }

  using Spare = zyn::ThreadSpare<std::unique_ptr<FieldImages>>;
  static constexpr std::size_t kLargestKeptRoom = std::size_t{64} * 1024;

  FieldImages* image_;
  std::unique_ptr<FieldImages> own_;
};

}  // namespace

FieldImages::Place FieldImages::add(Object& object) {
  const Place place = end();
  Archive& archive = *this;
  if (!copying()) {
    object.fields(archive);
    return place;
  }
  const HandoverScope scope(archive, &shared_, shared_, 0);
  object.fields(archive);
  return place;
}

void FieldImages::reference(Role, Ref<Object>& target) { references_.push_back(target); }

void FieldImages::apply(Place place, Object& target) {
  const std::span<const std::byte> bytes = stored().subspan(place.byte);
  Ref<Object>* references = references_.data() + place.reference;
  if (!copying()) {
    ImageReader reader(bytes, references, false);
    Tree::editParts(target, Arrival::kRestored, [&] { target.fields(reader); });
    return;
  }
  // Outside a drawing, taking in the copies of the parts means no more than naming their holder, which the reader does.
  const bool isInDrawing = target.drawing() != nullptr;
  ImageReader reader(bytes, references, true, isInDrawing ? nullptr : &target);
  const HandoverScope scope(reader, nullptr, shared_, place.shared);
  if (isInDrawing) {
    Tree::editParts(target, Arrival::kNew, [&] { target.fields(reader); });
    return;
  }
  target.fields(reader);
  Tree::settleOwnParts(target);
}

void FieldImages::dropFrom(Place place) {
  truncate(place.byte);
  references_.resize(place.reference);
  shared_.resize(place.shared);
}

std::size_t FieldImages::room() const { return stored().size() + remaining(); }

void FieldImages::freeRoom() {
  Archive::freeRoom();
  references_ = {};
  shared_ = {};
}

bool handOver(Archive& archive, std::shared_ptr<const void>& value) {
  Handover* current = handover;
  if (!current || current->archive != &archive) return false;
  if (current->storeInto) {
    current->storeInto->push_back(value);
  } else {
    value = (*current->readFrom)[current->next++];
  }
  return true;
}

void copyFields(Object& source, Object& target) {
  const ScratchImage image;
  image->apply(image->add(source), target);
}

bool haveSameFields(Object& first, Object& second) {
  return std::ranges::equal(Imprint(first).stored(), Imprint(second).stored());
}

}  // namespace zynhost
