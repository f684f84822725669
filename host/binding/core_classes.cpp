/*
 * Registers the classes on which the other lists rest: first the abstract runtime classes, then
 * the database objects and transactions, and last the plain values. Classes::all calls it before
 * the other lists, so the order inside it and the order of those calls both count.
 */
#include <zyndb/curve.h>
#include <zyndb/database.h>
#include <zyndb/dictionary.h>
#include <zyndb/extension_record.h>
#include <zyndb/host_services.h>
#include <zyndb/id_mapping.h>
#include <zyndb/proxy_object.h>
#include <zyndb/reactors.h>
#include <zyndb/registry.h>
#include <zyndb/symbol_table.h>
#include <zyndb/transactions.h>

#include "host/binding/classes.h"
#include "host/objects/container.h"
#include "host/objects/database.h"
#include "host/objects/dictionary.h"
#include "host/objects/extension_data.h"
#include "host/objects/lists.h"
#include "host/objects/named_data.h"
#include "host/objects/ref_point.h"
#include "host/objects/transactions.h"
#include "host/objects/values.h"
#include "host/storage/dwg_converter.h"

namespace zynhost {

void addCoreClasses(Classes& classes) {
  // The pack is expanded from left to right, so the order of the arguments is the order of
  // registration. ZynDbObject therefore has to stand before ZynDbEntity, and that before
  // ZynDbCurve.
  classes.addAbstract<ZynGiDrawable, ZynDbObject, ZynDbObjAdapter, ZynDbEntity, ZynDbEntityAdapter, ZynDbCurve>();
  classes.addAbstract<ZynDbSymbolTable, ZynDbSymbolTableRecord, ZynDbHostApplicationServices>();
  classes.addAbstract<ZynIterator, ZynDictionaryIterator, ZynDictionary, ZynDbXObject>();
  classes.addAbstract<ZynDbObjectReactor, ZynDbDatabaseReactor, ZynDbIdMapping, ZynDbIdMappingIter>();

  classes.add<Database, ZynDbDatabase>(ClassIndex::kDatabase);
  classes.add<Dictionary, ZynDbDictionary>(ClassIndex::kDictionary);
  // A class id instead of an index puts the maker into the list that is searched by GUID.
  classes.add<Xrecord, ZynDbXrecord>(kXrecordClassId);
  classes.add<Object, ZynDbProxyObject>(ClassIndex::kProxyObject);
  // Has no index, so the locator cannot make one. The string is the name used in the native file,
  // so changing it changes what files contain.
  classes.addUnwrapped<Container>("LooseObjects");
  classes.addUnwrapped<RefPoint>("RefPoint", ClassIndex::kRefPoint);
  classes.addUnwrapped<NamedValue>("NamedValue", ClassIndex::kNamedData);
  classes.addUnwrapped<XDataHolder>("XDataHolder", kXDataHolderClassId);

  classes.add<Transaction, ZynZynTransaction>(TransactionIndex::kTransaction);
  classes.add<TransactionManager, ZynZynTransactionManager>(TransactionIndex::kManager);
  // The same host class as above behind a second wrapper class. Without an index of its own, it
  // leaves kManager making the first kind.
  classes.add<TransactionManager, ZynDbZynTransactionManager>();

  // Values get no kind and no wrapper. Their index type picks the table, so a ClassIndex and a
  // GeometryIndex of equal number do not collide.
  classes.addValue<NotifyList>(ClassIndex::kObjectList);
  classes.addValue<ObjectCollection>(ClassIndex::kDbObjectCollection);
  classes.addValue<ColorValue>(ClassIndex::kColor);
  classes.addValue<PointValue>(GeometryIndex::kPoint);
  classes.addValue<VectorValue>(GeometryIndex::kVector);
  classes.addValue<DwgConverter>(GeometryIndex::kDwgConverter);
  classes.addValue<ExtentsValue>(GeometryIndex::kExtents);
  classes.addValue<MatrixValue>(GeometryIndex::kMatrix);
  classes.addValue<MathContext>(GeometryIndex::kMathContext);
}

}  // namespace zynhost
