#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <platform/interfaces/entity.h>
#include <platform/interfaces/locator.h>
#include <zyndb/adapters.h>

#include "host/objects/object.h"

namespace zynhost {

/// Which host class stands behind which wrapper class and locator index. An `index` is a value of one of the locator's
/// index types or a class id; of several entries under one index, the first is what the locator makes.
class Classes {
 public:
  /// Filled, and every runtime class registered, at the first call.
  static const Classes& all();

  /// Runtime classes that have no host class of their own. A parent comes before its children, here and in `add`.
  template <class... Wrappers>
  void addAbstract() {
    (Wrappers::rxInit(), ...);
  }

  template <class Host, class Wrapper, class... Index>
  void add(Index... indexes) {
    Wrapper::rxInit();
    addObject<Host, Wrapper>(Wrapper::desc()->name(), indexes...);
  }

  /// A further host class behind a wrapper class that has one already. `name` is what the native file calls it.
  template <class Host, class Wrapper>
  void addFurther(std::string name) {
    addObject<Host, Wrapper>(std::move(name));
  }

  /// A host object without a wrapper class, which gets an adapter. `name` is what the native file calls it.
  template <class Host, class... Index>
  void addUnwrapped(std::string name, Index... indexes) {
    using Adapter = std::conditional_t<std::is_base_of_v<IKwDbEntity, Host>, ZynDbEntityAdapter, ZynDbObjAdapter>;
    addObject<Host, Adapter>(std::move(name), indexes...);
  }

  /// A component that is no `Object`.
  template <class Host, class Index>
  void addValue(Index index) {
    addMaker(index, {[](KindIndex) { return query<IUnknown>(makeComponent<Host>()); }});
  }

  /// Null when nothing stands under the index.
  template <class Index>
  Ref<IUnknown> create(Index index) const {
    const std::vector<Maker>& makers = tables_[tableOf(index)];
    const auto place = static_cast<std::size_t>(index);
    return place < makers.size() && makers[place] ? makers[place]() : nullptr;
  }
  Ref<IUnknown> create(const GUID& classId) const;

 private:
  /// What makes the component under an index: an object of the kind, or a value of its own.
  struct Maker {
    Ref<IUnknown> (*make)(KindIndex kind) = nullptr;
    KindIndex kind = 0;

    explicit operator bool() const { return make != nullptr; }
    Ref<IUnknown> operator()() const { return make(kind); }
  };

  static constexpr std::size_t tableOf(ClassIndex) { return 0; }
  static constexpr std::size_t tableOf(GeometryIndex) { return 1; }
  static constexpr std::size_t tableOf(MechanicalIndex) { return 2; }
  static constexpr std::size_t tableOf(ViewIndex) { return 3; }
  static constexpr std::size_t tableOf(TransactionIndex) { return 4; }

  template <class Host, class Wrapper, class... Index>
  void addObject(std::string name, Index... indexes) {
    [[maybe_unused]] const KindIndex kind =
        addKind({std::move(name), &typeid(Host), []() -> Object* { return new Host; }, Wrapper::desc(),
                 [](IKwZynObject* implementation) -> ZynObject* { return new Wrapper(implementation); }});
    (addMaker(indexes, objectMaker(kind)), ...);
  }

  template <class Index>
  void addMaker(Index index, Maker maker) {
    addMaker(tables_[tableOf(index)], static_cast<std::size_t>(index), maker);
  }
  void addMaker(const GUID& classId, Maker maker) { byClassId_.emplace_back(classId, maker); }
  static void addMaker(std::vector<Maker>& makers, std::size_t place, Maker maker);
  static Maker objectMaker(KindIndex kind);

  std::vector<Maker> tables_[5];
  std::vector<std::pair<GUID, Maker>> byClassId_;
};

// One list for each family of classes.
void addCoreClasses(Classes& classes);
void addTableClasses(Classes& classes);
void addCurveClasses(Classes& classes);
/// Points, hatches, solids, the elevation mark, and the entities to which this host gives no shape.
void addShapeClasses(Classes& classes);
/// Texts, attributes and block references.
void addEntityClasses(Classes& classes);
void addSymbolClasses(Classes& classes);
void addDimensionClasses(Classes& classes);
void addSheetClasses(Classes& classes);

}  // namespace zynhost
