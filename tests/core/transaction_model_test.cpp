// Random work inside nested transactions, held against a plain model whose abort is a copy put back.

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <zyndb/dictionary.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>
#include <zyndb/transactions.h>

#include "tests/support/drawing_test.h"
#include "tests/support/result_lists.h"

namespace {

using Id = ZynDbObjectId;

struct Model {
  struct Object {
    Id owner;  // null for a line that is not closed yet, and for a record of a table
    bool alive = true;
    int value = 0;  // a line's x, a record's number
    Id layer;
    std::wstring name;
    std::map<int, int> xData;
  };

  void place(Id id, Id owner) {
    Id& present = objects[id].owner;
    if (present == owner) return;
    if (!present.isNull()) std::erase(items[present], id);
    items[owner].push_back(id);
    present = owner;
  }
  std::vector<Id> liveItems(Id owner) {
    std::vector<Id> live = items[owner];
    std::erase_if(live, [&](Id id) { return !objects[id].alive; });
    return live;
  }

  std::map<Id, Object> objects;
  std::map<Id, std::vector<Id>> items;
  std::vector<Id> lines, blocks, layers, dictionaries, records;
  /// Lines that have been appended and not closed, with their blocks.
  std::map<Id, Id> unclosed;
  Id currentLayer;
};

class TransactionModelTest : public DrawingTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  TransactionModelTest() {
    model.blocks = {drawing().currentSpaceId()};
    model.layers = {model.currentLayer = drawing().layerZero()};
    model.objects[model.currentLayer].name = L"0";
    model.dictionaries = {drawing().namedObjectsDictionaryId()};
  }

  int below(std::size_t limit) { return static_cast<int>(random() % limit); }
  Id anyOf(const std::vector<Id>& ids) { return ids.empty() ? Id() : ids[below(ids.size())]; }
  /// Also an erased one.
  template <class T>
  static T& writable(Id id) {
    ZynDbObject* object = nullptr;
    EXPECT_EQ(zyndbOpenObject(object, id, kOpenForWrite, /*openErased=*/true), kOk);
    object->upgradeOpen();
    return static_cast<T&>(*object);
  }

  void start() {
    manager.startTransaction();
    saved.push_back(model);
  }
  void end() {
    manager.endTransaction();
    if (!saved.empty()) saved.pop_back();
  }
  void abort() {
    manager.abortTransaction();
    if (saved.empty()) return;
    const Model undone = std::exchange(model, std::move(saved.back()));
    saved.pop_back();
    // A line that was waiting at the start and has been closed since counts as added.
    for (const auto& [id, block] : std::map(model.unclosed)) {
      if (!undone.unclosed.contains(id)) withdraw(id);
    }
    for (const auto& [id, object] : undone.objects) {
      if (!model.objects.contains(id)) withdrawn.push_back(id);
    }
  }
  void withdraw(Id line) {
    model.unclosed.erase(line);
    model.objects.erase(line);
    std::erase(model.lines, line);
  }

  void appendLine() {
    auto* line = new ZynDbLine({0, 0, 0}, {0, 1, 0});
    const Id block = anyOf(model.blocks);
    Id id;
    writable<ZynDbBlockTableRecord>(block).appendZynDbEntity(id, line);
    model.objects[id];
    model.lines.push_back(id);
    model.unclosed[id] = block;
    if (below(4) != 0) close(id);
  }
  void close(Id id) {
    writable<ZynDbLine>(id).close();
    const auto waiting = model.unclosed.extract(id);
    if (!waiting) return;
    model.place(id, waiting.mapped());
    if (model.objects[id].layer.isNull()) model.objects[id].layer = model.currentLayer;
  }
  void changeLine() {
    const Id id = anyOf(model.lines);
    if (id.isNull()) return;
    auto& line = writable<ZynDbLine>(id);
    Model::Object& object = model.objects[id];
    const int what = below(model.unclosed.contains(id) ? 2 : 4);
    if (what == 0) line.setStartPoint({1.0 * (object.value = below(1000)), 0, 0});
    if (what == 1) line.setLayer(object.layer = anyOf(model.layers));
    if (what == 2) line.erase(!(object.alive = !object.alive));
    if (what == 3) {
      model.place(id, anyOf(model.blocks));
      writable<ZynDbBlockTableRecord>(object.owner).appendZynDbEntity(&line);
    }
    if (below(2) == 0) close(id);
  }

  std::wstring freshName() { return L"Name " + std::to_wstring(++names); }
  void addTableRecord() {
    const bool isLayer = below(2) == 0;
    const std::wstring name = freshName();
    const Id id = isLayer ? addLayer(name.c_str()) : addBlock(name.c_str());
    (isLayer ? model.layers : model.blocks).push_back(id);
    model.objects[id].name = name;
  }
  void changeLayer() {
    const Id id = anyOf(model.layers);
    if (below(2) == 0) {
      drawing().setClayer(model.currentLayer = id);
    } else {
      writable<ZynDbLayerTableRecord>(id).setName((model.objects[id].name = freshName()).c_str());
    }
  }

  void putEntry(Id dictionary, const std::wstring& key, ZynDbObject& object) {
    Id id;
    ASSERT_EQ(writable<ZynDbDictionary>(dictionary).setAt(key.c_str(), &object, id), kOk);
    for (const Id other : model.liveItems(dictionary)) model.objects[other].alive = model.objects[other].name != key;
    model.place(id, dictionary);
    model.objects[id].name = key;
    model.objects[id].alive = true;
  }
  void changeDictionary() {
    const Id dictionary = anyOf(model.dictionaries);
    const std::wstring key = L"Key " + std::to_wstring(below(4));
    const int what = model.records.empty() ? 0 : below(5);
    if (what == 0) {
      auto* record = new ZynDbXrecord;
      setContents(*record, zynutBuildList(90, 0, 0));
      model.records.push_back(record->objectId());
      return putEntry(dictionary, key, *record);
    }
    if (what == 1) {
      auto* inner = new ZynDbDictionary;
      model.dictionaries.push_back(inner->objectId());
      return putEntry(dictionary, freshName(), *inner);
    }
    const Id id = anyOf(model.records);
    Model::Object& record = model.objects[id];
    if (what == 2) putEntry(dictionary, key, writable<ZynDbXrecord>(id));
    if (what == 3) setContents(writable<ZynDbXrecord>(id), zynutBuildList(90, record.value = below(1000), 0));
    if (what == 4) {
      writable<ZynDbDictionary>(record.owner).remove(id);
      record.alive = false;
    }
  }
  void changeXData() {
    const auto chosen = std::next(model.objects.begin(), below(model.objects.size()));
    const int application = below(2);
    const int value = chosen->second.xData[application] = below(1000);
    setXData(writable<ZynDbObject>(chosen->first),
             zynutBuildList(1001, std::to_wstring(application).c_str(), 1071, value, 0));
  }

  static std::vector<Id> entriesOf(Id dictionary) {
    std::vector<Id> ids;
    const std::unique_ptr<ZynDbDictionaryIterator> walk(writable<ZynDbDictionary>(dictionary).newIterator());
    for (; walk && !walk->done(); walk->next()) ids.push_back(walk->objectId());
    return ids;
  }
  static void compareObject(Id id, const Model::Object& expected) {
    const auto& object = writable<ZynDbObject>(id);
    EXPECT_EQ(id.isValid(), expected.alive);
    EXPECT_TRUE(expected.owner.isNull() || object.ownerId() == expected.owner);
    for (const int application : {0, 1}) {
      const auto found = expected.xData.find(application);
      const std::string name = "1001:" + std::to_string(application);
      EXPECT_EQ(xDataOf(object, std::to_wstring(application).c_str()),
                found == expected.xData.end() ? "" : name + " 1071:" + std::to_string(found->second));
    }

    if (const auto* line = ZynDbLine::cast(&object)) {
      EXPECT_EQ(line->startPoint().x, expected.value);
      EXPECT_EQ(line->layerId(), expected.layer);
    } else if (const auto* record = ZynDbSymbolTableRecord::cast(&object)) {
      EXPECT_EQ(nameOf(*record), expected.name);
    } else if (const auto* data = ZynDbXrecord::cast(&object)) {
      EXPECT_EQ(contentsOf(*data), "90:" + std::to_string(expected.value));
      Id named;
      writable<ZynDbDictionary>(expected.owner).getAt(expected.name.c_str(), named);
      EXPECT_EQ(named == id, expected.alive);
    }
  }
  void compare() {
    EXPECT_EQ(manager.numActiveTransactions(), std::ssize(saved));
    EXPECT_EQ(drawing().clayer(), model.currentLayer);
    for (const Id block : model.blocks) EXPECT_EQ(entitiesOf(block), model.liveItems(block));
    for (const Id dictionary : model.dictionaries) EXPECT_EQ(entriesOf(dictionary), model.liveItems(dictionary));
    for (const auto& [id, expected] : model.objects) compareObject(id, expected);
    for (const Id id : withdrawn) EXPECT_TRUE(id.isErased() && !id.database()) << id;
  }

  ZynTransactionManager& manager = *zynTransactionManagerPtr();
  std::mt19937 random{GetParam()};
  Model model;
  std::vector<Model> saved;
  std::vector<Id> withdrawn;
  int names = 0;
};

TEST_P(TransactionModelTest, TheDrawingAlwaysMatchesTheModel) {
  for (int step = 0; step < 400 && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    const int what = below(24);
    if (what < 3) {
      start();
    } else if (what < 6) {
      what == 3 ? end() : abort();
      compare();
    } else if (what < 9) {
      appendLine();
    } else if (what < 15) {
      changeLine();
    } else if (what < 17) {
      what == 15 ? addTableRecord() : changeLayer();
    } else {
      what < 21 ? changeDictionary() : changeXData();
    }
  }
  // Some transactions may still be open, and some lines unclosed, when the application ends.
  compare();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TransactionModelTest, ::testing::Range(1U, 7U));

}  // namespace
