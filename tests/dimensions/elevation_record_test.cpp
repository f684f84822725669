/*
 * Pins down the binary record in which an elevation mark is saved, loaded and tied to a text
 * style. An in-memory stream stands in for the file; it reports a version and can run short of
 * bytes or of room. One record written out by hand serves both ways: a mark set up to match must
 * save exactly these bytes, and loading them must give them back. Damaged variants of it have to
 * be refused without changing the mark.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include <platform/component/implements.h>
#include <platform/component/stream.h>
#include <platform/interfaces/wrapper_data.h>
#include <zyndb/elevation.h>

#include "tests/support/drawing_test.h"

namespace {

using namespace std::string_literals;
using Mark = ZynDbDimElevation;

class TestStream final : public Implements<Component<IStream>, IKwVersionedStream> {
 public:
  explicit TestStream(std::string contents = {}, std::int32_t version = 16)
      : bytes(std::move(contents)), version_(version) {}

  std::string bytes;
  std::size_t position = 0;
  std::size_t room = 1000;

  // Hands over what is left when too little remains, and tells of it by S_FALSE. `position` must
  // not lie beyond the end, where std::string::copy throws.
  HRESULT Read(void* to, std::uint32_t count, std::uint32_t* read) override {
    *read = static_cast<std::uint32_t>(bytes.copy(static_cast<char*>(to), count, position));
    position += *read;
    return *read == count ? S_OK : S_FALSE;
  }
  // Reports success even when there was no room for all the bytes, so a caller notices a full
  // stream only by the count written.
  HRESULT Write(const void* from, std::uint32_t count, std::uint32_t* written) override {
    *written = static_cast<std::uint32_t>(std::min<std::size_t>(count, room - bytes.size()));
    bytes.append(static_cast<const char*>(from), *written);
    return S_OK;
  }
  HRESULT Seek(std::int64_t offset, STREAM_SEEK origin, std::uint64_t* out) override {
    position = (origin == STREAM_SEEK_CUR ? position : 0) + offset;
    if (out) *out = position;
    return S_OK;
  }
  HRESULT version(std::int32_t* out) override {
    *out = version_;
    return S_OK;
  }

 private:
  std::int32_t version_;
};

/// A double of which only the two highest bytes are not zero.
std::string real(unsigned highBytes) {
  // Lowest byte first, as the record stores it: 0x4004 ends in the bytes 04 40, which makes 2.5.
  return std::string(6, '\0') + static_cast<char>(highBytes) + static_cast<char>(highBytes >> 8);
}

// Before the text come 4 + 2 + 2 + 8 + 4 + 8 + 4 = 32 bytes. Its count takes 4, its units 8 and
// the style's handle 4, which puts the override at 48. The offsets hold for the text in kRecord
// only.
constexpr std::size_t kTextAt = 32;
constexpr std::size_t kOverrideAt = 48;

// Every length is zero, but for the gap below the text, so that the points are round numbers.
const std::string kRecord = "\1\0\0\0"s + "\3\0"s + "\1\0"s +       // version, direction, manner
                            real(0x4004) + "\x33\x22\x11\x10"s +    // text height 2.5, text colour
                            real(0) + "\0\0\0\x80"s +               // symbol height, symbol colour
                            "\x08\0\0\0A\0\x3D\xD8\x00\xDE\0\0"s +  // the text, with a surrogate pair
                            "\0\0\0\0"s + "\1"s + "\2\0"s +         // no style, overridden, precision
                            real(0x3FF0) + real(0x4000) +           // base point (1, 2)
                            real(0x3FF0) + real(0x4000) +           // first corner
                            real(0x3FF0) + real(0x4000) +           // second corner
                            real(0x4016) + real(0x4000) +           // row end (5.5, 2)
                            real(0x3FF0) + real(0x4000) +           // bend
                            real(0x4008) + real(0xC010) +           // origin (3, -4)
                            real(0x3FF0) + real(0x3FE8) +           // text position (1, 0.75)
                            real(0x4000);                           // scale 2

class ElevationRecordTest : public DrawingTest {
 protected:
  static std::string recordOf(Mark& mark, std::int32_t version = 16) {
    const auto stream = makeComponent<TestStream>("", version);
    EXPECT_EQ(mark.saveData(nullptr, stream.get()), kOk);
    return stream->bytes;
  }

  static Plenk::ErrorStatus load(Mark& mark, const std::string& bytes, std::int32_t version = 16) {
    return mark.loadData(&drawing(), makeComponent<TestStream>(bytes, version).get());
  }

  Mark mark;
};

TEST_F(ElevationRecordTest, IsExactToTheByte) {
  mark.SetDirection(3);
  mark.SetManner(1);
  mark.GetTxtColor().setColor(0x10112233);
  mark.GetSymbolColor().setColor(0x80000000);
  mark.SetSymbolHeight(0);
  mark.SetTxtHeight(2.25);  // an empty text gets a row as long as it is high
  mark.SetScale(2);
  mark.SetBasePt({1, 2, 9});
  // Fixes the points for the height of 2.25 and the scale of 2: the row ends at 1 + 2 * 2.25 =
  // 5.5. The height set afterwards changes the record but does not move them, so the order of
  // these calls matters.
  mark.CalculatePt();
  mark.SetTxtHeight(2.5);
  mark.SetOriPt({3, -4, 9});
  mark.SetValue(L"A\U0001F600");
  mark.SetOverride(true);
  mark.SetPrec(2);
  EXPECT_EQ(recordOf(mark), kRecord);
  // Version 15 has no scale, which is the last 8 bytes of the record.
  EXPECT_EQ(recordOf(mark, 15) + real(0x4000), kRecord);
  Mark blank;
  EXPECT_EQ(recordOf(blank).substr(kTextAt, 6), "\2\0\0\0\0\0"s) << "the empty text has its zero unit";

  Mark loaded;
  loaded.SetOverride(true);
  loaded.SetBasePt({0, 0, 7});
  EXPECT_EQ(load(loaded, kRecord, 15), kOk);
  // Read as version 15, the record's final 2 is not looked at and the scale is 1.
  EXPECT_EQ(loaded.GetScale(), 1);
  EXPECT_EQ(load(loaded, kRecord), kOk);
  EXPECT_EQ(recordOf(loaded), kRecord);
  // A record holds only x and y, so the mark keeps the z of 7 that it had.
  EXPECT_EQ(loaded.GetBasePt(), ZynGePoint3d(1, 2, 7));
}

TEST_F(ElevationRecordTest, AFailureIsReportedAndChangesNothing) {
  const std::string before = recordOf(mark);
  // The blank mark's record is shorter than kRecord by three units of text, so each of these sizes
  // cuts kRecord short and is also too little room for the blank one.
  for (std::size_t size = 0; size < before.size(); ++size) {
    EXPECT_EQ(load(mark, kRecord.substr(0, size)), Plenk::kInvalidInput) << size;
    const auto full = makeComponent<TestStream>();
    full->room = size;
    EXPECT_EQ(mark.saveData(nullptr, full.get()), Plenk::kSaveFailed) << size;
  }
  // A count of 1, an odd one, a huge one, and one that ends before the zero unit.
  for (const std::string& count : {"\1\0\0\0"s, "\7\0\0\0"s, "\2\0\x10\0"s, "\6\0\0\0"s}) {
    // The count is in bytes and includes the zero unit, 8 for the four units here. With 6, the
    // text would stop after the surrogate pair.
    const auto stream = makeComponent<TestStream>(std::string(kRecord).replace(kTextAt, 4, count));
    EXPECT_EQ(mark.loadData(nullptr, stream.get()), Plenk::kInvalidInput);
    // A refused count is not consumed: the stream stands in front of it again.
    EXPECT_EQ(stream->position, kTextAt);
  }
  EXPECT_EQ(load(mark, std::string(kRecord).replace(kOverrideAt, 1, "\2")), Plenk::kInvalidInput);
  EXPECT_EQ(mark.loadData(nullptr, nullptr), Plenk::kInvalidInput);
  // Some of the cuts come near the end of the record, so no field may reach the mark before the
  // last one has been read.
  EXPECT_EQ(recordOf(mark), before);

  EXPECT_EQ(load(mark, std::string(kRecord).replace(kTextAt, 12, 4, '\0')), kOk) << "a count of 0 is no text";
}

TEST_F(ElevationRecordTest, FindsItsTextStyleByHandle) {
  ZynDbDatabase other(/*buildDefaultContents=*/true, /*aside=*/true);
  std::map<std::int32_t, std::int32_t> handles;
  const auto map = reinterpret_cast<unsigned long>(&handles);
  EXPECT_EQ(mark.updateRelation(nullptr, map), Plenk::kInvalidInput);
  EXPECT_EQ(mark.updateRelation(&other, 0), Plenk::kInvalidInput);
  // The mark has no text style yet, so there is nothing to find in the other drawing.
  EXPECT_EQ(mark.updateRelation(&other, map), Plenk::kReferenceMissing);

  Mark styled;
  styled.SetTxtStyle(drawing().textstyle());
  load(mark, recordOf(styled));
  EXPECT_EQ(mark.GetTxtStyle(), drawing().textstyle());

  // The map is still empty, so the handle that came with the record is looked up as it is, and it
  // leads to the other drawing's own text style.
  EXPECT_EQ(mark.updateRelation(&other, map), kOk);
  EXPECT_EQ(mark.GetTxtStyle(), other.textstyle());
}

}  // namespace
