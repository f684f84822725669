/*
 * Saves small drawings while chosen steps of the file system fail, stop, wait or give no answer,
 * and checks what the folder holds afterwards. The subclasses of zynhost::FileSystem interfere
 * with some calls and pass the others to the real one. Where another user or a sudden death is
 * needed, the save runs in a forked child, which reports through a pipe or its exit status. Many
 * tests save an empty drawing, append a line and save again, so that 0 lines in the file mean the
 * old content and 1 the new.
 */
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <platform/text/paths.h>
#include <platform/text/unicode.h>
#include <zyndb/line.h>
#include <zynhost/file_system.h>

#include "tests/support/drawing_test.h"

namespace {

/// The real files, until the n-th call fails. A failed write gets half of its bytes through, as on a full disk.
class FailingFiles final : public zynhost::FileSystem {
 public:
  /// With `stops`, nothing after that call reaches the disk either, as if the process had died.
  FailingFiles(int failingCall, bool stops) : callsLeft_(failingCall), stops_(stops) {}

  // The count reaches 0 at the failing call and only falls from there, so this stays true
  // afterwards.
  bool hasFailed() const { return callsLeft_ <= 0; }

  std::optional<Folder> openFolder(const Path& path) override {
    return works() ? FileSystem::openFolder(path) : std::nullopt;
  }
  std::optional<File> create(Folder folder, const Path& name, const Path& model) override {
    return works() ? FileSystem::create(folder, name, model) : std::nullopt;
  }
  bool write(File file, std::span<const std::byte> bytes) override {
    // New bytes outdate an earlier flush, so the mark is taken back before anything else.
    flushed_ = false;
    if (works()) return FileSystem::write(file, bytes);
    // The count is exactly 0 only at the failing call; later calls of a stopped run see -1 or less
    // and write nothing. Of 5 bytes, 5 / 2 = 2 get through.
    if (callsLeft_ == 0) FileSystem::write(file, bytes.first(bytes.size() / 2));
    return false;
  }
  // Nothing is passed to the real flush: the mark only lets rename check that a flush came after
  // the last write.
  bool flush(File) override { return flushed_ = works(); }
  bool name(Folder folder, File file, const Path& name) override {
    return works() && FileSystem::name(folder, file, name);
  }
  bool rename(Folder folder, const Path& from, const Path& to) override {
    EXPECT_TRUE(flushed_) << "a power cut could leave the new name on an incomplete file";
    return works() && FileSystem::rename(folder, from, to);
  }
  void remove(Folder folder, const Path& name, File file) override {
    if (works()) FileSystem::remove(folder, name, file);
  }
  // The real file is closed first, whatever the count says, so that a failing close spoils the
  // answer but leaks no descriptor.
  bool close(File file) override { return FileSystem::close(file) && works(); }

 private:
  // Takes one off per call, so an operation must ask exactly once. Starting from 3, calls 1 and 2
  // leave 2 and 1 and work, and call 3 leaves 0 and fails. Call 4 leaves -1, which works again
  // unless stops_ is set.
  bool works() { return stops_ ? --callsLeft_ > 0 : --callsLeft_ != 0; }

  int callsLeft_;
  bool stops_;
  bool flushed_ = false;
};

class SavedFileTest : public DrawingTest {
 protected:
  // Reads into a fresh database, so the count comes from the disk and not from the drawing in
  // memory.
  std::size_t linesInFile() const {
    ZynDbDatabase read;
    EXPECT_EQ(read.readJvrFile(file.c_str()), kOk);
    return entitiesOf(read.currentSpaceId()).size();
  }
  // Counts every entry whatever its name, so 1 means that nothing lies beside the drawing.
  auto filesInFolder() const {
    return std::distance(std::filesystem::directory_iterator(zyn::toPath(file)->parent_path()), {});
  }

  const std::wstring file = fileNamed(L"drawing.jvr");
};

class ReplaceFileTest : public SavedFileTest, public testing::WithParamInterface<bool> {};

TEST_P(ReplaceFileTest, WhicheverCallFailsTheFileIsWhollyOldOrWhollyNew) {
  const bool stops = GetParam();
  ASSERT_EQ(drawing().saveAs(file.c_str()), kOk);
  append(new ZynDbLine);

  // Each round lets one more call through, until a save succeeds. The number of steps is not fixed
  // here, so a save that gains one is still covered.
  int call = 1;
  for (;; ++call) {
    FailingFiles files(call, stops);
    host.setFileSystem(files);
    const Plenk::ErrorStatus status = drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent);
    // The local object ends with this round, so the host must not keep using it.
    host.setFileSystem(zynhost::FileSystem::real());

    // Once the new file has taken the old one's place, a step that fails no longer matters: the answer says which
    // file is there.
    ASSERT_TRUE(status == kOk || files.hasFailed()) << "call " << call;
    ASSERT_EQ(linesInFile(), status == kOk ? 1U : 0U) << "call " << call;
    // A stopped save cannot remove its own file either, so leftovers are allowed in that mode
    // until the save that succeeds.
    ASSERT_TRUE(stops || filesInFolder() == 1) << "call " << call;
    if (status == kOk) break;
  }
  // The loop ends at the first call whose failure does not fail the save, so 8 or more means that
  // calls 1 to 7 each made it fail.
  EXPECT_GT(call, 7) << "open the folder, create, write, flush, name and rename";
  EXPECT_EQ(filesInFolder(), 1) << "a save removes what those that stopped left";
}

// Runs the test twice: with a single failure, after which the save can still tidy up, and with
// every later counted call failing too.
INSTANTIATE_TEST_SUITE_P(FailingOrStopping, ReplaceFileTest, testing::Bool());

constexpr uid_t kNobody = 65534;

/// A user by number, which needs no entry in the system's lists, with its group and the others that it belongs to.
struct User {
  uid_t uid;
  gid_t gid;
  std::vector<gid_t> groups;
};

/// Runs the work in a child process, as the user, and hands its result back. Nothing when this process, unless it is
/// that user already, may not become the user.
template <class Result, class Work>
std::optional<Result> runAs(const User& user, Work work) {
  // The child sends first whether it became the user, then the result. The result travels as raw
  // bytes, so it must be trivially copyable. An expectation that fails inside the work counts only
  // in the child, so the work has to return what the caller is to check.
  int pipe[2];
  if (::pipe(pipe) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    // The groups go before the user id, because setresuid gives up the privilege that changing
    // them takes. A process that already is the user skips all three calls and keeps the groups it
    // has.
    const bool changed = ::geteuid() == user.uid || (::setgroups(user.groups.size(), user.groups.data()) == 0 &&
                                                     ::setresgid(user.gid, user.gid, user.gid) == 0 &&
                                                     ::setresuid(user.uid, user.uid, user.uid) == 0);
    try {
      if (::write(pipe[1], &changed, sizeof changed) == sizeof changed && changed) {
        const Result result = work();
        (void)!::write(pipe[1], &result, sizeof result);
      }
    } catch (...) {  // the child answers nothing, and runs no further tests
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  bool changed = false;
  Result result{};
  // The parent has closed its writing end, so a child that dies early ends this read with 0 bytes
  // instead of leaving it waiting.
  const bool ran = child > 0 && ::read(pipe[0], &changed, sizeof changed) == sizeof changed;
  const bool answered = ran && changed && ::read(pipe[0], &result, sizeof result) == sizeof result;
  ::close(pipe[0]);
  if (child > 0) ::waitpid(child, nullptr, 0);
  // Not becoming the user is left to the caller, who may skip or fail. Work that began but sent no
  // result is a failure, and a value-initialised result is returned then.
  if (!ran || !changed) return std::nullopt;
  if (!answered) ADD_FAILURE() << "the work ended without an answer";
  return result;
}

/// As an unprivileged user: root gives up its privileges, any other user runs the work as itself.
template <class Result, class Work>
std::optional<Result> runUnprivileged(Work work) {
  return ::geteuid() == 0 ? runAs<Result>({kNobody, kNobody, {}}, work)
                          : runAs<Result>({::geteuid(), ::getegid(), {}}, work);
}

std::string bytesOf(const std::filesystem::path& path) {
  std::ostringstream bytes;
  // An empty file and one that cannot be opened both give an empty string.
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

using ReadOnlyFileTest = DrawingTest;

TEST_F(ReadOnlyFileTest, NeitherFormOfSavingReplacesAFileThatItsOwnerHasMadeReadOnlyWhoeverSaves) {
  // Root may write any file, so the owner is also another user, to whom a folder of its own is handed.
  const std::filesystem::path byOwner = zyn::toPath(fileNamed(L"by its owner")).value();
  const std::filesystem::path byRoot = zyn::toPath(fileNamed(L"by root")).value();
  std::filesystem::create_directory(byOwner);
  std::filesystem::create_directory(byRoot);
  // Mode 0711 lets the other user pass through the parent folder to its own. Without root none of
  // this is needed, as the folders already belong to the user who saves.
  if (::geteuid() == 0 &&
      (::chmod(byOwner.parent_path().c_str(), 0711) != 0 || ::chown(byOwner.c_str(), kNobody, kNobody) != 0)) {
    GTEST_SKIP() << "the folder cannot be handed to an unprivileged user";
  }

  struct Outcome {
    Plenk::ErrorStatus whileWritable, native, job;
    bool unchanged;
  };
  // Builds the work for one folder, to be run in a child. The child changes its own copy of the
  // drawing, so the line appended there never reaches the parent, and the run for root starts from
  // the empty drawing again.
  const auto savingOverAReadOnlyFileIn = [&](const std::filesystem::path& folder) {
    return [&, folder] {
      const std::filesystem::path path = folder / "read-only.jvr";
      const std::wstring file = zyn::fromPath(path);
      Outcome result{drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent)};
      ::chmod(path.c_str(), 0444);
      struct stat before {};
      ::stat(path.c_str(), &before);
      const std::string bytes = bytesOf(path);

      // Without a change to the drawing, a save that went through could leave the same bytes.
      append(new ZynDbLine);
      result.native = drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent);
      result.job = drawing().saveAs(file.c_str());
      struct stat after {};
      // The inode number gives away a replaced file even if its contents are equal, and the count
      // of 1 a leftover beside it.
      result.unchanged = ::stat(path.c_str(), &after) == 0 && after.st_ino == before.st_ino &&
                         after.st_mode == before.st_mode && bytesOf(path) == bytes &&
                         std::distance(std::filesystem::directory_iterator(folder), {}) == 1;
      return result;
    };
  };
  const auto byItsOwner = runUnprivileged<Outcome>(savingOverAReadOnlyFileIn(byOwner));
  if (!byItsOwner) GTEST_SKIP() << "no unprivileged user to run as";
  std::vector outcomes{std::pair("by its owner", *byItsOwner)};
  // Permission bits do not stop root from writing, so here the refusal has to come from the save
  // and not from the kernel.
  if (::geteuid() == 0) {
    outcomes.emplace_back("by root", runAs<Outcome>({0, 0, {}}, savingOverAReadOnlyFileIn(byRoot)).value());
  }

  for (const auto& [who, outcome] : outcomes) {
    SCOPED_TRACE(who);
    EXPECT_EQ(outcome.whileWritable, kOk);
    EXPECT_EQ(outcome.native, Plenk::kSaveFailed);
    EXPECT_EQ(outcome.job, Plenk::kSaveFailed);
    EXPECT_TRUE(outcome.unchanged);
  }
}

using OwnerTest = DrawingTest;

TEST_F(OwnerTest, ASaveKeepsTheOwnerGroupAndPermissionsOfTheFileOrIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may act as the two users that this takes";
  constexpr uid_t kOwner = 61000;
  constexpr uid_t kSaver = 61001;
  constexpr gid_t kTeam = 61002;
  const User root{0, 0, {}};
  // The team is only a supplementary group. A file that the saver makes normally gets group 61001,
  // so the save has to hand it to 61002 to keep the group.
  const User saver{kSaver, kSaver, {kTeam}};
  // A folder that the team shares.
  const std::filesystem::path folder = zyn::toPath(fileNamed(L"team")).value();
  std::filesystem::create_directory(folder);
  ASSERT_EQ(::chmod(folder.parent_path().c_str(), 0711), 0);
  ASSERT_EQ(::chown(folder.c_str(), 0, kTeam), 0);
  // Group write on the folder lets the saver make and rename files in it, so its refusal in the
  // last case cannot come from the folder.
  ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);

  struct Case {
    const char* what;
    User by;
    uid_t owner;
    mode_t mode;
    bool saved;
  };
  // In the last case mode 0664 would let the saver write the file, but only a privileged process
  // may give a file away. A replacement would change the owner from 61000 to 61001, so the save
  // must be refused.
  for (const Case& each : {Case{"root, another's file that it does not let others read", root, kOwner, 0640, true},
                           Case{"a member of the team, its own file of the team", saver, kSaver, 0664, true},
                           Case{"a member of the team, another member's file", saver, kOwner, 0664, false}}) {
    SCOPED_TRACE(each.what);
    const std::filesystem::path path = folder / "drawing.jvr";
    ASSERT_EQ(drawing().saveAs(zyn::fromPath(path).c_str(), false, ZynDb::kJvrCurrent), kOk);
    ASSERT_EQ(::chown(path.c_str(), each.owner, kTeam), 0);
    ASSERT_EQ(::chmod(path.c_str(), each.mode), 0);
    const std::string bytes = bytesOf(path);
    append(new ZynDbLine);

    const auto status = runAs<Plenk::ErrorStatus>(
        each.by, [&] { return drawing().saveAs(zyn::fromPath(path).c_str(), false, ZynDb::kJvrCurrent); });
    ASSERT_TRUE(status) << "the user cannot be taken on";
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(*status, each.saved ? kOk : Plenk::kSaveFailed);
    // The appended line makes the bytes differ after a save, so they are equal exactly when it was
    // refused.
    EXPECT_EQ(bytesOf(path) == bytes, !each.saved);
    EXPECT_EQ(after.st_uid, each.owner);
    EXPECT_EQ(after.st_gid, kTeam);
    EXPECT_EQ(after.st_mode & 07777, each.mode);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  }
}

/// The real files, but the process is killed at one step of a save, as a user may kill it.
class KillingFiles final : public zynhost::FileSystem {
 public:
  enum Step { kFlush, kRename };

  explicit KillingFiles(Step step) : step_(step) {}

  bool flush(File file) override { return survives(kFlush) && FileSystem::flush(file); }
  bool rename(Folder folder, const Path& from, const Path& to) override {
    return survives(kRename) && FileSystem::rename(folder, from, to);
  }

 private:
  bool survives(Step step) const {
    // SIGKILL cannot be caught, so no destructor or handler gets to tidy up. The answer true is
    // for the other step and lets the callers chain the real call.
    if (step == step_) ::raise(SIGKILL);
    return true;
  }

  Step step_;
};

/// Whether the file system makes files without a name in the folder.
bool makesUnnamedFiles(const std::filesystem::path& folder) {
  // The file never gets an entry in the folder, so closing it makes it vanish and the question
  // leaves no trace.
  const int file = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (file >= 0) ::close(file);
  return file >= 0;
}

using KilledSaveTest = SavedFileTest;

TEST_F(KilledSaveTest, WhatAKilledSaveLeavesTheNextSaveIntoTheFolderRemoves) {
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  append(new ZynDbLine);
  // A file that has no name yet goes with the process.
  const int leftBeforeItsName = makesUnnamedFiles(zyn::toPath(file)->parent_path()) ? 0 : 1;

  // Both rounds use the same folder. Where unnamed files are not made, the first kill leaves one;
  // the second save must remove it before it dies leaving its own, so the folder holds 1 + 1 = 2
  // entries and not 3.
  for (const auto& [step, left] :
       {std::pair(KillingFiles::kFlush, leftBeforeItsName), std::pair(KillingFiles::kRename, 1)}) {
    SCOPED_TRACE(step);
    const pid_t child = ::fork();
    if (child == 0) {
      // Set in the child only, so the parent's host keeps the real files for the last save.
      KillingFiles files(step);
      host.setFileSystem(files);
      drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A save that never reached the step would end with _exit(0) and be caught here.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(filesInFolder(), 1 + left);
    EXPECT_EQ(linesInFile(), 0U);
  }
  ASSERT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk);
  EXPECT_EQ(filesInFolder(), 1);
  EXPECT_EQ(linesInFile(), 1U);
}

/// The real files, but a save waits before its file takes the target's place, until it is let go on.
class PausingFiles final : public zynhost::FileSystem {
 public:
  bool rename(Folder folder, const Path& from, const Path& to) override {
    // A promise can be set only once, so an object serves a single rename; a second one would
    // throw.
    paused.set_value();
    goOn.get_future().wait();
    return FileSystem::rename(folder, from, to);
  }

  std::promise<void> paused;
  std::promise<void> goOn;
};

using LiveSaveTest = SavedFileTest;

TEST_F(LiveSaveTest, ASaveIntoTheFolderLeavesTheFileOfOneThatIsGoingOn) {
  PausingFiles files;
  std::future<void> paused = files.paused.get_future();
  std::future<Plenk::ErrorStatus> first = std::async(std::launch::async, [&] {
    // Becomes the application of this thread, so the line goes into its drawing and not into the
    // one saved as second.jvr.
    zynhost::Application other;
    other.setFileSystem(files);
    append(new ZynDbLine);
    return drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent);
  });
  // The limit turns a save that never reaches its rename into a failure instead of a hang.
  const bool waits = paused.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  EXPECT_TRUE(waits);
  if (waits) {
    EXPECT_EQ(drawing().saveAs(fileNamed(L"second.jvr").c_str(), false, ZynDb::kJvrCurrent), kOk);
  }
  // Let go even if it was not seen waiting: the first save may arrive late, and first.get() would
  // then block for good.
  files.goOn.set_value();

  // Had the second save removed the waiting file, the rename would have found nothing to move and
  // this would not be kOk.
  EXPECT_EQ(first.get(), kOk);
  EXPECT_EQ(linesInFile(), 1U);
  EXPECT_EQ(filesInFolder(), 2);
}

/// The names in a folder, each with its kind and, for a link, what it holds.
std::set<std::tuple<std::string, std::filesystem::file_type, std::string>> entriesOf(
    const std::filesystem::path& folder) {
  std::set<std::tuple<std::string, std::filesystem::file_type, std::string>> entries;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Links are described themselves and not followed, so one that leads nowhere can be listed
    // too. The set makes the order of the directory irrelevant.
    const bool isLink = entry.is_symlink();
    entries.emplace(entry.path().filename(), entry.symlink_status().type(),
                    isLink ? std::filesystem::read_symlink(entry.path()).native() : "");
  }
  return entries;
}

using TargetKindTest = DrawingTest;

TEST_F(TargetKindTest, NeitherFormOfSavingWritesWhereTheTargetIsNoRegularFileOrALinkThatLeadsNowhere) {
  const std::filesystem::path folder = zyn::toPath(fileNamed(L"")).value();
  std::filesystem::create_directory(folder / "folder");
  std::filesystem::create_directory_symlink("folder", folder / "link to a folder");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/null", folder / "link to a device");
  std::filesystem::create_symlink("missing.jvr", folder / "link that leads nowhere");
  const auto before = entriesOf(folder);

  for (const char* name :
       {"folder", "link to a folder", "pipe", "link to a device", "link that leads nowhere", "no folder/drawing.jvr"}) {
    SCOPED_TRACE(name);
    const std::wstring file = zyn::fromPath(folder / name);
    EXPECT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), Plenk::kSaveFailed);
    EXPECT_EQ(drawing().saveAs(file.c_str()), Plenk::kSaveFailed);
  }
  // Would show a missing.jvr made through the link, a link or pipe replaced by a file, and any
  // leftover.
  EXPECT_EQ(entriesOf(folder), before);
  // As root, a save that followed the link and renamed over its target would put a regular file in
  // the device's place.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

using LongPathTest = DrawingTest;

TEST_F(LongPathTest, AFileThatCanBeOpenedSavesAgainAndAgainHoweverLongItsFoldersPath) {
  // A folder whose path leaves room for the file's name but not for a longer one beside it.
  constexpr std::size_t kMostPathBytes = 4095;
  constexpr std::size_t kFolderPathBytes = 4080;
  constexpr std::size_t kNameBytes = 200;
  std::string deep = zyn::toPath(fileNamed(L"")).value().parent_path();
  while (deep.size() + 2 * (kNameBytes + 1) < kFolderPathBytes) deep += '/' + std::string(kNameBytes, 'd');
  deep += '/' + std::string(kFolderPathBytes - deep.size() - 1, 'e');
  std::filesystem::create_directories(deep);
  // With the folder at 4080 bytes, 4095 - 4080 - 1 - 4 leaves 10 letters, so the name takes 14
  // bytes and the slash the last one.
  const std::string absolute = deep + '/' + std::string(kMostPathBytes - deep.size() - 1 - 4, 'f') + ".jvr";
  ASSERT_EQ(absolute.size(), kMostPathBytes);

  const int workingFolder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::chdir(deep.c_str()), 0);
  // The second name is relative to the deep folder, which is why the test moves there; its full
  // path would have 4080 + 1 + 11 = 4092 bytes.
  for (const std::string& name : {absolute, std::string("drawing.jvr")}) {
    SCOPED_TRACE(name.size());
    const std::wstring file = zyn::fromUtf8(name);
    // The first save makes the file and the second has one to replace.
    for (int save = 0; save < 2; ++save) {
      EXPECT_EQ(drawing().saveAs(file.c_str(), false, ZynDb::kJvrCurrent), kOk) << "save " << save;
    }
    ZynDbDatabase read;
    EXPECT_EQ(read.readJvrFile(file.c_str()), kOk);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);
  ::fchdir(workingFolder);
  ::close(workingFolder);
}

/// The real files, but for one of the questions asked of the target before anything is written, which it answers as
/// the operating system does when it cannot tell or may not.
class DoubtingFiles final : public zynhost::FileSystem {
 public:
  enum Question { kType, kCanonicalPath, kLeaveToWrite };

  explicit DoubtingFiles(Question doubted) : doubted_(doubted) {}

  bool hasCreated() const { return created_; }

  std::filesystem::file_type typeOf(const Path& path) override {
    // The standard library answers none when a status cannot be determined, which differs from
    // not_found for a file that is not there.
    return doubted_ == kType ? std::filesystem::file_type::none : FileSystem::typeOf(path);
  }
  std::optional<Path> canonical(const Path& path) override {
    return doubted_ == kCanonicalPath ? std::nullopt : FileSystem::canonical(path);
  }
  bool mayWrite(const Path& path) override { return doubted_ != kLeaveToWrite && FileSystem::mayWrite(path); }
  std::optional<File> create(Folder folder, const Path& name, const Path& model) override {
    // Noted before the real call, so an attempt counts even if it fails.
    created_ = true;
    return FileSystem::create(folder, name, model);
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
  // Through a link, whose path is asked for.
  const std::wstring link = fileNamed(L"link.jvr");
  std::filesystem::create_symlink("drawing.jvr", *zyn::toPath(link));
  append(new ZynDbLine);

  for (const auto question : {DoubtingFiles::kType, DoubtingFiles::kCanonicalPath, DoubtingFiles::kLeaveToWrite}) {
    SCOPED_TRACE(question);
    DoubtingFiles files(question);
    host.setFileSystem(files);
    const Plenk::ErrorStatus native = drawing().saveAs(link.c_str(), false, ZynDb::kJvrCurrent);
    const Plenk::ErrorStatus job = drawing().saveAs(link.c_str());
    host.setFileSystem(zynhost::FileSystem::real());

    EXPECT_EQ(native, Plenk::kSaveFailed);
    EXPECT_EQ(job, Plenk::kSaveFailed);
    // Stricter than comparing the folder, as it also catches a file that was begun and removed
    // again.
    EXPECT_FALSE(files.hasCreated());
    EXPECT_EQ(bytesOf(*zyn::toPath(file)), bytes);
  }
}

}  // namespace
