// The few steps that all of the drawing code repeats: check a status, open an object, add a record or an entity.

#pragma once

#include <initializer_list>

#include <zyndb/zyndb.h>

/// Throws a `std::runtime_error` that names the caller's line, unless the status is `kOk`.
void check(Plenk::ErrorStatus status, const char* file = __builtin_FILE(), int line = __builtin_LINE());

/// The object stays the drawing's: close it, and do not delete it.
template <class T>
T& open(ZynDbObjectId id, ZynDb::OpenMode mode) {
  ZynDbObject* object = nullptr;
  check(zyndbOpenZynDbObject(object, id, mode, T::desc()));
  return *T::cast(object);
}

/// Names a new record, such as a layer or a block, and gives it to the drawing's table of that kind.
template <class Table, class Record>
ZynDbObjectId addRecord(ZynDbDatabase& drawing, const wchar_t* name, Record* record) {
  Table* table = nullptr;
  ZynDbObjectId id;
  check(record->setName(name));
  check(drawing.getSymbolTable(table, ZynDb::kOpenForWrite));
  check(table->add(id, record));
  check(record->close());
  check(table->close());
  return id;
}

ZynDbPaperTableRecord& openCurrentSheet(ZynDbDatabase& drawing, ZynDb::OpenMode mode);

inline constexpr const wchar_t* kOutlineLayer = L"Outline";
inline constexpr const wchar_t* kCentreLayer = L"Centre lines";
inline constexpr const wchar_t* kHatchLayer = L"Hatching";
inline constexpr const wchar_t* kAnnotationLayer = L"Annotations";

/// A vertex of an outline. The bulge is that of the segment which leaves it: the tangent of a quarter of its sweep.
struct Vertex {
  double x;
  double y;
  double bulge = 0;
};

/// A place on a sheet of the working drawing, with an origin of its own. The sheet has to be open for writing.
class View {
 public:
  View(ZynDbPaperTableRecord& sheet, double x, double y) : sheet_(sheet), origin_(x, y, 0) {}

  /// The view's point in the coordinates of the sheet.
  ZynGePoint3d at(double x, double y) const { return origin_ + ZynGeVector3d(x, y, 0); }
  ZynGePoint3d polar(double radius, double degrees) const;

  /// Gives a new entity to the drawing, which frees it when it ends.
  ZynDbObjectId add(ZynDbEntity* entity, const wchar_t* layer = kAnnotationLayer) const;

  /// A thick line. With a `side` of -1 it is mirrored in the view's x axis.
  ZynDbObjectId outline(std::initializer_list<Vertex> vertices, double side = 1) const;
  /// Hatches the area that the curves enclose. Parts that touch differ in angle or spacing.
  void hatch(const ZynArray<ZynDbObjectId>& boundary, double degrees = 45, double spacing = 3) const;

 private:
  ZynDbPaperTableRecord& sheet_;
  ZynGePoint3d origin_;
};
