#pragma once

#include <cstddef>
#include <vector>

#include <platform/interfaces/collections.h>

#include "host/objects/answers.h"
#include "host/objects/object.h"

namespace zynhost {

/// An object that owns a list of others. An item that moves away leaves its place empty, so that walks in progress
/// keep their positions. A position is an index plus one.
class Container : public Implements<Object, IKwDbContainer> {
 public:
  ~Container() override;

  void fields(Archive& archive) override;
  bool isSound() const override;
  Container* asContainer() override { return this; }

  /// Appends the object, taking it from the container that it is in. `E_INVALIDARG` for one that this container does
  /// not accept, that it lies within, that is a part of another object, or that its container cannot spare.
  /// `E_UNEXPECTED` once the container's drawing has ended or been read over: what it would take would reach no
  /// drawing.
  HRESULT add(Object& object);
  /// Undoes an `add`: the object goes back to its place in `previous`, or out of the drawing when that is null.
  static void takeBack(Object& object, Container* previous, std::size_t place);

  /// The items that are `T`s and not erased, in order.
  template <class T>
  std::vector<T*> liveItems() const {
    std::vector<T*> found;
    for (const Ref<Object>& item : items_) {
      if (T* match = item && item->isAlive() ? as<T>(item.get()) : nullptr) found.push_back(match);
    }
    return found;
  }
  virtual Object* current() const { return current_.get(); }
  HRESULT clearCurrent() { return change(current_, {}); }

  HRESULT append(IKwDbObject* object, int) override;
  HRESULT appendResident(IKwDbObject* object) override { return append(object, 0); }
  HRESULT headPosition(KwPosition* out) override { return headPositionFiltered(0, out); }
  HRESULT tailPosition(KwPosition* out) override { return tailPositionFiltered(0, out); }
  HRESULT nextItem(KwPosition* position, IKwDbObject** out) override { return fetchAt(0, position, kForward, out); }
  HRESULT previousItem(KwPosition* position, IKwDbObject** out) override { return fetchAt(0, position, kBack, out); }
  HRESULT headPositionFiltered(std::uint32_t mask, KwPosition* out) override;
  HRESULT tailPositionFiltered(std::uint32_t mask, KwPosition* out) override;
  HRESULT nextItemFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) override;
  HRESULT previousItemFiltered(std::uint32_t mask, KwPosition* position, IKwDbObject** out) override;
  HRESULT countFiltered(std::uint32_t mask, int* out) override;
  HRESULT find(IKwDbObject* object, KwPosition start, KwPosition* out) override;
  HRESULT currentItem(IKwDbObject** out) override { return handOut(current(), out); }
  /// `E_INVALIDARG` for an object that this container would not accept.
  HRESULT setCurrentItem(IKwDbObject* item) override;

 protected:
  virtual bool accepts(Object& object) const;
  /// Whether an item may move to another container.
  virtual bool spares(const Object& /*item*/, const Container& /*destination*/) const { return true; }

 private:
  static constexpr int kForward = 1;
  static constexpr int kBack = -1;

  /// The first position from `from` on, in the direction, whose item has the state bits; 0 when there is none.
  KwPosition seek(std::uint32_t mask, std::size_t from, int direction) const;
  HRESULT fetchAt(std::uint32_t mask, KwPosition* position, int direction, IKwDbObject** out) const;
  /// The item has to be there.
  std::size_t indexOf(const Object& item) const;
  /// Answers the index that the item had.
  std::size_t vacate(const Object& item);

  std::vector<Ref<Object>> items_;
  Link<Object> current_;
  std::size_t lastVacated_ = 0;
};

}  // namespace zynhost
