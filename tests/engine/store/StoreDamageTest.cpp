// Damaged stores on real SQLite files: each kind of damage is either read
// whole, or salvaged (every readable value kept), set aside and reported in one
// line; a refusal is only for faults outside the file and lasts only as long
// as they do.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"

namespace fs = std::filesystem;
using engine::Store;
using testing_support::TempDir;

namespace {

constexpr int kFillers = 400;
constexpr int kPageSize = 4096;

std::string FillerKey(int i) {
  char key[32];
  std::snprintf(key, sizeof key, "Filler%04d", i);
  return key;
}

// A store of 693 coins, a save file and many other values, part of them
// deleted again so that the file has unused pages; everything is in the main
// file when it is damaged.
void Populate(const std::string& dir) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  std::string error;
  auto store = Store::Open(dir, log, error);
  ASSERT_TRUE(store) << error;
  store->SetInt("TotalCoin", 693);
  store->SaveFile("DailyMission.txt", R"({"rows":[1,2,3]})");
  for (int i = 0; i < kFillers; ++i)
    store->SetString(FillerKey(i), "a value long enough to fill pages " + FillerKey(i));
  for (int i = kFillers; i < 2 * kFillers; ++i) store->SetString(FillerKey(i), std::string(60, 'd'));
  for (int i = kFillers; i < 2 * kFillers; ++i) store->DeleteKey(FillerKey(i));
  ASSERT_TRUE(store->Save());
}

// Runs SQL on a database file directly, as another program would.
void Execute(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(
      static_cast<unsigned char>(bytes[at]) << 24 | static_cast<unsigned char>(bytes[at + 1]) << 16 |
      static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]));
}

void Garble(std::string& bytes, std::size_t page) {
  std::mt19937 random(static_cast<unsigned>(page));
  for (std::size_t i = (page - 1) * kPageSize; i < page * kPageSize && i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(random());
}

// The number (from 1) of a table leaf page holding `text`.
std::size_t LeafWith(const std::string& bytes, const std::string& text) {
  for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) {
    std::size_t page = at / kPageSize + 1;
    if (page > 1 && bytes[(page - 1) * kPageSize] == 0x0D) return page;
  }
  return 0;
}

// Runs `body` in a child process as a user who may not write in `dir` (the
// tests may run as root, who may write anywhere); returns its exit code.
int AsUserWithoutWriteAccess(const std::string& dir, const std::function<int()>& body) {
  ::chmod(dir.c_str(), 0555);
  pid_t child = ::fork();
  if (child == 0) {
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(dir.c_str(), 0755);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

struct StoreDamageTest : ::testing::Test {
  StoreDamageTest() {
    log.SetConsoleEnabled(false);
    log.SetCapture(true);
    ::chmod(dir.path().c_str(), 0755);  // the user without write access must still get in
  }
  std::unique_ptr<Store> Open() {
    error.clear();
    return Store::Open(dir.path(), log, error);
  }
  std::vector<fs::path> BrokenFiles() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().find(".broken-") != std::string::npos) found.push_back(e.path());
    return found;
  }
  std::string DbPath() const { return dir / Store::kFileName; }
  TempDir dir;
  engine::Log log;
  std::string error;
};

TEST_F(StoreDamageTest, EachKindOfDamageIsReadWholeOrSalvagedAndSetAsideWithOneLine) {
  enum class Outcome { Whole, Salvaged, Refused };
  struct Case {
    const char* name;
    std::function<void(const std::string& db)> spoil;
    Outcome outcome;
    bool keepsCoins;  // TotalCoin (693) is still there afterwards
    bool keepsAll;    // every value and the save file are still there
  } cases[] = {
      {"truncated",
       [](const std::string& db) {
         std::string bytes = TempDir::Read(db);
         const std::size_t keep = bytes.size() / kPageSize / 2;
         ASSERT_LT(LeafWith(bytes, "TotalCoin"), keep);
         TempDir::Write(db, bytes.substr(0, keep * kPageSize));
       },
       Outcome::Salvaged, true, false},
      {"garbage in a data page",
       [](const std::string& db) {
         std::string bytes = TempDir::Read(db);
         std::size_t page = LeafWith(bytes, FillerKey(kFillers / 2));
         ASSERT_GT(page, 0u);
         ASSERT_NE(page, LeafWith(bytes, "TotalCoin"));
         Garble(bytes, page);
         TempDir::Write(db, bytes);
       },
       Outcome::Salvaged, true, false},
      {"garbage in an unused page",
       [](const std::string& db) {
         std::string bytes = TempDir::Read(db);
         std::uint32_t freeList = BigEndian(bytes, 32);
         ASSERT_GT(freeList, 0u) << "the file has unused pages";
         Garble(bytes, freeList);
         TempDir::Write(db, bytes);
       },
       Outcome::Salvaged, true, true},
      {"foreign file", [](const std::string& db) { TempDir::Write(db, std::string(3 * kPageSize, '\x5a')); },
       Outcome::Salvaged, false, false},
      {"another program's database",
       [](const std::string& db) {
         fs::remove(db);
         Execute(db,
                 "PRAGMA application_id=7; CREATE TABLE prefs(key, type, value);"
                 "INSERT INTO prefs VALUES('TotalCoin', 0, 693);");
       },
       Outcome::Salvaged, false, false},
      {"key table without its key",
       [](const std::string& db) {
         Execute(db,
                 "CREATE TABLE old AS SELECT * FROM prefs; DROP TABLE prefs;"
                 "CREATE TABLE prefs(key TEXT, type INTEGER, value); INSERT INTO prefs SELECT * FROM old;"
                 "DROP TABLE old;");
       },
       Outcome::Salvaged, true, true},
      {"a value of no known type",
       [](const std::string& db) { Execute(db, "UPDATE prefs SET type = 9 WHERE key = 'Filler0003'"); },
       Outcome::Salvaged, true, false},
      {"a whole number out of range",
       [](const std::string& db) {
         Execute(db, "UPDATE prefs SET type = 0, value = 1e12 WHERE key = 'Filler0004'");
       },
       Outcome::Salvaged, true, false},
      {"read-only folder",
       [this](const std::string&) {
         EXPECT_EQ(AsUserWithoutWriteAccess(dir.path(),
                                            [this] {
                                              engine::Log quiet;
                                              quiet.SetConsoleEnabled(false);
                                              std::string why;
                                              auto store = Store::Open(dir.path(), quiet, why);
                                              return !store && why.find("cannot open the progress store") !=
                                                                   std::string::npos
                                                         ? 0
                                                         : 1;
                                            }),
                   0);
       },
       Outcome::Refused, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    Populate(dir.path());
    c.spoil(DbPath());
    const std::string spoiled = TempDir::Read(DbPath());
    log.ClearCaptured();

    auto store = Open();
    ASSERT_TRUE(store) << error;
    auto broken = BrokenFiles();
    if (c.outcome == Outcome::Salvaged) {
      ASSERT_EQ(broken.size(), 1u);
      EXPECT_EQ(TempDir::Read(broken[0].string()), spoiled) << "the old file is kept as it was";
      ASSERT_EQ(log.Lines().size(), 1u) << "one line";
      const std::string line = log.Lines()[0].text;
      EXPECT_NE(line.find("moved it to " + broken[0].string()), std::string::npos) << line;
      EXPECT_NE(line.find(c.keepsCoins ? "values and " : "kept nothing"), std::string::npos) << line;
    } else {
      EXPECT_TRUE(broken.empty());
      EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(store->GetInt("TotalCoin"), c.keepsCoins ? 693 : 0);
    const bool all =
        store->Entries().size() == kFillers + 1 && store->LoadFile("DailyMission.txt").has_value();
    EXPECT_EQ(all, c.keepsAll) << store->Entries().size() << " values";
    if (c.outcome == Outcome::Salvaged && c.keepsCoins) {
      EXPECT_NE(log.Lines()[0].text.find("kept " + std::to_string(store->Entries().size()) + " values"),
                std::string::npos)
          << log.Lines()[0].text;
    }
    store.reset();

    // What was kept lasts, and the next start reads it whole without a word.
    log.ClearCaptured();
    auto again = Open();
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->GetInt("TotalCoin"), c.keepsCoins ? 693 : 0);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(BrokenFiles().size(), broken.size());
  }
}

// Random damage of every kind: never a silent loss, never a refusal. A store
// comes out either with every key, or set aside with its one line; the next
// start then reads it whole.
TEST_F(StoreDamageTest, RandomDamageIsNeverSilentlyShortNorRefused) {
  Populate(dir.path());
  const std::string good = TempDir::Read(DbPath());
  std::mt19937 random(20261225);
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    std::string bytes = good;
    switch (random() % 3) {
      case 0:  // a few bytes changed anywhere
        for (int n = 1 + random() % 8; n > 0; --n)
          bytes[random() % bytes.size()] = static_cast<char>(random());
        break;
      case 1: {  // a run of garbage
        std::size_t at = random() % bytes.size(), length = 1 + random() % 5000;
        for (std::size_t i = at; i < at + length && i < bytes.size(); ++i)
          bytes[i] = static_cast<char>(random());
        break;
      }
      case 2:  // cut short
        bytes.resize(random() % bytes.size());
        break;
    }
    TempDir::Write(DbPath(), bytes);
    log.ClearCaptured();
    auto store = Open();
    ASSERT_TRUE(store) << error;
    if (BrokenFiles().empty()) {
      EXPECT_TRUE(store->HasKey("TotalCoin"));
      EXPECT_EQ(store->Entries().size(), kFillers + 1u) << "read whole";
      EXPECT_TRUE(log.Lines().empty());
    } else {
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].text.find("moved it to"), std::string::npos);
    }
    const std::size_t count = store->Entries().size();
    store.reset();
    log.ClearCaptured();
    auto again = Open();
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->Entries().size(), count);
    EXPECT_TRUE(log.Lines().empty());
  }
}

// The dump's snapshot in a folder it may not write: it reads, and creates nothing.
TEST_F(StoreDamageTest, ASnapshotReadsAFolderItMayNotWrite) {
  Populate(dir.path());
  EXPECT_EQ(AsUserWithoutWriteAccess(dir.path(),
                                     [this] {
                                       engine::Log quiet;
                                       quiet.SetConsoleEnabled(false);
                                       std::string why;
                                       auto store = Store::Open(dir.path(), quiet, why, {.readOnly = true});
                                       return store && store->GetInt("TotalCoin") == 693 &&
                                                      store->LoadFile("DailyMission.txt").has_value()
                                                  ? 0
                                                  : 1;
                                     }),
            0);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{Store::kFileName});
}

}  // namespace
