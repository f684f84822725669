/*
 * Saves drawings in the native format, reads them back, and alters the saved bytes in between to
 * see what is refused. Two ways lead in: read() goes through the drawing and must leave it alone
 * on failure, while fuzz::nativeFile judges bytes directly and can still accept altered ones. Ids
 * taken before a successful read belong to objects that are gone, so later checks go through
 * sameHandle or look the entities up afresh.
 */
#include "host/storage/native_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <platform/interfaces/collections.h>
#include <platform/interfaces/db_object.h>
#include <platform/interfaces/ref_point.h>
#include <platform/interfaces/values.h>
#include <platform/text/paths.h>
#include <zyndb/curve_text.h>
#include <zyndb/dictionary.h>
#include <zyndb/layer_table.h>
#include <zyndb/line.h>

#include "fuzz/memory_files.h"
#include "fuzz/targets.h"
#include "tests/support/drawing_test.h"

namespace {

// Keeps files in memory, so that a test can inspect and change what was saved without touching the
// disk. Tests that need real files set another file system themselves.
class NativeFileTest : public DrawingTest {
 protected:
  NativeFileTest() { host.setFileSystem(files); }

  Plenk::ErrorStatus save() { return drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent); }
  Plenk::ErrorStatus read() { return drawing().readJvrFile(file.c_str()); }
  // A reference to the stored bytes: assigning through it changes the file that the next read()
  // sees.
  std::string& contents() { return files.contents[*zyn::toPath(file)]; }

  fuzz::MemoryFiles files;
  // The name mixes scripts and has a character beyond the 16-bit range, so each save and read also
  // exercises the conversion of names.
  const std::wstring file = fileNamed(L"Zeichnung 图 𝄞.jvr");
};

TEST_F(NativeFileTest, ReadingReplacesTheDrawingAndKeepsItsHandles) {
  const ZynDbObjectId saved = append(new ZynDbLine({1, 1, 0}, {2, 2, 0}));
  drawing().setOrthomode(true);
  ASSERT_EQ(save(), kOk);
  // Added after saving and left open across the read: it must vanish from the drawing, yet closing
  // it must still work.
  ZynDbEntity& before = open(append(new ZynDbLine));

  ASSERT_EQ(read(), kOk);
  EXPECT_EQ(before.close(), kOk);
  ZynDbObject* object = nullptr;
  // The old id no longer opens, although it compares equal to that of the line just read, which
  // has the same handle.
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
    zynhost::Application other;
    other.setFileSystem(files);
    auto* early = new ZynDbLine;
    // Asking for the id gives the line a handle before the file is read, the very one that the
    // file uses. Appending it after the read must therefore give it a higher one.
    ASSERT_EQ(early->objectId(), saved);
    ASSERT_EQ(read(), kOk);
    EXPECT_GT(append(early), saved);
    EXPECT_GT(append(new ZynDbLine), saved);
  }).join();
}

// A layer that is erased but still used has to be written, as erased, or the line would lose the
// name of its layer. The unused one leaves no trace.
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
  // Added after saving, so a read that replaced anything before it failed would show in this
  // line's owner.
  const ZynDbObjectId id = append(new ZynDbLine);

  for (std::size_t at = 0; at < whole.size(); ++at) {
    contents() = whole.substr(0, at);
    ASSERT_EQ(read(), Plenk::kNotApplicable) << "cut at " << at;
    // Restored first, so that the damaged file differs from the good one in a single bit.
    contents() = whole;
    contents()[at] ^= 0x02;
    ASSERT_EQ(read(), Plenk::kNotApplicable) << "flipped at " << at;
  }
  EXPECT_EQ(open(id).ownerId(), drawing().currentSpaceId());
}

TEST_F(NativeFileTest, AFileOfALaterOrOfNoVersionIsRefused) {
  constexpr std::size_t kVersionOffset = 8;
  const ZynDbObjectId line = append(new ZynDbLine);
  ASSERT_EQ(save(), kOk);
  // One past the newest version and zero, the two neighbours of the valid range. Writing has to
  // refuse them just as reading does.
  for (const std::uint32_t version : {zynhost::FileHeader::kVersion + 1, 0U}) {
    std::memcpy(&contents()[kVersionOffset], &version, sizeof version);
    EXPECT_EQ(read(), Plenk::kNotApplicable) << version;
    EXPECT_FALSE(host.saveInVersion(drawing(), file.c_str(), version)) << version;
  }
  EXPECT_EQ(open(line).ownerId(), drawing().currentSpaceId());
}

// A file is judged by its header before the rest is loaded, so a large foreign file costs little.
// The test measures this by the count of bytes that the process has read.
TEST_F(NativeFileTest, OnlyTheHeaderOfAFileOfAnotherKindOrOfALaterVersionIsRead) {
  // What this process has read from files so far.
  const auto bytesRead = [] {
    std::ifstream counts("/proc/self/io");
    std::string name;
    std::uint64_t count = 0;
    while (counts >> name >> count) {
      // The value behind "rchar:" counts bytes passed through read calls. If the file is absent or
      // lacks the entry, the result is empty and the test is skipped.
      if (name == "rchar:") return std::optional(count);
    }
    return std::optional<std::uint64_t>();
  };
  if (!bytesRead()) GTEST_SKIP() << "the system does not count what a process reads";
  host.setFileSystem(zynhost::FileSystem::real());
  constexpr std::uintmax_t kSize = 64 << 20;
  const std::filesystem::path big = zyn::toPath(fileNamed(L"big.jvr")).value();
  const ZynDbObjectId line = append(new ZynDbLine);
  const auto readFileWith = [&](const zynhost::FileHeader& header) {
    std::ofstream(big, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(&header), sizeof header);
    // Extends the file with zeros to 64 MiB. Against that, the limit of 1 MiB below leaves ample
    // room for the reads of the counter itself.
    std::filesystem::resize_file(big, kSize);
    const std::uint64_t before = bytesRead().value();
    EXPECT_EQ(drawing().readJvrFile(big.wstring().c_str()), Plenk::kNotApplicable);
    return bytesRead().value() - before;
  };

  zynhost::FileHeader otherKind;
  otherKind.magic[0] = 'X';
  EXPECT_LT(readFileWith(otherKind), kSize / 64);
  EXPECT_LT(readFileWith({.version = zynhost::FileHeader::kVersion + 1}), kSize / 64);
  // The checksum of all that follows takes it all.
  EXPECT_GE(readFileWith({}), kSize);
  EXPECT_EQ(open(line).ownerId(), drawing().currentSpaceId());
}

// Each kept drawing is named after its version. Reading it and saving it in that same version must
// give back the bytes it holds. A new version needs a drawing of its own here, or the comparison
// of the lists at the end fails.
TEST_F(NativeFileTest, EachVersionThatHasBeenWrittenReadsFieldForField) {
  std::vector<std::uint32_t> versions;
  for (const auto& kept : std::filesystem::directory_iterator(ZYNDB_FORMAT_DRAWINGS)) {
    SCOPED_TRACE(kept.path());
    // The others are kept for a test of their own.
    if (kept.path().stem().string().find_first_not_of("0123456789") != std::string::npos) continue;
    const std::uint32_t version = std::stoul(kept.path().stem());
    const std::string written = zynhost::FileSystem::real().read(kept.path()).value();
    versions.push_back(version);

    ASSERT_EQ(drawing().readJvrFile(kept.path().wstring().c_str()), kOk);
    // A field read into the wrong place, or not at all, would come back changed.
    ASSERT_TRUE(host.saveInVersion(drawing(), file.c_str(), version));
    const auto differs = std::mismatch(written.begin(), written.end(), contents().begin(), contents().end());
    EXPECT_EQ(differs.first, written.end()) << "differs from byte " << differs.first - written.begin();
  }
  // Directories are listed in no particular order.
  std::ranges::sort(versions);
  std::vector<std::uint32_t> everyVersion(zynhost::FileHeader::kVersion);
  std::iota(everyVersion.begin(), everyVersion.end(), zynhost::FileHeader::kFirstVersion);
  EXPECT_EQ(versions, everyVersion) << "each version keeps the drawing that its build wrote";
}

TEST_F(NativeFileTest, AnOldCurvedTextTakesACopyOfThePointThatItsLinkLedTo) {
  // Written by the build of version 1: a curved text whose reference point is the entry "Datum" of the named-objects
  // dictionary, at (7, 8, 9).
  const std::filesystem::path kept = std::filesystem::path(ZYNDB_FORMAT_DRAWINGS) / "1-point-in-dictionary.jvr";
  // Gives (-1, -1, -1) for a null id or an object that is no point, so that a lost point cannot
  // pass for the expected one.
  const auto placeOf = [](ZynDbObjectId id) {
    ZynGePoint3d at(-1, -1, -1);
    if (id.isNull()) return at;
    Ref<IKwGePoint3d> place;
    if (const auto point = query<IKwRefPoint>(id.stub().core)) point->getPoint(place.put(), 0);
    if (place) place->get(&at.x, &at.y, &at.z);
    return at;
  };
  const auto textsPoint = [&] {
    const std::vector<ZynDbObjectId> entities = entitiesOf(drawing().currentSpaceId());
    const auto text =
        std::ranges::find_if(entities, [](ZynDbObjectId id) { return ZynDbCurveText::cast(&open(id)) != nullptr; });
    return text == entities.end() ? ZynDbObjectId() : open<ZynDbCurveText>(*text).referencedPoint();
  };

  ASSERT_EQ(drawing().readJvrFile(kept.wstring().c_str()), kOk);
  ZynDbDictionary* named = nullptr;
  ASSERT_EQ(drawing().getNamedObjectsDictionary(named, kOpenForRead), kOk);
  ZynDbObjectId entry;
  EXPECT_EQ(named->getAt(L"Datum", entry), kOk);
  named->close();
  const ZynDbObjectId point = textsPoint();
  // The text owns a separate point at the same place; the dictionary keeps its own.
  EXPECT_NE(point, entry);
  EXPECT_EQ(placeOf(point), ZynGePoint3d(7, 8, 9));
  EXPECT_EQ(placeOf(entry), ZynGePoint3d(7, 8, 9));

  ASSERT_EQ(save(), kOk);
  ASSERT_EQ(read(), kOk);
  // Looked up again, since the read has replaced the text and its point.
  EXPECT_EQ(placeOf(textsPoint()), ZynGePoint3d(7, 8, 9));
}

TEST_F(NativeFileTest, ARecordThatHoldsMoreOrLessThanItsFieldsIsRefused) {
  constexpr std::size_t kHeaderSize = 16;
  constexpr std::size_t kLongestOneByteLength = 0x7F;
  const std::string more = "more";
  append(new ZynDbLine({1, 2, 0}, {3, 4, 0}));
  ASSERT_EQ(save(), kOk);
  const std::string saved = contents();
  // Shows that the unchanged bytes are accepted, so that a refusal below is due to the change.
  ASSERT_TRUE(fuzz::nativeFile(saved));

  // The last record, a line's, ends the file behind a byte that gives its length. Each byte that could be that one is
  // tried, the right one among them.
  int tried = 0;
  // Walks back from the end, taking all that follows a byte as the record. Lengths above 127 do
  // not fit one byte, so the walk stops once the record with the 4 extra bytes would pass that: at
  // 124, as 124 + 4 = 128.
  for (std::size_t at = saved.size() - 1; at-- > kHeaderSize;) {
    const std::string record = saved.substr(at + 1);
    if (record.size() + more.size() > kLongestOneByteLength) break;
    if (static_cast<unsigned char>(saved[at]) != record.size()) continue;
    const auto isTakenWith = [&](const std::string& held) {
      // The length byte is rewritten to match, so the record is well framed and only its fields
      // disagree with its size.
      return fuzz::nativeFile(saved.substr(0, at) + static_cast<char>(held.size()) + held);
    };
    EXPECT_FALSE(isTakenWith(record + more)) << "longer at " << at;
    EXPECT_FALSE(isTakenWith(record.substr(0, record.size() - 1))) << "shorter at " << at;
    ++tried;
  }
  // Without a candidate the loop would pass having checked nothing.
  EXPECT_GT(tried, 0);
}

TEST_F(NativeFileTest, AFileWhoseVersionAloneWasChangedIsRefused) {
  constexpr std::size_t kVersionOffset = 8;
  constexpr std::uint32_t kLatest = zynhost::FileHeader::kVersion;
  // Where versions 2 and 3 differ: the one holds a link to the reference point, the other the point itself.
  auto* text = new ZynDbCurveText;
  text->setContents(L"R5");
  text->setTextHeight(5);
  text->setReferencedCurve(append(new ZynDbLine({0, 0, 0}, {100, 0, 0})));
  const ZynDbObjectId id = append(text);

  for (const auto& [written, claimed] : {std::pair{2U, 3U}, {3U, 2U}, {kLatest, kLatest - 1}}) {
    ASSERT_TRUE(host.saveInVersion(drawing(), file.c_str(), written));
    // Only the version field changes; the records stay as the other version wrote them.
    std::memcpy(&contents()[kVersionOffset], &claimed, sizeof claimed);
    EXPECT_EQ(read(), Plenk::kNotApplicable) << written << " as " << claimed;
  }
  EXPECT_EQ(open<ZynDbCurveText>(id).textHeight(), 5);
}

// Finds where two links lie in the file, then writes other handles there. A layer link may be
// empty but must otherwise lead to a layer. An owner may be of another kind, but following owners
// must not come back to the start.
TEST_F(NativeFileTest, ALinkMustLeadToAnObjectOfItsKindAndOwnersMustEnd) {
  const ZynDbObjectId layer = addLayer(L"Layer");
  const ZynDbObjectId first = append(new ZynDbLine);
  const ZynDbObjectId second = append(new ZynDbLine);
  const ZynDbObjectId third = append(new ZynDbLine);
  const ZynDbObjectId fourth = append(new ZynDbLine);
  // Makes a chain, third to second to first, that a changed owner can close into a circle.
  open(third, kOpenForWrite).setOwnerId(second);
  open(second, kOpenForWrite).setOwnerId(first);
  // The place of a link is where the file changes with it, so that this holds whatever the fields are.
  const auto placeOf = [&](auto relink) {
    save();
    const std::string before = contents();
    relink();
    save();
    constexpr std::size_t kHeaderSize = 16;
    // The header is skipped, as it may change with any contents. The first differing byte is taken
    // as the start of the link, which relies on handles being stored lowest byte first and
    // differing in that byte.
    return std::mismatch(before.begin() + kHeaderSize, before.end(), contents().begin() + kHeaderSize).first -
           before.begin();
  };
  const auto layerLink = placeOf([&] { open(first, kOpenForWrite).setLayer(layer); });
  const auto ownerLink = placeOf([&] { open(second, kOpenForWrite).setOwnerId(fourth); });
  const auto isTakenWith = [&](std::ptrdiff_t link, std::uint32_t handle) {
    std::string bytes = contents();
    std::memcpy(&bytes[link], &handle, sizeof handle);
    return fuzz::nativeFile(bytes);
  };

  EXPECT_TRUE(isTakenWith(layerLink, 0));
  EXPECT_FALSE(isTakenWith(layerLink, 1'000'000));
  // The handle exists, but it is a line's, not a layer's.
  EXPECT_FALSE(isTakenWith(layerLink, second.handle().low()));
  EXPECT_TRUE(isTakenWith(ownerLink, layer.handle().low()));
  // A circle of one: the line owns itself.
  EXPECT_FALSE(isTakenWith(ownerLink, second.handle().low()));
  // A circle of two: third is already owned by second.
  EXPECT_FALSE(isTakenWith(ownerLink, third.handle().low()));
}

// Tries to close a circle through the interfaces instead of the file. Since reading refuses a file
// whose owners run in a circle, the final save and read show that none came about.
TEST_F(NativeFileTest, OwnersCannotBeMadeToRunInACircle) {
  const ZynDbObjectId block = addBlock(L"Block");
  const ZynDbObjectId outside = append(new ZynDbLine);
  const ZynDbObjectId inside = append(new ZynDbLine, block);
  open(inside, kOpenForWrite).setOwnerId(outside);
  open<ZynDbObject>(block, kOpenForWrite).setOwnerId(inside);

  open(inside, kOpenForWrite).setOwnerId({});
  const auto entities = query<IKwDbContainer>(open<ZynDbObject>(block).implementation());
  EXPECT_EQ(entities->append(query<IKwDbObject>(open(outside).implementation()).get(), 0), E_INVALIDARG);
  ASSERT_EQ(save(), kOk);
  EXPECT_EQ(read(), kOk);
}

// The block was saved empty and the line is still open when the block is read over. Its pointer
// must stay usable until close(), after which the line counts as erased.
TEST_F(NativeFileTest, WhatWasAddedToContentsThatAreReadOverIsDropped) {
  const ZynDbObjectId block = addBlock(L"Block");
  ASSERT_EQ(save(), kOk);
  auto* line = new ZynDbLine;
  open<ZynDbBlockTableRecord>(block, kOpenForWrite).appendZynDbEntity(line);
  ASSERT_EQ(read(), kOk);
  line->close();
  EXPECT_TRUE(line->isErased());
}

TEST_F(NativeFileTest, SavingReportsWhatItCannotDo) {
  // A missing folder is a matter for the real file system.
  host.setFileSystem(zynhost::FileSystem::real());
  EXPECT_EQ(drawing().saveAs(fileNamed(L"no folder/x").c_str(), false, ZynDb::kJvrCurrent), Plenk::kSaveFailed);
  EXPECT_EQ(drawing().saveAs(nullptr, false, ZynDb::kJvrCurrent), Plenk::kSaveFailed);
  // An unknown version is reported as bad input, apart from failures to write.
  EXPECT_EQ(drawing().saveAs(file.c_str(), false, static_cast<ZynDb::ZynDbJvrVersion>(1)), Plenk::kInvalidInput);
}

}  // namespace
