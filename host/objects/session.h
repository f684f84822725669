#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "host/objects/journal.h"
#include "host/objects/object.h"
#include "host/objects/transactions.h"

namespace zynhost {

class FileSystem;

/// What the objects of one thread share while an application runs there: the drawings, the journal and the commits.
class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  /// Null on a thread without an application. Objects can outlive theirs.
  static Session* current();

  /// Ends every drawing, and frees what has been added to one and never closed.
  void end();

  Journal& journal() { return journal_; }
  TransactionStack& transactions() { return transactions_; }
  FileSystem& fileSystem() const { return *fileSystem_; }
  void setFileSystem(FileSystem& fileSystem) { fileSystem_ = &fileSystem; }

  Database* workingDrawing() const { return working_.get(); }
  void setWorkingDrawing(Database* drawing);
  /// Told when a wrapper of the working drawing has gone.
  std::function<void(const ZynObject*)> onWorkingWrapperGone;

  void addDrawing(Database& drawing) { drawings_.push_back(&drawing); }
  void removeDrawing(Database& drawing) { std::erase(drawings_, &drawing); }
  /// An object that is in no drawing has lost its last wrapper. The caller holds a reference to it.
  void noteUnwrapped(Object& object);

  // An object that has been added and not yet closed is no drawing's, but its wrapper is no longer the caller's either.
  void awaitCommit(Object& object);
  void stopAwaiting(Object& object);
  /// The object is not added after all, and reads as erased.
  void cancelCommit(Object& object);

  HRESULT commitNew(Object& object);
  HRESULT commitErase(Object& object);
  HRESULT commitModified(Object& object);

 private:
  /// The drawing to which a new object has been added.
  Database* destinationOf(const Object& object) const;

  Session* const previous_;
  Journal journal_;
  TransactionStack transactions_{journal_};
  FileSystem* fileSystem_;
  std::vector<Database*> drawings_;
  Ref<Database> working_;
  // Nearly always there is one at most, and that one costs no allocation.
  Object* newestAwaited_ = nullptr;
  std::unordered_set<Object*> olderAwaited_;
};

}  // namespace zynhost
