#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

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
    return std::distance(std::filesystem::directory_iterator(zyn::toPath(file)->parent_path()), {});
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

constexpr uid_t kNobody = 65534;

/// Runs the work in a child process, as an unprivileged user, and hands its result back. Nothing when the privileges
/// of root cannot be given up.
template <class Result, class Work>
std::optional<Result> runUnprivileged(Work work) {
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    const bool unprivileged =
        ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
    try {
      if (::write(pipe[1], &unprivileged, sizeof unprivileged) == sizeof unprivileged && unprivileged) {
        const Result result = work();
        (void)!::write(pipe[1], &result, sizeof result);
      }
    } catch (...) {  // the child answers nothing, and runs no further tests
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  bool unprivileged = false;
  Result result{};
  const bool ran = child > 0 && ::read(pipe[0], &unprivileged, sizeof unprivileged) == sizeof unprivileged;
  const bool answered = ran && unprivileged && ::read(pipe[0], &result, sizeof result) == sizeof result;
  ::close(pipe[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  if (!ran || !unprivileged) return std::nullopt;
  if (!answered) ADD_FAILURE() << "the work ended without an answer";
  return result;
}

std::string bytesOf(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

using ReadOnlyFileTest = DrawingTest;

TEST_F(ReadOnlyFileTest, NeitherFormOfSavingReplacesAFileThatItsOwnerHasMadeReadOnly) {
  const std::filesystem::path path = *zyn::toPath(fileNamed(L"read-only.jvr"));
  // Root may write any file, so the owner is another user, to whom the folder is handed.
  if (::geteuid() == 0 && ::chown(path.parent_path().c_str(), kNobody, kNobody) != 0) {
    GTEST_SKIP() << "the folder cannot be handed to an unprivileged user";
  }

  struct Outcome {
    Plenk::ErrorStatus whileWritable, native, job;
    bool unchanged;
  };
  const auto outcome = runUnprivileged<Outcome>([&] {
    const std::wstring file = zyn::fromPath(path);
    Outcome result{drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent)};
    ::chmod(path.c_str(), 0444);
    struct stat before {};
    ::stat(path.c_str(), &before);
    const std::string bytes = bytesOf(path);

    append(new ZynDbLine);
    result.native = drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent);
    result.job = drawing().saveAs(file.c_str());
    struct stat after {};
    result.unchanged = ::stat(path.c_str(), &after) == 0 && after.st_ino == before.st_ino &&
                       after.st_mode == before.st_mode && bytesOf(path) == bytes &&
                       std::distance(std::filesystem::directory_iterator(path.parent_path()), {}) == 1;
    return result;
  });
  if (!outcome) GTEST_SKIP() << "no unprivileged user to run as";

  EXPECT_EQ(outcome->whileWritable, kOk);
  EXPECT_EQ(outcome->native, Plenk::kSaveFailed);
  EXPECT_EQ(outcome->job, Plenk::kSaveFailed);
  EXPECT_TRUE(outcome->unchanged);
}

/// The real files, but for one of the questions asked of the target before anything is written, which it answers as
/// the operating system does when it cannot tell or may not.
class DoubtingFiles final : public zynhost::FileSystem {
 public:
  enum Question { kType, kCanonicalPath, kLeaveToWrite };

  explicit DoubtingFiles(Question doubted) : doubted_(doubted) {}

  bool hasCreated() const { return created_; }

  std::filesystem::file_type typeOf(const Path& path) override {
    return doubted_ == kType ? std::filesystem::file_type::none : FileSystem::typeOf(path);
  }
  std::optional<Path> canonical(const Path& path) override {
    return doubted_ == kCanonicalPath ? std::nullopt : FileSystem::canonical(path);
  }
  bool mayWrite(const Path& path) override { return doubted_ != kLeaveToWrite && FileSystem::mayWrite(path); }
  std::optional<File> create(const Path& path, const Path& model) override {
    created_ = true;
    return FileSystem::create(path, model);
  }

 private:
  Question doubted_;
  bool created_ = false;
};

using TargetQuestionTest = DrawingTest;

TEST_F(TargetQuestionTest, NeitherFormOfSavingWritesAnythingWhereTheFileSystemDoubtsTheTarget) {
  const std::wstring file = fileNamed(L"drawing.jvr");
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  const std::string bytes = bytesOf(*zyn::toPath(file));
  append(new ZynDbLine);

  for (const auto question : {DoubtingFiles::kType, DoubtingFiles::kCanonicalPath, DoubtingFiles::kLeaveToWrite}) {
    SCOPED_TRACE(question);
    DoubtingFiles files(question);
    host.setFileSystem(files);
    const Plenk::ErrorStatus native = drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent);
    const Plenk::ErrorStatus job = drawing().saveAs(file.c_str());
    host.setFileSystem(zynhost::FileSystem::real());

    EXPECT_EQ(native, Plenk::kSaveFailed);
    EXPECT_EQ(job, Plenk::kSaveFailed);
    EXPECT_FALSE(files.hasCreated());
    EXPECT_EQ(bytesOf(*zyn::toPath(file)), bytes);
  }
}

}  // namespace
