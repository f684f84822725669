#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <platform/interfaces/tables.h>

#include "host/objects/answers.h"
#include "host/objects/container.h"
#include "host/objects/named.h"

namespace zynhost {

/// The tables of a drawing, in the order of the native file.
enum class TableId : std::uint8_t {
  kBlocks,
  kLayers,
  kLinetypes,
  kSheets,
  kApplications,
  kTextStyles,
  kDimStyles,
  kBomStyles,
  kPartnoStyles,
  kRoughStyles,
  kDatumStyles,
  kGeoTolStyles,
  kWeldStyles,
  kCutsStyles,
  kLeaderStyles,
  /// Each sheet has its own.
  kCoordinateSystems,
  /// A table that an extension has made, and whose kind alone says which records it takes.
  kNone,
};

inline constexpr auto kDrawingTableCount = static_cast<std::size_t>(TableId::kCoordinateSystems);

/// A named entry of a table. Blocks hold items, so every record can; the others accept none, and do not answer
/// `IKwDbContainer`.
class Record : public ImplementsShared<Named<Container>, IKwDbRecord> {
 public:
  /// The table in which a drawing keeps such a record.
  virtual TableId homeTable() const = 0;

  bool withholds(const GUID& iid) const { return iid == IKwDbContainer::kIid && homeTable() != TableId::kBlocks; }
  HRESULT getName(BSTR* out) override { return Named::getName(out); }
  HRESULT setName(BSTR name) override { return rename(name); }

 protected:
  bool accepts(Object&) const override { return false; }
};

/// A container of the records that have it as their home.
class Table : public Container {
 public:
  static Ref<Table> makeFor(TableId id);

  void fields(Archive& archive) override;

  /// Whether this is what `makeFor` makes.
  bool serves(TableId id) const;
  /// In a drawing's table the first live record stands in for a current one that is erased, so that new work does not
  /// go to a sheet or a layer that is gone.
  Object* current() const final {
    Object* chosen = Container::current();
    return !chosen || chosen->isAlive() || id_ == TableId::kCoordinateSystems ? chosen : firstLiveOr(chosen);
  }
  /// The first record of that name, in any case of letters, that is not erased; or null.
  Record* findLive(std::wstring_view name) const;
  /// The stem, followed by the first number from 1 on that gives a name which `findLive` does not find.
  std::wstring freeName(const std::wstring& stem) const;

  /// Refused: a table has no data but its records, and what it is for.
  HRESULT copyDataFrom(IKwZynObject*) override { return E_NOTIMPL; }

 protected:
  bool accepts(Object& object) const override;
  bool spares(const Object& record, const Container& destination) const override;

 private:
  /// The first record that is not erased, or `fallback` when there is none.
  Object* firstLiveOr(Object* fallback) const;

  TableId id_ = TableId::kNone;
};

}  // namespace zynhost
