/*
 * Tests saving and loading drawings, the hand-over of DWG files to a component, and the loading of
 * linetypes. Native files go to a temporary folder or to an in-memory file system that a test can
 * inspect byte by byte. DWG work is done only by a component that the host offers, and a recording
 * one shows what it is given and how its results turn into statuses.
 */
#include <fstream>

#include <gmock/gmock.h>

#include <platform/component/implements.h>
#include <platform/interfaces/application.h>
#include <platform/interfaces/database.h>
#include <platform/interfaces/file_formats.h>
#include <platform/interfaces/sheet.h>
#include <platform/text/paths.h>
#include <platform/text/unicode.h>
#include <zyndb/line.h>
#include <zyndb/linetype_table.h>

#include "fuzz/memory_files.h"
#include "tests/support/drawing_test.h"

namespace {

class DatabaseFilesTest : public DrawingTest {
 protected:
  static std::vector<double> dashesOf(const wchar_t* name) {
    ZynDbLinetypeTableRecord* linetype = nullptr;
    open<ZynDbLinetypeTable>(drawing().linetypeTableId()).getAt(name, linetype, kOpenForRead);
    std::vector<double> dashes;
    // The pointer stays null when the lookup fails, and the result is then empty.
    for (int i = 0; linetype && i < linetype->numDashes(); ++i) dashes.push_back(linetype->dashLengthAt(i));
    return dashes;
  }
};

TEST_F(DatabaseFilesTest, TheSaveJobWritesTheNativeFileOfItsOwnDrawing) {
  ZynDbDatabase other(true, /*aside=*/true);
  const ZynDbObjectId line = append(new ZynDbLine, other.currentSpaceId());
  const std::wstring file = fileNamed(L"图 𝄞.jvr");

  ASSERT_EQ(other.saveAs(file.c_str()), kOk);
  // The host's drawing reads the file and must find the other drawing's line, so the job saved the
  // database it was called on and not the active one.
  ASSERT_EQ(drawing().readJvrFile(file.c_str()), kOk);
  EXPECT_EQ(entitiesOf(drawing().currentSpaceId()), std::vector{line});
  EXPECT_EQ(other.saveAs(fileNamed(L"no folder/x").c_str()), Plenk::kSaveFailed);
}

TEST_F(DatabaseFilesTest, TheSaveJobRefusesANameThatDoesNotFitItsBlock) {
  fuzz::MemoryFiles files;
  host.setFileSystem(files);
  // 129 + 1 + 129 = 259 characters, the longest name that is accepted.
  const std::wstring longest = std::wstring(129, L'a') + L'/' + std::wstring(129, L'b');

  EXPECT_EQ(drawing().saveAs(nullptr), Plenk::kInvalidInput);
  EXPECT_EQ(drawing().saveAs((longest + L'c').c_str()), Plenk::kInvalidInput);
  // Again 259 elements of `wchar_t`, but the last one lies beyond 0xFFFF and takes two UTF-16
  // units, which makes 260. The limit counts units.
  EXPECT_EQ(drawing().saveAs((longest.substr(1) + L"𝄞").c_str()), Plenk::kInvalidInput);
  EXPECT_EQ(drawing().saveAs(longest.c_str()), kOk);
  EXPECT_THAT(files.contents, testing::ElementsAre(testing::Key(*zyn::toPath(longest))));
}

TEST_F(DatabaseFilesTest, ANameThatHoldsWhatIsNoCharacterNamesNoFile) {
  // U+FFFD is the usual replacement for characters that cannot be converted. If a bad name were
  // converted that way, it would hit this very file.
  const std::wstring kept = fileNamed(L"bad\uFFFDx.jvr");
  ASSERT_EQ(drawing().saveAs(kept.c_str()), kOk);
  // Added after the save, so an overwritten file would give itself away by holding this line.
  append(new ZynDbLine);

  // A high and a low surrogate without their partners, and the first value past the last code
  // point, 0x10FFFF.
  for (const wchar_t unpaired : {wchar_t(0xD800), wchar_t(0xDC00), wchar_t(0x110000)}) {
    SCOPED_TRACE(static_cast<int>(unpaired));
    const std::wstring file = fileNamed(std::wstring(L"bad") + unpaired + L"x.jvr");
    EXPECT_EQ(drawing().saveAs(file.c_str()), Plenk::kSaveFailed);
    EXPECT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), Plenk::kSaveFailed);
    ZynDbDatabase read(false, /*aside=*/true);
    EXPECT_EQ(read.readJvrFile(file.c_str()), Plenk::kNotApplicable);
  }
  ZynDbDatabase read(false, /*aside=*/true);
  ASSERT_EQ(read.readJvrFile(kept.c_str()), kOk);
  EXPECT_TRUE(entitiesOf(read.currentSpaceId()).empty());
  // The file saved first is the only one in the folder, so no refused save left anything behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(zyn::toPath(kept)->parent_path()), {}), 1);
}

TEST_F(DatabaseFilesTest, WithoutAComponentDwgFilesAreNeitherWrittenNorRead) {
  const std::wstring file = fileNamed(L"x.dwg");
  EXPECT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kDwgDefault), Plenk::kNotApplicable);
  EXPECT_TRUE(std::filesystem::is_empty(zyn::toPath(file)->parent_path()));

  // Without a version the native format is written, whatever the extension says. The DWG reader
  // must refuse it, and the refusal must not leave default contents in the empty drawing.
  ASSERT_EQ(drawing().saveAs(file.c_str()), kOk);
  ZynDbDatabase empty(false, /*aside=*/true);
  EXPECT_EQ(empty.readDwgFile(file.c_str()), Plenk::kNotApplicable);
  EXPECT_TRUE(empty.layerZero().isNull());
}

TEST_F(DatabaseFilesTest, APasswordIsNotWrittenToTheFile) {
  fuzz::MemoryFiles files;
  host.setFileSystem(files);
  constexpr const char* kPassword = "Geheim-7";  // text of code points below 128 is stored byte for byte
  ASSERT_EQ(drawing().saveAs(L"first.jvr"), kOk);
  // Reading with a password hands it to the drawing, and the next save is then searched for its
  // bytes.
  ASSERT_EQ(drawing().readJvrFile(L"first.jvr", 0, false, zyn::fromUtf8(kPassword).c_str()), kOk);
  ASSERT_EQ(drawing().saveAs(L"second.jvr"), kOk);
  EXPECT_EQ(files.contents.at(*zyn::toPath(L"second.jvr")).find(kPassword), std::string::npos);
}

// Notes the last request and answers with a chosen result, which may be a success code other than
// `S_OK`.
class RecordingDwgComponent final : public Component<IKwDwgIoComponent> {
 public:
  HRESULT writeDwg(const DwgRequest& request, FormatCode code) override {
    format = code;
    EXPECT_TRUE(request.settings);
    return record(request);
  }
  HRESULT readDwg(const DwgRequest& request) override {
    // Even a drawing made without default contents must have its current sheet by the time the
    // component is asked to read.
    EXPECT_TRUE(fetch(request.drawing, &IKwDatabase::currentSheet).get()) << "the default contents come first";
    return record(request);
  }

  HRESULT result = S_OK;
  std::wstring fileName;
  IKwDatabase* drawing = nullptr;
  int format = 0;

 private:
  HRESULT record(const DwgRequest& request) {
    EXPECT_TRUE(request.application && request.folders);
    fileName = request.fileName;
    drawing = request.drawing;
    return result;
  }
};

TEST_F(DatabaseFilesTest, TheFirstDwgComponentIsGivenTheWork) {
  const auto component = makeComponent<RecordingDwgComponent>();
  host.addComponent(component.get());
  // If this second component were given a request, the first one's notes would not match.
  host.addComponent(makeComponent<RecordingDwgComponent>().get());

  // Versions 23, 25, 27 and 31 have codes of their own; 24 and 0 both give 111.
  for (const auto& [version, code] : {std::pair{23, 108}, {25, 109}, {27, 110}, {31, 112}, {24, 111}, {0, 111}}) {
    EXPECT_EQ(drawing().saveAs(L"out.dwg", false, static_cast<ZynDb::ZynDbDwgVersion>(version)), kOk);
    EXPECT_EQ(component->format, code) << version;
  }
  EXPECT_EQ(component->fileName, L"out.dwg");
  EXPECT_TRUE(sameObject(component->drawing, drawing().implementation()));

  ZynDbDatabase empty(false, /*aside=*/true);
  EXPECT_EQ(empty.readDwgFile(L"in.dwg"), kOk);
  EXPECT_EQ(component->fileName, L"in.dwg");
  EXPECT_TRUE(sameObject(component->drawing, empty.implementation()));

  // `S_FALSE` counts as success for writing but not for reading, while a failure code is refused
  // for both.
  component->result = S_FALSE;
  EXPECT_EQ(drawing().saveAs(L"out.dwg", false, ZynDb::kDwgDefault), kOk);
  EXPECT_EQ(drawing().readDwgFile(L"in.dwg"), Plenk::kNotApplicable);
  component->result = E_FAIL;
  EXPECT_EQ(drawing().saveAs(L"out.dwg", false, ZynDb::kDwgDefault), Plenk::kNotApplicable);
}

TEST_F(DatabaseFilesTest, ALinetypeIsLoadedOrDefinedAnew) {
  // The lower-case name finds the definition, and the linetype is then available as "Dashed".
  ASSERT_EQ(drawing().loadLineTypeFile(L"dashed", L"linetypes.lin"), kOk);
  EXPECT_THAT(dashesOf(L"Dashed"), testing::ElementsAre(3, -0.75));

  const std::wstring file = fileNamed(L"own.lin");
  // Has the same name in another case, so loading it must replace the dashes of the existing
  // linetype.
  std::ofstream(*zyn::toPath(file)) << "*DASHED, longer\nA, 8, -2, 0\n";
  ASSERT_EQ(drawing().loadLineTypeFile(L"Dashed", file.c_str()), kOk);
  EXPECT_THAT(dashesOf(L"Dashed"), testing::ElementsAre(8, -2, 0));

  EXPECT_EQ(drawing().loadLineTypeFile(L"Chain", file.c_str()), Plenk::kNotAvailable);
  // A full path is taken literally: no such file exists in the test's folder, and the one that the
  // bare name finds must not stand in for it.
  EXPECT_EQ(drawing().loadLineTypeFile(L"Chain", fileNamed(L"linetypes.lin").c_str()), Plenk::kNotAvailable);
  EXPECT_EQ(drawing().loadLineTypeFile(L"Chain", nullptr), Plenk::kNullArgument);
  EXPECT_FALSE(open<ZynDbLinetypeTable>(drawing().linetypeTableId()).has(L"Chain"));
}

}  // namespace
