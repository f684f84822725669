#pragma once

#include <unordered_set>
#include <vector>

#include <platform/interfaces/transactions.h>

#include "host/objects/journal.h"
#include "host/objects/object.h"

namespace zynhost {

class TransactionStack;

/// Has wrappers as any object does, but is no database object: no drawing takes it, and no file may hold it.
class TransactionObject : public Object {
 public:
  bool isSound() const override { return false; }
  bool withholds(const GUID& iid) const { return iid == IKwDbObject::kIid; }
};

/// It holds no graphics back, and so does not answer `IKwTransactionFlush`.
class Transaction final : public Implements<TransactionObject, IKwTransaction> {
 public:
  ~Transaction() override;

 private:
  friend class TransactionStack;

  TransactionStack* stack_ = nullptr;
};

/// Works on the stack of the calling thread.
class TransactionManager final : public Implements<TransactionObject, IKwTransactionManager> {
 public:
  HRESULT start(IKwTransaction* transaction) override;
  HRESULT end() override;
  HRESULT abort() override;
  HRESULT count(int what, int* out) override;
  HRESULT getTopTransaction(IKwZynObject** out) override;
};

/// The open transactions of a thread, one for each level of its journal. Each operation that answers a bool answers
/// false when it finds no transaction to work on.
class TransactionStack {
 public:
  explicit TransactionStack(Journal& journal) : journal_(journal) {}

  int activeCount() const;
  Transaction* top() const { return levels_.empty() ? nullptr : levels_.back().transaction.get(); }

  void start(Transaction& transaction, TransactionManager* starter = nullptr);
  bool endTop() { return finishTop(&Journal::commit); }
  bool abortTop() { return finishTop(&Journal::rollBack); }
  /// Ends the innermost of the transactions that `starter` has started, where null stands for the host's jobs.
  /// Transactions that others have started within it stay open, and can still be aborted.
  bool endLastStartedBy(const TransactionManager* starter);
  /// Ends all transactions, and deletes the wrappers that callers have left to the host.
  void shutDown();

 private:
  friend class Transaction;

  struct Level {
    Ref<Transaction> transaction;
    Ref<TransactionManager> starter;
    /// It only waits for the levels above it.
    bool hasEnded = false;
  };

  bool finishTop(bool (Journal::*finish)());
  void dropEndedLevels();

  Journal& journal_;
  std::vector<Level> levels_;
  /// Open or not, as long as they live.
  std::unordered_set<Transaction*> started_;
};

}  // namespace zynhost
