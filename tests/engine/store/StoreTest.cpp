// The persistent store on a real SQLite file: values and defaults, save files,
// the directory lock, broken files set aside, durability across a SIGKILL and
// after an explicit save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"

namespace fs = std::filesystem;
using engine::Store;
using testing_support::TempDir;

namespace {

// The test framework builds a new fixture for each test, so every test starts with an empty
// folder, a fresh log and no error text. A store held in a local variable of the test body is
// closed before the fixture's members go, so the folder is not removed under an open database.
struct StoreTest : ::testing::Test {
  StoreTest() {
    // The console stays quiet, and capturing keeps the lines so that tests can search and count
    // them afterwards.
    log.SetConsoleEnabled(false);
    log.SetCapture(true);
  }
  // Calling this again after the earlier pointer is gone stands for a restart of the game. The
  // error text is emptied first, so whatever a test reads afterwards comes from this attempt. The
  // result is null on failure, so tests assert it before using it.
  std::unique_ptr<Store> Open(engine::StoreOpenOptions options = {}) {
    error.clear();
    return Store::Open(dir.path(), log, error, options);
  }
  // Directory iteration has no defined order, so callers rely on the number of matches, or on
  // there being exactly one, and not on their order.
  std::vector<fs::path> BrokenFiles() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().find(".broken-") != std::string::npos) found.push_back(e.path());
    return found;
  }
  TempDir dir;
  engine::Log log;
  std::string error;
};

// The inner scope closes the first store before the second opening. Without it the second Open
// would be refused, because a writable store keeps others out while it lives.
TEST_F(StoreTest, ValuesSurviveReopeningWithTheirTypes) {
  {
    auto store = Open();
    ASSERT_TRUE(store) << error;
    // This is the smallest 32-bit int. It is written as a subtraction because the literal
    // 2147483648 does not fit an int.
    EXPECT_TRUE(store->SetInt("TotalCoin", -2147483647 - 1));
    EXPECT_TRUE(store->SetInt("TotalGem", 2147483647));
    // 0.1f has no exact binary form and -3.4e38f lies close to the limit of a float, so the exact
    // comparisons after reopening catch rounding or overflow on the way through the file.
    EXPECT_TRUE(store->SetFloat("VolumeMusic", 0.1f));
    EXPECT_TRUE(store->SetFloat("Big", -3.4e38f));
    EXPECT_TRUE(store->SetString("IntroGame", "intro"));
    EXPECT_TRUE(store->SetString("Chinese", "你没有足够的钻石"));
    EXPECT_TRUE(store->SetString("Empty", ""));
    // Quotes and a semicolon would break a statement glued together from strings. The key has to
    // come back as plain data, and the count of eight entries shows that the table survived.
    EXPECT_TRUE(store->SetString("Key with 'quotes'; DROP TABLE prefs;--", "x\"y'z"));
  }
  auto store = Open();
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt("TotalCoin"), -2147483647 - 1);
  EXPECT_EQ(store->GetInt("TotalGem"), 2147483647);
  EXPECT_EQ(store->GetFloat("VolumeMusic"), 0.1f);
  EXPECT_EQ(store->GetFloat("Big"), -3.4e38f);
  EXPECT_EQ(store->GetString("IntroGame"), "intro");
  EXPECT_EQ(store->GetString("Chinese"), "你没有足够的钻石");
  // An empty value reads the same as an empty default, so the presence of the key is checked
  // instead of its text.
  EXPECT_TRUE(store->HasKey("Empty"));
  EXPECT_EQ(store->GetString("Key with 'quotes'; DROP TABLE prefs;--"), "x\"y'z");
  EXPECT_EQ(store->Entries().size(), 8u);
}

TEST_F(StoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
  auto store = Open();
  ASSERT_TRUE(store) << error;
  store->SetFloat("AFloat", 2.5f);
  store->SetString("AText", "12");
  // One absent key and two keys of other types go through the getters, skipping the getter that
  // matches the stored type. Neither stored value is an int, so GetInt is never skipped: 2.5 must
  // not become 2, and the text "12" must not become 12.
  for (const char* key : {"Never", "AFloat", "AText"}) {
    const std::string k = key;
    if (k != "AFloat") {
      EXPECT_EQ(store->GetFloat(key), 0.0f) << key;
    }
    if (k != "AText") {
      EXPECT_EQ(store->GetString(key, "dflt"), "dflt") << key;
    }
    EXPECT_EQ(store->GetInt(key), 0) << key;
    // A second default shows that the 0 above was the default and not a stored or converted
    // number.
    EXPECT_EQ(store->GetInt(key, 7), 7) << key;
  }
  // A write of another type replaces the value and its type.
  store->SetInt("AFloat", 3);
  EXPECT_EQ(store->GetInt("AFloat"), 3);
  // The default of -1 tells a refusal from a conversion, which would give 3.0 here.
  EXPECT_EQ(store->GetFloat("AFloat", -1.0f), -1.0f);
}

TEST_F(StoreTest, DeletingKeysLastsAndKeepsSaveFiles) {
  {
    auto store = Open();
    ASSERT_TRUE(store) << error;
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    store->SaveFile("DailyMission.txt", R"({"rows":[1,2,3]})");
    store->DeleteKey("b");
    EXPECT_FALSE(store->HasKey("b"));
    // Deleting a key that was never set must leave the others alone; "c" is read again after
    // reopening to show it.
    store->DeleteKey("missing");
  }
  {
    auto store = Open();
    ASSERT_TRUE(store) << error;
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
    // Entries and save files are cleared separately: the save file from the first run must still
    // load in the third. Because "after" is written once the entries are gone, a final count of
    // one shows both that the clearing lasted and that the store still takes writes.
    store->DeleteAll();
    EXPECT_TRUE(store->Entries().empty());
    store->SetInt("after", 9);
  }
  auto store = Open();
  ASSERT_TRUE(store) << error;
  ASSERT_EQ(store->Entries().size(), 1u);
  EXPECT_EQ(store->GetInt("after"), 9);
  EXPECT_EQ(store->LoadFile("DailyMission.txt").value_or(""), R"({"rows":[1,2,3]})");
}

TEST_F(StoreTest, SaveFilesAreStoredReplacedAndDeletedByIdentifier) {
  {
    auto store = Open();
    ASSERT_TRUE(store) << error;
    EXPECT_FALSE(store->LoadFile("Achievement.txt"));
    EXPECT_TRUE(store->SaveFile("Achievement.txt", "first"));
    EXPECT_TRUE(store->SaveFile("Achievement.txt", "second"));
    // The explicit length matters: built from the pointer alone, the string would end at the zero
    // byte and hold just "nul". Three letters, the zero and six letters make ten.
    EXPECT_TRUE(store->SaveFile("Other.txt", std::string("nul\0inside", 10)));
  }
  auto store = Open();
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->LoadFile("Achievement.txt").value_or(""), "second");
  EXPECT_EQ(store->LoadFile("Other.txt").value_or(""), std::string("nul\0inside", 10));
  EXPECT_TRUE(store->DeleteFile("Achievement.txt"));
  EXPECT_FALSE(store->HasFile("Achievement.txt"));
  EXPECT_TRUE(store->DeleteAllFiles());
  EXPECT_FALSE(store->HasFile("Other.txt"));
}

TEST_F(StoreTest, ASecondInstanceIsRefusedWhileTheFirstRuns) {
  auto first = Open();
  ASSERT_TRUE(first) << error;
  first->SetInt("TotalCoin", 5);
  auto second = Open();
  EXPECT_FALSE(second);
  EXPECT_NE(error.find("in use by another running instance"), std::string::npos) << error;
  // A read-only opening does not take part in the lock, so it works while the first store is alive
  // and sees the value already written.
  auto reader = Open({.readOnly = true});
  ASSERT_TRUE(reader) << "a snapshot may be taken beside a running instance: " << error;
  EXPECT_EQ(reader->GetInt("TotalCoin"), 5);
  // The reader is still open when the next writable store starts, so this also checks that a
  // snapshot does not keep a writer out.
  first.reset();
  auto again = Open();
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->GetInt("TotalCoin"), 5);
}

// A child process that opens the store in `dir`, writes `coins` to TotalCoin
// and then waits to be killed; the parent reads one byte once the write returned.
struct RunningInstance {
  // When this returns with started set, the child holds the store open and its value is written,
  // so tests need no sleeping or polling. If the pipe or the fork fails, started stays false and
  // the test's assertion stops it.
  explicit RunningInstance(const std::string& dir, int coins) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid = ::fork();
    // The child never leaves this branch: it waits for a signal or calls _exit. Returning would
    // run the rest of the test twice, and a normal exit could run cleanup inherited from the
    // parent.
    if (pid == 0) {
      ::close(fds[0]);
      engine::Log quiet;
      quiet.SetConsoleEnabled(false);
      std::string e;
      auto store = Store::Open(dir, quiet, e);
      char ok = store && store->SetInt("TotalCoin", coins) ? 1 : 0;
      if (::write(fds[1], &ok, 1) != 1) ::_exit(3);
      for (;;) ::pause();
    }
    ::close(fds[1]);
    // The parent has closed its own write end by now. If the child dies without reporting, the
    // read therefore ends with 0 instead of blocking, and started stays false.
    char ok = 0;
    started = ::read(fds[0], &ok, 1) == 1 && ok == 1;
    ::close(fds[0]);
  }
  ~RunningInstance() { Kill(); }
  void Kill() {
    // Passing -1 to kill would signal every process the user may signal, so a failed fork must
    // stop here.
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // Once waitpid has returned, the child is gone and its file locks with it, so a test may
    // reopen the store at once. Resetting pid makes the destructor's later call do nothing.
    pid = -1;
  }
  pid_t pid = -1;
  bool started = false;
};

// The lock is on the database itself: whichever files beside it go (a lock
// file an older version left, the index of the log), a second instance stays
// out until the first has ended, even by SIGKILL.
TEST_F(StoreTest, ASecondInstanceIsRefusedWhileTheFirstRunsWhateverFilesBesideItAreDeleted) {
  TempDir::Write(dir / "progress.lock", "");
  RunningInstance first(dir.path(), 462);
  ASSERT_TRUE(first.started);
  for (const auto& e : fs::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    // The -wal file is spared because it can hold committed writes that have not reached the
    // database file, and 462 might be lost with it. The -shm index can be rebuilt from that log.
    if (name != Store::kFileName && name != std::string(Store::kFileName) + "-wal") fs::remove(e.path());
  }
  EXPECT_FALSE(Open());
  EXPECT_NE(error.find("in use by another running instance"), std::string::npos) << error;
  first.Kill();
  auto again = Open();
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(again->GetInt("TotalCoin"), 462);
  // Files left by a killed process are a normal state to recover from, not damage, so nothing may
  // be set aside.
  EXPECT_TRUE(BrokenFiles().empty());
}

// A store whose file is deleted or replaced while it runs stops writing into a
// file nobody reads (another instance may already own the new one).
TEST_F(StoreTest, AStoreWhoseFileIsDeletedRefusesFurtherWritesWithOneLine) {
  auto store = Open();
  ASSERT_TRUE(store) << error;
  ASSERT_TRUE(store->SetInt("TotalCoin", 5));
  // An open descriptor follows a renamed file, so ordinary writes would still succeed there. The
  // refusal has to come from noticing that the path no longer leads to the same file.
  fs::rename(dir / Store::kFileName, dir / "elsewhere.db");
  EXPECT_FALSE(store->SetInt("TotalCoin", 6));
  EXPECT_FALSE(store->SaveFile("Achievement.txt", "{}"));
  EXPECT_EQ(store->GetInt("TotalCoin"), 6) << "the value still holds for the rest of the run";
  EXPECT_TRUE(log.Contains("was deleted or replaced while the game ran"));
  // Two writes were refused but one line was logged. The count also shows that the opening and the
  // first write logged nothing.
  EXPECT_EQ(log.Lines().size(), 1u);
}

// A snapshot reads the database and its log as they are, beside a running
// instance too, and leaves the folder exactly as it found it.
TEST_F(StoreTest, ASnapshotBesideARunningInstanceSeesItsWritesAndCreatesNothing) {
  RunningInstance running(dir.path(), 77);
  ASSERT_TRUE(running.started);
  // Names and sizes together reveal a file that appeared, vanished, grew or shrank. The map sorts
  // by name, so the order of iteration does not affect the comparison.
  auto listing = [&] {
    std::map<std::string, std::uintmax_t> files;
    for (const auto& e : fs::directory_iterator(dir.path()))
      files[e.path().filename().string()] = e.file_size();
    return files;
  };
  const auto before = listing();
  auto snapshot = Open({.readOnly = true});
  ASSERT_TRUE(snapshot) << error;
  EXPECT_EQ(snapshot->GetInt("TotalCoin"), 77);
  EXPECT_FALSE(snapshot->SetInt("TotalCoin", 1));
  // The snapshot is still open here, so even a temporary file beside the database would show up.
  EXPECT_EQ(listing(), before);
}

TEST_F(StoreTest, BrokenFilesAreSetAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> spoil;
  } cases[] = {
      {"garbage", [](const std::string& p) { TempDir::Write(p, std::string(5000, 'x') + "not a database"); }},
      {"truncated header",
       [](const std::string& p) {
         std::string bytes = TempDir::Read(p);
         // The SQLite header is 100 bytes long, so the header survives whole and everything after
         // it is gone.
         TempDir::Write(p, bytes.substr(0, 100));
       }},
      {"foreign database",
       [](const std::string& p) {
         std::string bytes = TempDir::Read(p);
         // Offset 68 starts the four-byte application id in the SQLite header. The rest stays a
         // well-formed database, so nothing but a check of the id can reject it.
         bytes[68] = 0x01;  // the application id of another program
         TempDir::Write(p, bytes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder and one log. A file set aside by an earlier case would make the
    // count below two, and its old log line could satisfy the search.
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    log.ClearCaptured();
    {
      auto store = Open();
      ASSERT_TRUE(store) << error;
      store->SetInt("TotalCoin", 123);
    }
    const std::string path = dir / Store::kFileName;
    c.spoil(path);
    // The bytes are read before reopening, because Open moves this file away and starts a new one
    // under the same name.
    const std::string spoiled = TempDir::Read(path);

    auto store = Open();
    ASSERT_TRUE(store) << error;
    EXPECT_FALSE(store->HasKey("TotalCoin"));
    EXPECT_TRUE(store->SetInt("TotalCoin", 1));
    auto broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(TempDir::Read(broken[0].string()), spoiled) << "the old file is kept as it was";
    EXPECT_TRUE(log.Contains("moved it to " + broken[0].string())) << "one line says where it went";
  }
}

TEST_F(StoreTest, ReadOnlyOpeningNeitherCreatesNorMovesAnything) {
  auto empty = Open({.readOnly = true});
  ASSERT_TRUE(empty) << error;
  EXPECT_TRUE(empty->Entries().empty());
  EXPECT_FALSE(empty->SetInt("x", 1));
  // The folder is checked after closing, so a file created by opening, by the refused write or by
  // closing would be noticed.
  empty.reset();
  EXPECT_FALSE(fs::exists(dir / Store::kFileName));

  TempDir::Write(dir / Store::kFileName, "definitely not a database, but somebody's data");
  // A writable opening would move such a file aside and start afresh. A read-only one has to fail
  // and leave the file in place.
  EXPECT_FALSE(Open({.readOnly = true}));
  EXPECT_NE(error.find("cannot read the progress store"), std::string::npos) << error;
  EXPECT_EQ(error.find("broken:"), std::string::npos) << error;
  EXPECT_TRUE(BrokenFiles().empty());
}

// After Save() the database file alone holds every value: nothing waits in the
// write-ahead log, so a power loss cannot take it. Pausing the application
// saves the same way.
TEST_F(StoreTest, SaveAndAppPauseLeaveEverythingInTheMainFile) {
  // Locals are destroyed in reverse order, so the store goes before the device it is attached to.
  // Keep the declarations in this order.
  engine::Device device;
  auto store = Open();
  ASSERT_TRUE(store) << error;
  store->AttachTo(device);
  // Copying the database without its -wal file is the point: opening the original folder would
  // read both and could not tell where a value lay. The default of -1 makes a missing key count as
  // a failure.
  auto mainFileHolds = [&](const char* key, int value) {
    TempDir copy;
    fs::copy_file(dir / Store::kFileName, copy / Store::kFileName);
    engine::Log quiet;
    quiet.SetConsoleEnabled(false);
    std::string e;
    auto reopened = Store::Open(copy.path(), quiet, e, {.readOnly = true});
    return reopened && reopened->GetInt(key, -1) == value;
  };
  for (int i = 0; i < 50; ++i) store->SetInt("k" + std::to_string(i), i);
  EXPECT_TRUE(store->Save());
  EXPECT_TRUE(mainFileHolds("k49", 49));

  // This write comes after Save, so the pause event itself has to bring it into the main file.
  store->SetInt("paused", 1);
  device.Notify(engine::AppEvent::Pause);
  EXPECT_TRUE(mainFileHolds("paused", 1));
  store->SetInt("quit", 2);
  device.Notify(engine::AppEvent::Quit);
  EXPECT_TRUE(mainFileHolds("quit", 2));
}

// A writer killed with SIGKILL in the middle of many writes loses none of the
// writes that had returned: the child reports each finished write through a pipe.
TEST_F(StoreTest, AKilledWriterLosesNoFinishedWrite) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    engine::Log childLog;
    childLog.SetConsoleEnabled(false);
    std::string e;
    auto store = Store::Open(dir.path(), childLog, e);
    if (!store) ::_exit(3);
    // The loop has no end of its own; the parent's signal stops it. Keys rotate through the types:
    // 3 gives "int3" = 3, 4 gives "float4" = 2.0 and 5 gives "text5" = "value 5".
    for (std::int32_t i = 0;; ++i) {
      bool ok = i % 3 == 0   ? store->SetInt("int" + std::to_string(i), i)
                : i % 3 == 1 ? store->SetFloat("float" + std::to_string(i), i * 0.5f)
                             : store->SetString("text" + std::to_string(i), "value " + std::to_string(i));
      // The value goes first and "last" second, so "last" never names a value that was not
      // written.
      ok = ok && store->SetInt("last", i);
      // The report is sent after both writes returned. Four bytes are far below the size up to
      // which pipe writes are atomic, so the parent never sees half a number.
      if (!ok || ::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(4);
    }
  }
  ::close(pipeFds[1]);
  // The parent has closed its write end, so the draining loop after the kill ends once the child
  // is gone. Starting from -1 lets a child that reported nothing fail the check for 400.
  std::int32_t finished = -1, report = 0;
  while (finished < 400 && ::read(pipeFds[0], &report, sizeof report) == sizeof report) finished = report;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  while (::read(pipeFds[0], &report, sizeof report) == sizeof report) finished = report;  // reports in flight
  ::close(pipeFds[0]);
  // An exit by itself, with status 3 or 4, means that the store could not open or that a write or
  // a report failed.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
  ASSERT_GE(finished, 400);

  auto store = Open();
  ASSERT_TRUE(store) << error;
  // The child may die between writing "last" and reporting it, so the file can be ahead of the
  // reports, say 412 against 411, but never behind.
  EXPECT_GE(store->GetInt("last", -1), finished);
  for (std::int32_t i = 0; i <= finished; ++i) {
    if (i % 3 == 0)
      ASSERT_EQ(store->GetInt("int" + std::to_string(i), -1), i);
    else if (i % 3 == 1)
      ASSERT_EQ(store->GetFloat("float" + std::to_string(i), -1), i * 0.5f);
    else
      ASSERT_EQ(store->GetString("text" + std::to_string(i)), "value " + std::to_string(i));
  }
  EXPECT_TRUE(BrokenFiles().empty());
}

}  // namespace
