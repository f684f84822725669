/*
 * Gives access to linetypes: their name, comments and dash pattern. Each operation on single
 * dashes works on a DashList, a local copy loaded from the host; the setters change that copy and
 * send it back whole, while the getters only look at it. The count is therefore kept within
 * kMaxDashes on loading and on resizing.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include <platform/interfaces/tables.h>
#include <zyndb/linetype_table.h>

#include "src/core/creation.h"
#include "src/tables/table_of.h"

template class ZynDbLookupTableOf<ZynDbLinetypeTableRecord>;
template class ZynDbTableOf<ZynDbLinetypeTableRecord>;

ZYN_DEFINE_CLASS(ZynDbLinetypeTable, ZynDbSymbolTable, "C3C14722-1319-4C35-86BD-7A8B6AC22A0B"_guid)
ZYN_DEFINE_CLASS(ZynDbLinetypeTableRecord, ZynDbSymbolTableRecord, "C8F1FF60-A882-4639-93CB-87921B4F5D0B"_guid)

namespace {

using LinetypeAccess = Access<IKwDbLinetypeTableRecord>;

/// The host exchanges the dashes as a whole list.
struct DashList {
  explicit DashList(const LinetypeAccess& linetype) {
    // The members are already zeroed here, so a call that fills in nothing leaves an empty list.
    linetype.call(&IKwDbLinetypeTableRecord::readDashes, lengths.data(), &count);
    // The count comes from outside and bounds later indexing, so it is clamped: -1 becomes 0, and
    // a count above kMaxDashes becomes kMaxDashes.
    count = std::clamp(count, 0, kMaxDashes);
  }

  bool has(int index) const { return index >= 0 && index < count; }
  void writeTo(const LinetypeAccess& linetype) const {
    linetype.call(&IKwDbLinetypeTableRecord::writeDashes, lengths.data(), count);
  }

  std::array<float, kMaxDashes> lengths{};
  int count = 0;
};

}  // namespace

ZynDbLinetypeTable::ZynDbLinetypeTable(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kLinetypeTable, Attach::kNo);
}

Plenk::ErrorStatus ZynDbLinetypeTable::add(ZynDbObjectId& id, ZynDbLinetypeTableRecord* record) {
  // A refused write is reported before the base class sees the record or the id.
  if (const Plenk::ErrorStatus refused = checkWrite(*this); refused != Plenk::kOk) return refused;
  return ZynDbTableOf::add(id, record);
}

ZynDbLinetypeTableRecord::ZynDbLinetypeTableRecord(IKwZynObject* implementation) {
  bindOrCreate(implementation, ClassIndex::kLinetypeRecord, Attach::kNo);
}

Plenk::ErrorStatus ZynDbLinetypeTableRecord::getName(wchar_t*& name) const { return readName(*this, name); }

Plenk::ErrorStatus ZynDbLinetypeTableRecord::setName(const wchar_t* name) { return writeName(*this, name); }

Plenk::ErrorStatus ZynDbLinetypeTableRecord::comments(wchar_t*& text) const {
  return reading<Interface>(*this).getText(&Interface::getComments, text);
}

Plenk::ErrorStatus ZynDbLinetypeTableRecord::setComments(const wchar_t* text) {
  return writing<Interface>(*this).setText(&Interface::setComments, orEmpty(text));
}

Plenk::ErrorStatus ZynDbLinetypeTableRecord::asciiDescription(const wchar_t*& text) const {
  wchar_t* copy = nullptr;
  const Plenk::ErrorStatus status = comments(copy);
  // On failure the caller's pointer is left untouched.
  if (status == Plenk::kOk) text = copy;
  return status;
}

int ZynDbLinetypeTableRecord::numDashes() const { return reading<Interface>(*this).value(&Interface::getDashCount); }

void ZynDbLinetypeTableRecord::setNumDashes(int count) {
  const auto linetype = writing<Interface>(*this);
  DashList dashes(linetype);
  // Shrinking cuts off the last dashes. When growing from 2 to 4, the two added dashes have length
  // 0 unless the host filled those places.
  dashes.count = std::clamp(count, 0, kMaxDashes);
  dashes.writeTo(linetype);
}

double ZynDbLinetypeTableRecord::dashLengthAt(int index) const {
  const DashList dashes(reading<Interface>(*this));
  // An index out of range gives 0, the same as a dash of length 0.
  return dashes.has(index) ? dashes.lengths[index] : 0;
}

void ZynDbLinetypeTableRecord::setDashLengthAt(int index, double length) {
  const auto linetype = writing<Interface>(*this);
  DashList dashes(linetype);
  // The list does not grow here; call setNumDashes first, or the length is silently ignored.
  if (!dashes.has(index)) return;
  dashes.lengths[index] = static_cast<float>(length);
  dashes.writeTo(linetype);
}

double ZynDbLinetypeTableRecord::patternLength() const {
  const DashList dashes(reading<Interface>(*this));
  // The start value must be 0.0, not 0: an int sum would be truncated at each step, making 0.5 +
  // 0.25 come out as 0.
  return std::accumulate(dashes.lengths.begin(), dashes.lengths.begin() + dashes.count, 0.0);
}

// The argument is ignored, since the length follows from the dashes; only the write check takes
// place.
void ZynDbLinetypeTableRecord::setPatternLength(double) { checkWrite(*this); }
