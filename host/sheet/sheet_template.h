/*
 * Gives callers the layout of a sheet's frame, title block and parts list, piece by piece through
 * result codes and out parameters. The getters defined here draw on stores that are kept apart:
 * block names and tags, cell geometry, and the sheet's own measurements. The setters for size and
 * base point write only to the last, so they leave the layout untouched. Lists are served as a
 * count and a getter that takes an index.
 */
#pragma once

#include <string>
#include <vector>

#include <platform/component/implements.h>
#include <platform/interfaces/sheet_template.h>
#include <platform/interfaces/values.h>

#include "host/objects/answers.h"
#include "host/sheet/template_file.h"

namespace zynhost {

/// The sheet-template component. Of a file it keeps the layout of the kind that it was asked for.
class SheetTemplate final : public Component<IKwSheetTemplate> {
 public:
  HRESULT load(const wchar_t* path, long kind) override;

  HRESULT getFrameBlockName(BSTR* out) override { return answer(blocks_.frame.name, out); }
  HRESULT getFrameTagCount(long* out) override { return answer(std::ssize(blocks_.frame.tags), out); }
  HRESULT getFrameTag(BSTR* out, long index) override;
  HRESULT getTitleBlockName(BSTR* out) override { return answer(blocks_.title.name, out); }
  HRESULT getTitleTagCount(long* out) override { return answer(std::ssize(blocks_.title.tags), out); }
  HRESULT getTitleTag(BSTR* out, long index) override;
  HRESULT getBomRowBlockName(BSTR* out) override { return answer(blocks_.partsListRow.name, out); }
  HRESULT getBomColumnTagCount(long* out) override { return answer(std::ssize(blocks_.partsListRow.tags), out); }
  HRESULT getBomColumnTag(BSTR* out, long index) override;

  HRESULT getScale(double* scale, long* found) override;
  HRESULT getTitleOffset(long* toTheLeft, long* upwards, long* unstated) override;
  HRESULT getTitleBlockSize(long* width, long* height) override;
  HRESULT getTitleCellCount(long* out) override { return answer(std::ssize(cells_.titleCells), out); }
  HRESULT getTitleCell(long index, BSTR* name, double* x, double* y, double* width, double* height) override;
  HRESULT getBomColumnCount(long* out) override { return answer(std::ssize(cells_.columns), out); }
  HRESULT getBomColumn(long index, BSTR* name, double* width) override;
  HRESULT getBomRowHeights(double* header, double* row) override;
  HRESULT getBomTableWidth(double* out) override;
  // The bool becomes exactly 1 or 0; it is false unless a template said otherwise.
  HRESULT getBomFlag(long* out) override { return answer(cells_.repeatsHeader ? 1 : 0, out); }

  HRESULT getSheetSize(double* width, double* height) override;
  // The two numbers are stored as one pair, so width and height always change together.
  HRESULT setSheetSize(double width, double height) override { return answer({width, height}, &sheet_.size); }
  HRESULT getBasePoint(double* x, double* y) override;
  HRESULT setBasePoint(double x, double y) override { return answer({x, y}, &sheet_.basePoint); }
  HRESULT getTextCount(long* out) override { return answer(std::ssize(sheet_.texts), out); }
  HRESULT getText(long index, BSTR* text, IKwGeExtents* box) override;
  HRESULT addText(BSTR text, IKwGeExtents* box) override;
  HRESULT setTextTransform(long on, IKwGeMatrix3d* matrix) override;

 private:
  struct PlacedText {
    std::wstring contents;
    geo::Box box;
  };
  struct MeasuredSheet {
    geo::Vec2 size;
    geo::Vec2 basePoint;
    std::vector<PlacedText> texts;
    Ref<IKwGeMatrix3d> textTransform;
  };

  // These two have the types of the two halves of a TemplateFile. While they hold their initial
  // values, the block names are empty and the counts of tags, cells and columns are 0.
  BlockLayout blocks_;
  // Scale and title offset are optional in here, so one that the template left out can be told
  // from one given as a number.
  CellLayout cells_;
  MeasuredSheet sheet_;
};

}  // namespace zynhost
