#pragma once

#include <vector>

#include <platform/runtime/zyn_object.h>
#include <zyndb/array.h>
#include <zyndb/object_id.h>
#include <zyndb/types.h>

class ZynDbObject;
class ZynTransactionReactor;

/// One level of a manager's stack of transactions. `startTransaction` and `topTransaction` say whose it is.
class ZYN_API ZynTransaction : public ZynObject {
 public:
  virtual Plenk::ErrorStatus getObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode,
                                       bool openErased = false) = 0;
  virtual Plenk::ErrorStatus getAllObjects(ZynArray<void*>& objects) = 0;
  virtual Plenk::ErrorStatus markObjectPageable(ZynDbObject* object) = 0;
};

/// Groups changes so that they are kept or given up together.
///
/// A thread has one stack of transactions, which all managers share and which covers all of its drawings. Aborting puts
/// back every object that has been changed, erased or moved since the matching start, however it was opened, and also
/// undoes the inner transactions that were ended meanwhile. An object that was added, or closed for the first time,
/// leaves the drawing with all that it holds, and reads as erased: it can be neither erased nor brought back, and a
/// block takes no entity, until it is added again. Its wrapper stays safe to use. What the host made, such as the
/// blocks of an `insert` and their entities, reads as erased for as long as its drawing lasts. Open states and files
/// are left as they are, and a drawing that has been read over since the start is left as it was read
/// (`ZynDbDatabase::readJvrFile`), with only the changes since the read undone.
class ZYN_API ZynDbTransactionManager : public ZynObject {
 public:
  virtual ZynTransaction* startTransaction() = 0;
  virtual Plenk::ErrorStatus endTransaction() = 0;
  /// Undoes the innermost transaction, and nothing when there is none. `kNotAvailable` without a host.
  virtual Plenk::ErrorStatus abortTransaction() = 0;
  virtual int numActiveTransactions() = 0;
  /// Null when there is none. The wrapper is lent until the transaction is over.
  virtual ZynTransaction* topTransaction() = 0;
  virtual Plenk::ErrorStatus addNewlyCreatedDBRObject(ZynDbObject* object, bool add = true) = 0;
  virtual Plenk::ErrorStatus getAllObjects(ZynArray<void*>& objects) = 0;
  virtual void addReactor(ZynTransactionReactor* reactor) = 0;
  virtual void removeReactor(ZynTransactionReactor* reactor) = 0;
  virtual Plenk::ErrorStatus getObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode,
                                       bool openErased = false) = 0;
  virtual Plenk::ErrorStatus markObjectPageable(ZynDbObject* object) = 0;
  virtual Plenk::ErrorStatus queueForGraphicsFlush() = 0;
};

/// A manager with the two graphics operations, as `zynTransactionManagerPtr` hands one out.
class ZYN_API ZynTransactionManager : public ZynDbTransactionManager {
 public:
  virtual Plenk::ErrorStatus enableGraphicsFlush(bool enable) = 0;
  virtual void flushGraphics() = 0;
};

/// One transaction of the host. It only stands for it: objects are opened through a manager, or by their ids.
class ZYN_API ZynZynTransaction : public ZynTransaction {
 public:
  ZYN_DECLARE_CLASS(ZynZynTransaction)

  explicit ZynZynTransaction(IKwZynObject* implementation = nullptr);

  Plenk::ErrorStatus getObject(ZynDbObject*&, ZynDbObjectId, ZynDb::OpenMode, bool = false) override {
    return Plenk::kNotImplemented;
  }
  Plenk::ErrorStatus getAllObjects(ZynArray<void*>&) override { return Plenk::kNotImplemented; }
  Plenk::ErrorStatus markObjectPageable(ZynDbObject*) override { return Plenk::kNotImplemented; }
};

/// Starts, ends and aborts transactions, and leaves opening and closing to the caller.
class ZYN_API ZynDbZynTransactionManager : public ZynDbTransactionManager {
 public:
  ZYN_DECLARE_CLASS(ZynDbZynTransactionManager)

  explicit ZynDbZynTransactionManager(IKwZynObject* implementation = nullptr);

  /// The caller may delete the answer at any time, which does not end the transaction; else it goes with the
  /// application. Null without a host.
  ZynTransaction* startTransaction() override;
  /// Ends the innermost of the transactions that this manager, or a copy of it, has started.
  Plenk::ErrorStatus endTransaction() override;
  Plenk::ErrorStatus abortTransaction() override;
  int numActiveTransactions() override;
  ZynTransaction* topTransaction() override;

  Plenk::ErrorStatus addNewlyCreatedDBRObject(ZynDbObject*, bool = true) override { return Plenk::kNotImplemented; }
  Plenk::ErrorStatus getAllObjects(ZynArray<void*>&) override { return Plenk::kNotImplemented; }
  void addReactor(ZynTransactionReactor*) override {}
  void removeReactor(ZynTransactionReactor*) override {}
  Plenk::ErrorStatus getObject(ZynDbObject*&, ZynDbObjectId, ZynDb::OpenMode, bool = false) override {
    return Plenk::kNotImplemented;
  }
  Plenk::ErrorStatus markObjectPageable(ZynDbObject*) override { return Plenk::kNotImplemented; }
  Plenk::ErrorStatus queueForGraphicsFlush() override { return Plenk::kNotImplemented; }
};

/// Also keeps a list of the objects that were opened through it, and closes them at the next end. There is one list for
/// all depths of nesting, and a copy of the manager has its own.
class ZYN_API ZynZynTransactionManager : public ZynTransactionManager {
 public:
  ZYN_DECLARE_CLASS(ZynZynTransactionManager)

  explicit ZynZynTransactionManager(IKwZynObject* implementation = nullptr);

  /// Always answers null; `topTransaction` gives the new transaction.
  ZynTransaction* startTransaction() override;
  /// Closes the listed objects in order, empties the list and ends the innermost of the transactions that a
  /// `ZynZynTransactionManager` has started.
  Plenk::ErrorStatus endTransaction() override;
  /// Empties the list and closes nothing.
  Plenk::ErrorStatus abortTransaction() override;
  int numActiveTransactions() override;
  ZynTransaction* topTransaction() override;

  /// Opens as `zyndbOpenZynDbObject` does, and lists the object when that succeeds.
  Plenk::ErrorStatus getObject(ZynDbObject*& object, ZynDbObjectId id, ZynDb::OpenMode mode,
                               bool openErased = false) override;
  /// Replaces the array's contents by the listed `ZynDbObject*`s, without those whose drawing has ended.
  Plenk::ErrorStatus getAllObjects(ZynArray<void*>& objects) override;
  /// Also ends the transaction.
  void flushGraphics() override;

  Plenk::ErrorStatus addNewlyCreatedDBRObject(ZynDbObject*, bool = true) override { return Plenk::kNotImplemented; }
  void addReactor(ZynTransactionReactor*) override {}
  void removeReactor(ZynTransactionReactor*) override {}
  Plenk::ErrorStatus markObjectPageable(ZynDbObject*) override { return Plenk::kNotImplemented; }
  Plenk::ErrorStatus queueForGraphicsFlush() override { return Plenk::kNotImplemented; }
  Plenk::ErrorStatus enableGraphicsFlush(bool) override { return Plenk::kNotImplemented; }

 private:
  void releaseObjects();

  // Ids, since a wrapper may be deleted, or its drawing end, while it is listed.
  std::vector<ZynDbObjectId> opened_;
};

/// The host's own `ZynZynTransactionManager`, which stays the host's. Null on a thread without a host.
ZYN_API ZynTransactionManager* zynTransactionManagerPtr();
