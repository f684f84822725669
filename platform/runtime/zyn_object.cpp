/*
 * Ties each wrapper to one host implementation through a single word that packs the pointer with
 * two flags. `operator new` notes fresh blocks per thread, and the base constructor claims the
 * newest note to learn whether it runs on the heap. Adoption, assignment and destruction all go
 * through `bind`, which tells the old and new implementations of the change. Cloning duplicates
 * the implementation and wraps the duplicate, and the default snapshot comes from such a clone.
 */
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include <platform/runtime/block_heap.h>
#include <platform/runtime/zyn_object.h>

namespace {

/// The blocks that `operator new` has handed out and whose constructor has not run yet. There can be several, since
/// the arguments of a new-expression are worked out between the two and may make wrappers themselves.
class FreshBlocks {
 public:
  void* remember(void* block, std::size_t size) {
    // With eight blocks pending, a ninth goes unrecorded, and the wrapper made in it counts as not
    // on the heap.
    if (block && count_ < blocks_.size()) blocks_[count_++] = {reinterpret_cast<std::uintptr_t>(block), size};
    return block;
  }

  /// Whether the address lies in the newest block, which is then forgotten.
  bool claim(const void* address) {
    if (count_ == 0) return false;
    const Block& newest = blocks_[count_ - 1];
    // The subtraction is unsigned, so an address below the block wraps to a huge value: with start
    // 4096 and size 24, 4104 gives 8 and passes, while 4088 and 4120 fail.
    if (reinterpret_cast<std::uintptr_t>(address) - newest.start >= newest.size) return false;
    --count_;
    return true;
  }

 private:
  struct Block {
    std::uintptr_t start;
    std::size_t size;
  };

  std::array<Block, 8> blocks_{};
  std::size_t count_ = 0;
};

[[gnu::tls_model("initial-exec")]] constinit thread_local FreshBlocks freshBlocks;

ZynClass rootClass("ZynObject", sizeof(ZynObject), ZynClass::kFlagsWithoutFactory, nullptr, nullptr, {}, {}, nullptr);

}  // namespace

// The address is a constant, so a class that registers during static initialisation already finds
// its root parent set.
ZynClass* ZynObject::gpDesc = &rootClass;

// A drawing holds a wrapper for each of its many objects, so they come from the blocks that the objects come from.

void* ZynObject::operator new(std::size_t size) { return freshBlocks.remember(zyn::takeBlock(size), size); }

void* ZynObject::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void ZynObject::operator delete(void* block, std::size_t size) noexcept {
  freshBlocks.claim(block);  // still there when an argument of the constructor threw
  zyn::giveBackBlock(block, size);
}

void ZynObject::operator delete(void* block, const std::nothrow_t&) noexcept {
  freshBlocks.claim(block);
  zyn::giveBackBlock(block);
}

ZynObject::ZynObject(IKwZynObject* implementation) : word_(freshBlocks.claim(this) ? kOnHeap : 0) {
  bind(implementation);
}

// Delegating gives the copy its own heap flag and no creation reference; only the implementation
// and snapshot are shared.
ZynObject::ZynObject(const ZynObject& other) : ZynObject(other.implementation()) { snapshot_ = other.snapshot_; }

ZynObject& ZynObject::operator=(const ZynObject& other) {
  if (this == &other) return *this;
  snapshot_ = other.snapshot_;
  bind(other.implementation());
  return *this;
}

ZynObject::~ZynObject() { bind(nullptr); }

void ZynObject::bind(IKwZynObject* implementation) {
  IKwZynObject* previous = this->implementation();
  if (implementation == previous) return;
  // Must precede `setImplementation`, because the release goes through the pointer in `word_`,
  // which is still the previous implementation.
  giveUpCreationReference();
  if (implementation) implementation->wrapperAdded(this);
  setImplementation(implementation);
  if (previous) previous->wrapperRemoved(this);
}

bool ZynObject::adopt(Ref<IKwZynObject> created, Attach attach) {
  if (!created) return false;
  bind(created.detach());
  // Set after `bind`, which would otherwise take the flag for the previous implementation's and
  // release that one.
  word_ |= kHoldsCreationReference;
  implementation()->setWrapperClass(isA());
  if (attach == Attach::kYes) implementation()->attachWrapper(this);
  return true;
}

void ZynObject::giveUpCreationReference() {
  if ((word_ & kHoldsCreationReference) == 0) return;
  word_ &= ~kHoldsCreationReference;
  implementation()->Release();
}

void ZynObject::takeSnapshot() {
  snapshot_ = snapshotCopy();
  // A table's snapshot is the table itself.
  if (snapshot_ && snapshot_.get() != implementation()) snapshot_->markAsSnapshotOf(implementation());
}

Ref<IKwZynObject> ZynObject::implementationOfClone() const {
  const std::unique_ptr<ZynObject> copy(clone());
  // The result takes its reference before `copy` is destroyed, so the implementation outlives its
  // temporary wrapper.
  return copy ? copy->GetZynObject() : nullptr;
}

ZynClass* ZynObject::isA() const { return gpDesc; }

bool ZynObject::isKindOf(const ZynClass* runtimeClass) const {
  const ZynClass* own = isA();
  return own && own->isDerivedFrom(runtimeClass);
}

Plenk::ErrorStatus ZynObject::getClassID(GUID* out) const {
  if (out) *out = isA() ? isA()->classId() : GUID{};
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynObject::getModuleClassID(GUID* out) const {
  if (out) *out = isA() ? isA()->moduleId() : GUID{};
  return Plenk::kOk;
}

ZynObject* ZynObject::clone() const {
  const auto copy = fetch(implementation(), &IKwZynObject::duplicate);
  if (!copy) return nullptr;
  const ZynClass::Factory factory = isA() ? isA()->factory() : nullptr;
  // Without a factory for the wrapper's class, the duplicate makes its own wrapper.
  ZynObject* wrapper = factory ? factory(copy.get()) : fetchValue(copy, &IKwZynObject::makeWrapper);
  if (wrapper) copy->attachWrapper(wrapper);
  return wrapper;
}

Plenk::ErrorStatus ZynObject::copyFrom(const ZynObject* source) {
  if (!source) return Plenk::kNullArgument;
  if (!implementation() || !source->implementation()) return Plenk::kNotAvailable;
  return succeeded(implementation()->copyDataFrom(source->implementation())) ? Plenk::kOk : Plenk::kWrongObjectClass;
}

int ZynObject::isEqualTo(const ZynObject* other) const {
  // An unbound wrapper equals only itself, even beside another unbound one.
  return other == this || (other && implementation() && other->implementation() == implementation());
}

KwRx::Ordering ZynObject::comparedTo(const ZynObject* other) const {
  return isEqualTo(other) ? KwRx::kOrderedSame : KwRx::kUnordered;
}
