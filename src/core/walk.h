#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include <platform/component/ref.h>
#include <platform/interfaces/collections.h>
#include <platform/interfaces/db_object.h>

// Range-for over the host's lists and containers. A walk yields `Ref<I>` and passes over the items that do not answer
// `I`. The source is a pointer, a `Ref` or an `Access`; a null one has no items.

template <class I, class FetchNext>
class Walk {
 public:
  Walk(KwPosition first, FetchNext fetchNext) : position_(first), fetchNext_(std::move(fetchNext)) {}

  struct Iterator {
    Walk* walk;

    const Ref<I>& operator*() const { return walk->current_; }
    void operator++() { walk->advance(); }
    bool operator==(std::default_sentinel_t) const { return !walk->current_; }
  };

  Iterator begin() {
    advance();
    return {this};
  }
  std::default_sentinel_t end() { return {}; }

 private:
  void advance() {
    current_ = nullptr;
    while (position_ != 0 && !current_) current_ = query<I>(fetchNext_(&position_));
  }

  KwPosition position_;
  FetchNext fetchNext_;
  Ref<I> current_;
};

/// The items of an `IKwListOf`.
template <class I, class Source>
auto listItems(const Source& source) {
  using List = std::remove_reference_t<decltype(*source)>;
  Ref<List> list = source ? &*source : nullptr;
  const KwPosition first = fetchValue(list, &List::getFirst);
  auto fetchNext = [list = std::move(list)](KwPosition* position) {
    Ref<typename List::Item> item;
    list->getNext(position, item.put());
    return item;
  };
  return Walk<I, decltype(fetchNext)>(first, std::move(fetchNext));
}

inline KwPosition firstPosition(IKwDbContainer& container, bool forward, bool liveOnly) {
  KwPosition position = 0;
  if (forward) {
    liveOnly ? container.headPositionFiltered(kObjFlagAlive, &position) : container.headPosition(&position);
  } else {
    liveOnly ? container.tailPositionFiltered(kObjFlagAlive, &position) : container.tailPosition(&position);
  }
  return position;
}

inline Ref<IKwDbObject> fetchItem(IKwDbContainer& container, KwPosition* position, bool forward, bool liveOnly) {
  Ref<IKwDbObject> item;
  if (forward) {
    liveOnly ? container.nextItemFiltered(kObjFlagAlive, position, item.put())
             : container.nextItem(position, item.put());
  } else {
    liveOnly ? container.previousItemFiltered(kObjFlagAlive, position, item.put())
             : container.previousItem(position, item.put());
  }
  return item;
}

/// The items of an object that answers `IKwDbContainer`.
template <class I, class Source>
auto containerItems(const Source& source, bool liveOnly) {
  const auto container = query<IKwDbContainer>(source ? &*source : nullptr);
  auto fetchNext = [container, liveOnly](KwPosition* position) {
    return fetchItem(*container, position, /*forward=*/true, liveOnly);
  };
  return Walk<I, decltype(fetchNext)>(container ? firstPosition(*container, /*forward=*/true, liveOnly) : 0, fetchNext);
}

template <class I, class Source>
auto liveItems(const Source& source) {
  return containerItems<I>(source, true);
}

/// Erased items too.
template <class I, class Source>
auto allItems(const Source& source) {
  return containerItems<I>(source, false);
}
