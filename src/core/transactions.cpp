#include <platform/interfaces/transactions.h>
#include <zyndb/object.h>
#include <zyndb/open.h>
#include <zyndb/transactions.h>

#include "src/core/access.h"
#include "src/core/creation.h"
#include "src/core/host.h"

namespace {

constexpr GUID kManagerClassId = "BAF4B992-4E85-4543-B468-66E151E2B9F1"_guid;

Access<IKwTransactionManager> hostManagerOf(const ZynDbTransactionManager& manager) {
  return unchecked<IKwTransactionManager>(manager);
}

int activeCountOf(const ZynDbTransactionManager& manager) {
  int count = 0;
  hostManagerOf(manager).call(&IKwTransactionManager::count, kCountActiveTransactions, &count);
  return count;
}

void post(JobNumber number) {
  const HostJob job(number);
  if (!job) return;
  job->Run();
  int completion = 0;
  job->GetResult(&completion);
}

}  // namespace

ZYN_DEFINE_CLASS(ZynZynTransaction, ZynObject, "BB3E3C1C-7851-46B5-AAC4-7D5E6C4DD644"_guid)
ZYN_DEFINE_CLASS(ZynDbZynTransactionManager, ZynObject, kManagerClassId)
ZYN_DEFINE_CLASS(ZynZynTransactionManager, ZynObject, kManagerClassId)

ZynZynTransaction::ZynZynTransaction(IKwZynObject* implementation) {
  bindOrCreate(implementation, TransactionIndex::kTransaction);
}

ZynDbZynTransactionManager::ZynDbZynTransactionManager(IKwZynObject* implementation) {
  bindOrCreate(implementation, TransactionIndex::kManager);
}

ZynTransaction* ZynDbZynTransactionManager::startTransaction() {
  const auto manager = hostManagerOf(*this);
  if (!manager) return nullptr;
  auto* transaction = new ZynZynTransaction;
  manager->start(implementationAs<IKwTransaction>(transaction).get());
  return transaction;
}

Plenk::ErrorStatus ZynDbZynTransactionManager::endTransaction() {
  hostManagerOf(*this).call(&IKwTransactionManager::end);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynDbZynTransactionManager::abortTransaction() {
  return hostManagerOf(*this).call(&IKwTransactionManager::abort);
}

int ZynDbZynTransactionManager::numActiveTransactions() { return activeCountOf(*this); }

ZynTransaction* ZynDbZynTransactionManager::topTransaction() {
  return wrapperOf<ZynTransaction>(hostManagerOf(*this).object(&IKwTransactionManager::getTopTransaction));
}

ZynZynTransactionManager::ZynZynTransactionManager(IKwZynObject* implementation) {
  bindOrCreate(implementation, TransactionIndex::kManager);
}

ZynTransaction* ZynZynTransactionManager::startTransaction() {
  post(kJobStartTransaction);
  return nullptr;
}

Plenk::ErrorStatus ZynZynTransactionManager::endTransaction() {
  for (const ZynDbObjectId id : opened_) {
    if (auto* object = wrapperOf<ZynDbObject>(coreOf(id))) object->close();
  }
  releaseObjects();
  post(kJobEndTransaction);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynZynTransactionManager::abortTransaction() {
  releaseObjects();
  return hostManagerOf(*this).call(&IKwTransactionManager::abort);
}

void ZynZynTransactionManager::releaseObjects() {
  for (const ZynDbObjectId id : opened_) {
    if (IKwDbObject* core = coreOf(id)) core->clearStateBits(kObjFlagInTransaction);
  }
  opened_.clear();
}

int ZynZynTransactionManager::numActiveTransactions() { return activeCountOf(*this); }

ZynTransaction* ZynZynTransactionManager::topTransaction() {
  CZynContextData* context = hostContext();
  return context ? wrapperOf<ZynTransaction>(context->GetTopTransaction()) : nullptr;
}

Plenk::ErrorStatus ZynZynTransactionManager::getObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode,
                                                       bool openErased) {
  const Plenk::ErrorStatus status = zyndbOpenZynDbObject(object, id, mode, openErased);
  if (status != Plenk::kOk) return status;
  opened_.push_back(id);
  coreOf(id)->setStateBits(kObjFlagInTransaction);
  return Plenk::kOk;
}

Plenk::ErrorStatus ZynZynTransactionManager::getAllObjects(ZynArray<void*>& objects) {
  objects.setLogicalLength(static_cast<int>(opened_.size()));
  int count = 0;
  for (const ZynDbObjectId id : opened_) {
    if (auto* object = wrapperOf<ZynDbObject>(coreOf(id))) objects[count++] = object;
  }
  objects.setLogicalLength(count);
  return Plenk::kOk;
}

void ZynZynTransactionManager::flushGraphics() {
  if (!implementation()) return;
  const auto top = hostManagerOf(*this).object(&IKwTransactionManager::getTopTransaction);
  if (const auto graphics = query<IKwTransactionFlush>(top)) graphics->flush();
  endTransaction();
}

ZynTransactionManager* zynTransactionManagerPtr() {
  CZynContextData* context = hostContext();
  IKwTransactionOwner* owner = context ? context->GetTransactionOwner() : nullptr;
  return wrapperOf<ZynTransactionManager>(fetch(owner, &IKwTransactionOwner::getTransactionManager));
}
