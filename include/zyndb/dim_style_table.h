#pragma once

#include <zyndb/dim_variables.h>
#include <zyndb/symbol_table.h>

struct IKwDbDimStyleTableRecord;

/// How dimensions look: the 40 variables of dim_variables.h, all but `dimalt` with a setter. No value is checked,
/// except that `setDimtxsty` answers `kNotAvailable` for an id that names no text style.
///
/// The bundled host shows no alternate units, and takes `dimaltd` as the decimals of a length.
///
/// On an unbound wrapper the variables of the form `Factor` are 1, those of the form `Switch` true, and the rest zero.
class ZYN_API ZynDbDimStyleTableRecord : public ZynDbSymbolTableRecord {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimStyleTableRecord)
  using Interface = IKwDbDimStyleTableRecord;

  /// A new style has the working drawing's current text style. Once added it is opened through another wrapper than the
  /// one that made it.
  explicit ZynDbDimStyleTableRecord(IKwZynObject* implementation = nullptr);

  Plenk::ErrorStatus getName(wchar_t*& name) const override;
  Plenk::ErrorStatus setName(const wchar_t* name) override;

  ZYN_DIM_VARIABLES(ZYN_DECLARE_DIM_GETTER)
  ZYN_SETTABLE_DIM_VARIABLES(ZYN_DECLARE_DIM_SETTER)
};

using ZynDbDimStyleTableIterator = ZynDbIteratorOf<ZynDbDimStyleTableRecord>;

class ZYN_API ZynDbDimStyleTable : public ZynDbTableOf<ZynDbDimStyleTableRecord> {
 public:
  ZYN_DECLARE_CLASS(ZynDbDimStyleTable)

  explicit ZynDbDimStyleTable(IKwZynObject* implementation = nullptr);
};
