/*
 * Tests a key-value store kept in a folder, above all what is on disk after a reopen, a crash, a
 * second opener, an unreadable file or a failed write. Writes are seen at once by the store that
 * made them but reach the disk together, at Commit, at a due SaveStep or when the store is closed.
 * Crash cases run in a forked child that ends without destroying its store, since closing would
 * commit and hide the loss. Each test has its own temporary folder, so stores meet only where a
 * test opens the same folder again.
 */
#include "engine/store/pref_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

#include "engine/log_capture.h"
#include "engine/temp_folder.h"
#include "support/engine_fixture.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

class PrefStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return folder_.Path() / PrefStore::kFileName; }

  test::TempFolder folder_;
};

// Runs `body` in a child process and returns its exit code; the child never returns into the test.
template <typename Body>
int InChild(Body body) {
  const pid_t child = ::fork();
  // _exit skips the destructors of the child's copy of the fixture; running them would delete the
  // folder the parent still uses.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PrefStoreTest, KeepsEveryOperationAcrossAReopen) {
  {
    PrefStore store(folder_.Path());
    store.SetString("coin", "1500");
    store.SetInt("total_rv", -3);
    store.SetString("gone", "x");
    store.SetString("empty", "");
    store.DeleteKey("gone");
    store.DeleteKey("never-there");
    EXPECT_EQ(store.GetString("coin"), "1500");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_TRUE(store.Commit());
  }
  {
    PrefStore store(folder_.Path());
    // Keys come back sorted, not in the order written; a key with an empty value still counts, a
    // deleted one does not.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coin", "empty", "total_rv"}));
    EXPECT_EQ(store.GetInt("total_rv"), -3);
    EXPECT_EQ(store.GetInt("coin"), 1500);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetString("missing"), "");
    store.SetString("word", "12abc");
    EXPECT_EQ(store.GetInt("word", 9), 9);

    // The order of these two must hold within one commit: DeleteAll applied last would take
    // "after" with it.
    store.DeleteAll();
    store.SetString("after", "1");
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_EQ(PrefStore(folder_.Path()).Keys(), (std::vector<std::string>{"after"}));
}

TEST_F(PrefStoreTest, WritesWaitForTheSaveStepAndLandTogether) {
  const int code = InChild([&]() -> int {
    PrefStore store(folder_.Path());
    store.SetString("gem", "90");
    store.SetString("sword", "owned");
    store.SaveStep(0.0);
    // This write and the next are pending when the child goes, so the reopened store must show gem
    // as 90 and no shield. Returning from the body instead of calling _exit would close the store
    // and commit them.
    store.SetString("gem", "80");
    store.SetString("shield", "owned");
    ::_exit(store.HasPendingWrites() ? 0 : 1);  // gone before the next save step
  });
  ASSERT_EQ(code, 0);
  const PrefStore store(folder_.Path());
  EXPECT_EQ(store.GetString("gem"), "90");
  EXPECT_EQ(store.GetString("sword"), "owned");
  EXPECT_FALSE(store.HasKey("shield"));
}

TEST_F(PrefStoreTest, ClosingCommitsWhatIsPending) {
  PrefStore(folder_.Path()).SetString("level", "12");
  EXPECT_EQ(PrefStore(folder_.Path()).GetString("level"), "12");
}

TEST_F(PrefStoreTest, ASecondCopyIsTurnedAwayAndChangesNothing) {
  PrefStore store(folder_.Path());
  store.SetString("coin", "5");
  ASSERT_TRUE(store.Commit());
  const auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.Path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto before = listing();

  const int code = InChild([&] {
    try {
      PrefStore second(folder_.Path());
    } catch (const StoreError& error) {
      const std::string message = error.what();
      // The exit codes tell the cases apart: 0 for the expected one-line message, 2 for another
      // text, 1 when the second store opened.
      return message.find("Another copy") != std::string::npos && message.find('\n') == std::string::npos ? 0
                                                                                                          : 2;
    }
    return 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(listing(), before);
  store.SetString("coin", "6");
  EXPECT_TRUE(store.Commit());
}

TEST_F(PrefStoreTest, AFolderThatCannotBeMadeIsAnError) {
  std::ofstream(folder_.Path() / "plain-file") << "x";
  EXPECT_THROW(PrefStore(folder_.Path() / "plain-file" / "data"), StoreError);
}

TEST_F(PrefStoreTest, AnUnreadableStoreIsSetAsideNeverOverwritten) {
  const auto writeGarbage = [&](const std::string& text) { std::ofstream(File(), std::ios::binary) << text; };
  // Makes a well-formed database whose prefs table has another shape; it must be set aside just as
  // plain garbage is.
  const auto writeOtherShape = [&] {
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs(key INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  };
  writeGarbage(std::string(4096, 'x'));
  {
    const PrefStore store(folder_.Path());
    ASSERT_TRUE(store.SetAsideFile());
    EXPECT_EQ(fs::file_size(*store.SetAsideFile()), 4096u);
    EXPECT_TRUE(store.Keys().empty());
  }
  fs::remove(File());
  writeOtherShape();
  PrefStore store(folder_.Path());
  ASSERT_TRUE(store.SetAsideFile());
  // The first set-aside file must keep its 4096 bytes, so the second needs another name rather
  // than taking its place.
  EXPECT_NE(store.SetAsideFile()->filename(), "save.db.unreadable-1");
  EXPECT_EQ(fs::file_size(folder_.Path() / "save.db.unreadable-1"), 4096u);
  store.SetString("fresh", "yes");
  EXPECT_TRUE(store.Commit());
}

TEST_F(PrefStoreTest, AFailedCommitIsReportedOnceAndSavedLater) {
  PrefStore store(folder_.Path());
  store.SetString("seed", std::string(8192, 's'));
  ASSERT_TRUE(store.Commit());

  // Let no file grow past its present size, as on a full disk.
  rlimit original{};
  ::getrlimit(RLIMIT_FSIZE, &original);
  // Writing past the limit raises SIGXFSZ, which would end the process; with the signal ignored,
  // the write fails with an error instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit full = original;
  // The limit is the present size of the write-ahead log, so growing it for the 65536 bytes below
  // fails.
  full.rlim_cur = fs::file_size(folder_.Path() / "save.db-wal");
  ::setrlimit(RLIMIT_FSIZE, &full);

  const test::LogCapture log;
  store.SetString("price", std::string(65536, 'p'));
  store.SetString("bought", "sword");
  store.SaveStep(10.0);
  store.SaveStep(10.5);
  store.SaveStep(11.2);
  // Results are kept here and checked only after the limit is lifted, since a failure message
  // written to a file could run into the same limit.
  const bool stillPending = store.HasPendingWrites();
  const std::size_t reports = log.Lines().size();

  ::setrlimit(RLIMIT_FSIZE, &original);
  std::signal(SIGXFSZ, previous);
  EXPECT_TRUE(stillPending);
  EXPECT_EQ(reports, 1u);
  // There is room again, but 11.5 is only 0.3 after the last step and the store still waits; by
  // 12.3 it has tried again.
  store.SaveStep(11.5);
  EXPECT_TRUE(store.HasPendingWrites()) << "waits before trying again";
  store.SaveStep(12.3);
  EXPECT_FALSE(store.HasPendingWrites());
  EXPECT_EQ(log.Lines().size(), 2u);
}

// A child saves frame after frame and reports each commit; it is killed at random moments. Every frame
// writes a price and what it bought, so a store reopened at anything but a whole frame shows a mismatch.
TEST_F(PrefStoreTest, AKilledProcessReopensAtAWholeFrame) {
  constexpr int kRounds = 25;
  constexpr int kItems = 40;
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> killAfterMicroseconds(500, 40000);
  int committed = 0;
  for (int round = 0; round < kRounds; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(report[0]);
      PrefStore store(folder_.Path());
      for (int frame = store.GetInt("frame") + 1;; ++frame) {
        store.SetInt("frame", frame);
        store.SetInt("gems", 1'000'000 - frame);
        store.SetString("item" + std::to_string(frame % kItems), std::to_string(frame));
        // Half a ring away from the item just written: frame 45 writes item5 and deletes item25,
        // which frame 25 wrote.
        store.DeleteKey("item" + std::to_string((frame + kItems / 2) % kItems));
        // The commit must be done when this returns, since the report that follows promises the
        // frame to the parent.
        store.SaveStep(frame * 0.016);
        if (::write(report[1], &frame, sizeof frame) != sizeof frame) ::_exit(1);
      }
    }
    ::close(report[1]);
    ::usleep(static_cast<useconds_t>(killAfterMicroseconds(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Reports left in the pipe outlive the child. Reading ends once no writer is open, which is
    // why the parent closes its own write end first.
    for (int frame = 0; ::read(report[0], &frame, sizeof frame) == sizeof frame;) committed = frame;
    ::close(report[0]);

    const PrefStore store(folder_.Path());
    ASSERT_FALSE(store.SetAsideFile());
    const int frame = store.GetInt("frame");
    ASSERT_GE(frame, committed) << "a reported commit was lost";
    // One frame ahead is allowed: the child may be killed after a commit and before its report.
    ASSERT_LE(frame, committed + 1);
    if (frame == 0) {
      // Killed before its first commit: nothing of the child's frames may be there.
      ASSERT_FALSE(store.HasKey("gems"));
      continue;
    }
    ASSERT_EQ(store.GetInt("gems"), 1'000'000 - frame);
    ASSERT_EQ(store.GetInt("item" + std::to_string(frame % kItems)), frame);
    ASSERT_FALSE(store.HasKey("item" + std::to_string((frame + kItems / 2) % kItems)));
    committed = frame;
  }
  EXPECT_GT(committed, kRounds) << "the child should get through many frames";
}

class RuntimeStoreTest : public testing::EngineTest {
 protected:
  test::TempFolder folder_;
};

TEST_F(RuntimeStoreTest, CommitsAtEachFramesSaveStep) {
  EXPECT_THROW(PrefStore::Current(), std::logic_error);
  PrefStore& store = PrefStore::OpenForRuntime(folder_.Path());
  EXPECT_EQ(&PrefStore::Current(), &store);
  Frames(1);
  store.SetString("coin", "10");
  store.SetString("sword", "owned");
  EXPECT_TRUE(store.HasPendingWrites());
  Frames(1);
  EXPECT_FALSE(store.HasPendingWrites()) << "a frame's writes land at its save step";
  // A runtime has one store; a second opening is an error even for the same folder.
  EXPECT_THROW(PrefStore::OpenForRuntime(folder_.Path()), std::logic_error);
}

}  // namespace
}  // namespace lf
