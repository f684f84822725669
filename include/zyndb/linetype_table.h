#pragma once

#include <zyndb/symbol_table.h>

struct IKwDbLinetypeTableRecord;

/// A dash pattern of at most 16 lengths, kept in single precision: positive for a dash, negative for a gap and zero for
/// a dot. The caller frees the texts with `SysFreeString`.
class ZYN_API ZynDbLinetypeTableRecord : public ZynDbSymbolTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbLinetypeTableRecord)
  using Interface = IKwDbLinetypeTableRecord;

  /// Once added, a new linetype is opened through another wrapper than the one that made it.
  explicit ZynDbLinetypeTableRecord(IKwZynObject* implementation = nullptr);

  Plenk::ErrorStatus getName(wchar_t*& name) const override;
  Plenk::ErrorStatus setName(const wchar_t* name) override;

  Plenk::ErrorStatus comments(wchar_t*& text) const;
  Plenk::ErrorStatus setComments(const wchar_t* text);
  /// Other names of the comments.
  Plenk::ErrorStatus asciiDescription(wchar_t*& text) const { return comments(text); }
  Plenk::ErrorStatus asciiDescription(const wchar_t*& text) const;
  Plenk::ErrorStatus setAsciiDescription(const wchar_t* text) { return setComments(text); }

  int numDashes() const;
  /// The count is held to 0 to 16. New entries are 0.
  void setNumDashes(int count);
  /// An index outside the list reads 0 and writes nothing.
  double dashLengthAt(int index) const;
  void setDashLengthAt(int index, double length);

  /// The sum of the lengths with their signs, so gaps count against it.
  double patternLength() const;
  /// Changes nothing: the length follows from the dashes.
  void setPatternLength(double length);
};

using ZynDbLinetypeTableIterator = ZynDbIteratorOf<ZynDbLinetypeTableRecord>;

class ZYN_API ZynDbLinetypeTable : public ZynDbTableOf<ZynDbLinetypeTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbLinetypeTable)

  explicit ZynDbLinetypeTable(IKwZynObject* implementation = nullptr);

  using ZynDbTableOf::add;
  /// Also marks the table as changed, so that closing it ends its open state.
  Plenk::ErrorStatus add(ZynDbObjectId& id, ZynDbLinetypeTableRecord* record);
};
