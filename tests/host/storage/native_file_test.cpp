#include <fstream>
#include <iterator>
#include <thread>

#include <platform/text/paths.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>

#include "tests/support/drawing_test.h"

namespace {

class NativeFileTest : public DrawingTest {
 protected:
  Plenk::ErrorStatus save() { return drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent); }
  Plenk::ErrorStatus read() { return drawing().readJvrFile(file.c_str()); }
  std::string contents() const {
    std::ifstream in(zyn::toPath(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void overwrite(const std::string& bytes) const { std::ofstream(zyn::toPath(file), std::ios::binary) << bytes; }

  const std::wstring file = fileNamed(L"Zeichnung 图 𝄞.jvr");
};

TEST_F(NativeFileTest, ReadingReplacesTheDrawingAndKeepsItsHandles) {
  const ZynDbObjectId saved = append(new ZynDbLine({1, 1, 0}, {2, 2, 0}));
  drawing().setOrthomode(true);
  ASSERT_EQ(save(), kOk);
  ZynDbEntity& before = open(append(new ZynDbLine));

  ASSERT_EQ(read(), kOk);
  EXPECT_EQ(before.close(), kOk);
  ZynDbObject* object = nullptr;
  EXPECT_EQ(zyndbOpenObject(object, saved, kOpenForRead), Plenk::kNotAvailable);
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{saved});
  EXPECT_TRUE(drawing().orthomode());
  const wchar_t* name = nullptr;
  drawing().getFilename(name);
  EXPECT_EQ(name, file);
}

TEST_F(NativeFileTest, NewObjectsNeverTakeAHandleOfTheFile) {
  const ZynDbObjectId saved = append(new ZynDbLine);
  ASSERT_EQ(save(), kOk);

  // Under a fresh application the same handles are given out again.
  std::thread([&] {
    const zynhost::Application other;
    auto* early = new ZynDbLine;
    ASSERT_EQ(early->objectId(), saved);
    ASSERT_EQ(read(), kOk);
    EXPECT_GT(append(early), saved);
    EXPECT_GT(append(new ZynDbLine), saved);
  }).join();
}

TEST_F(NativeFileTest, LeavesOutWhatIsErasedUnlessSomethingRefersToIt) {
  const ZynDbObjectId used = addLayer(L"Used");
  const ZynDbObjectId unused = addLayer(L"Unused");
  const ZynDbObjectId line = append(new ZynDbLine);
  open(line, kOpenForWrite).setLayer(used);
  for (const ZynDbObjectId layer : {used, unused}) open<ZynDbObject>(layer, kOpenForWrite).erase();

  saveAndReadBack();
  EXPECT_TRUE(sameHandle(unused).isNull());
  EXPECT_TRUE(sameHandle(used).isErased());
  EXPECT_EQ(take(open(sameHandle(line)).layer()), L"Used");
}

TEST_F(NativeFileTest, AMissingTruncatedOrDamagedFileLeavesTheDrawingAsItWas) {
  EXPECT_EQ(read(), Plenk::kNotApplicable);
  ASSERT_EQ(save(), kOk);
  const std::string whole = contents();
  const ZynDbObjectId id = append(new ZynDbLine);

  for (std::size_t at = 0; at < whole.size(); ++at) {
    overwrite(whole.substr(0, at));
    ASSERT_EQ(read(), Plenk::kNotApplicable) << "cut at " << at;
    std::string damaged = whole;
    damaged[at] ^= 0x02;
    overwrite(damaged);
    ASSERT_EQ(read(), Plenk::kNotApplicable) << "flipped at " << at;
  }
  EXPECT_EQ(open(id).ownerId(), drawing().currentSpaceId());
}

TEST_F(NativeFileTest, SavingReportsWhatItCannotDo) {
  EXPECT_EQ(drawing().saveAs(fileNamed(L"no folder/x").c_str(), false, ZynDb::kJvrCurrent), Plenk::kSaveFailed);
  EXPECT_EQ(drawing().saveAs(nullptr, false, ZynDb::kJvrCurrent), Plenk::kSaveFailed);
  EXPECT_EQ(drawing().saveAs(file.c_str(), false, static_cast<ZynDb::ZynDbJvrVersion>(1)), Plenk::kInvalidInput);
}

}  // namespace
