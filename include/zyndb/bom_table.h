#pragma once

#include <zyndb/entity.h>

/// The parts list as it is drawn: a header, and above it the visual rows of a `ZynDbDataTable` in that table's style.
/// It always shows what the table holds now, and nothing while the table is empty. See `GetZynDbBomTable`.
///
/// Break lines cut the list into column blocks, each with a header of its own. A transformation moves the two points,
/// and leaves the list upright and at its size. A list that is inserted or copied into another drawing brings a copy of
/// its table.
class ZYN_API ZynDbBomTable : public ZynDbEntity {
 public:
  ZYN_DECLARE_CLASS(ZynDbBomTable)

  explicit ZynDbBomTable(IKwZynObject* implementation = nullptr);

  ZynDbObjectId GetReltnBomStyle() const;
  ZynDbObjectId GetReltnDataTable() const;
  /// An id that is no data table's leaves the list without one.
  Plenk::ErrorStatus SetReltnDataTable(ZynDbObjectId table);
  /// The number of rows that are drawn.
  long GetBomItemCount() const;

  /// Drawing units per millimetre of paper. Anything but a positive, finite number is ignored.
  double getScale() const;
  Plenk::ErrorStatus setScale(double scale);
  /// Of 16 bits. The bundled host only keeps it.
  int getRelLocType() const;
  Plenk::ErrorStatus setRelLocType(int type);

  /// The lower right corner of the first column block.
  ZynGePoint3d getLocPoint() const;
  Plenk::ErrorStatus setLocPoint(const ZynGePoint3d& point);
  /// The lower right corner of the second.
  ZynGePoint3d getBreakPoint() const;
  Plenk::ErrorStatus setBreakPoint(const ZynGePoint3d& point);
  /// Of 16 bits. The blocks after the second follow to the left when it is 0, and else to the right.
  int getBreakDir() const;
  Plenk::ErrorStatus setBreakDir(int direction);

  /// Adds a break line above so many rows, counted from the start of the list. The bundled host ignores the flag.
  Plenk::ErrorStatus SetBreakLines(long rows, short flag);
  /// Removes them all, with read access only.
  Plenk::ErrorStatus EmptyBreakLines() const;
  long GetBreakLineSize() const;
};
