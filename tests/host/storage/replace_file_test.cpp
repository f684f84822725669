#include <iterator>

#include <platform/text/paths.h>
#include <zyndb/line.h>
#include <zynhost/file_system.h>

#include "tests/support/drawing_test.h"

namespace {

/// The real files, until the n-th call fails. A failed write gets half of its bytes through, as on a full disk.
class FailingFiles final : public zynhost::FileSystem {
 public:
  /// With `stops`, nothing after that call reaches the disk either, as if the process had died.
  FailingFiles(int failingCall, bool stops) : callsLeft_(failingCall), stops_(stops) {}

  bool hasFailed() const { return callsLeft_ <= 0; }

  std::optional<File> create(const Path& path, const Path& model) override {
    return works() ? FileSystem::create(path, model) : std::nullopt;
  }
  bool write(File file, std::span<const std::byte> bytes) override {
    flushed_ = false;
    if (works()) return FileSystem::write(file, bytes);
    if (callsLeft_ == 0) FileSystem::write(file, bytes.first(bytes.size() / 2));
    return false;
  }
  bool flush(File) override { return flushed_ = works(); }
  bool close(File file) override { return FileSystem::close(file) && works(); }
  bool rename(const Path& from, const Path& to) override {
    EXPECT_TRUE(flushed_) << "a power cut could leave the new name on an incomplete file";
    return works() && FileSystem::rename(from, to);
  }
  void remove(const Path& path) override {
    if (works()) FileSystem::remove(path);
  }

 private:
  bool works() { return stops_ ? --callsLeft_ > 0 : --callsLeft_ != 0; }

  int callsLeft_;
  bool stops_;
  bool flushed_ = false;
};

class ReplaceFileTest : public DrawingTest, public testing::WithParamInterface<bool> {
 protected:
  std::size_t linesInFile() const {
    ZynDbDatabase read;
    EXPECT_EQ(read.readJvrFile(file.c_str()), kOk);
    return entitiesOf(read.currentSpaceId()).size();
  }
  auto filesInFolder() const {
    return std::distance(std::filesystem::directory_iterator(zyn::toPath(file).parent_path()), {});
  }

  const std::wstring file = fileNamed(L"drawing.jvr");
};

TEST_P(ReplaceFileTest, WhicheverCallFailsTheFileIsWhollyOldOrWhollyNew) {
  const bool stops = GetParam();
  ASSERT_EQ(drawing().saveAs(file.c_str()), kOk);
  append(new ZynDbLine);

  int call = 1;
  for (;; ++call) {
    FailingFiles files(call, stops);
    host.setFileSystem(files);
    const Plenk::ErrorStatus status = drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent);
    host.setFileSystem(zynhost::FileSystem::real());

    ASSERT_EQ(status, files.hasFailed() ? Plenk::kSaveFailed : kOk) << "call " << call;
    ASSERT_EQ(linesInFile(), status == kOk ? 1U : 0U) << "call " << call;
    ASSERT_TRUE(stops || filesInFolder() == 1) << "call " << call;
    if (status == kOk) break;
  }
  EXPECT_GT(call, 5) << "create, write, flush, close and rename";
}

INSTANTIATE_TEST_SUITE_P(FailingOrStopping, ReplaceFileTest, testing::Bool());

}  // namespace
