// The command line: every bad option ends with one clear line and exit code 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Help.h"
#include "Options.h"
#include "RunSalvo.h"
#include "engine/core/Log.h"
#include "engine/resources/TestAssetTree.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"
#include "game/progress/ProgressTestBed.h"

namespace {

// Checks the command line at two levels: app::ParseOptions called directly on argument lists, and
// the real executable run as a child process and judged by its exit code, its error text and the
// files it leaves. Exit code 2 stands for a refused option or an unknown scene, 1 for assets, a
// map or a screenshot path that fails. Tests that care about saved data give the run a temporary
// data folder and, once the process has ended, open its store read-only through StoreHas. The
// scene list comes from standard output, so ListedScenes reads it over its own pipe. A BadCase
// pairs arguments with a piece of the message they must produce.
struct BadCase {
  std::vector<std::string> args;
  const char* fragment;
};

TEST(OptionsTest, GoodCommandLineIsRead) {
  // The list starts at the first option, without a program name. Some options lean on others:
  // --screenshot-every is refused without --screenshot-dir, and --audio-out without --headless, so
  // dropping either partner makes this good line a bad one.
  auto r = app::ParseOptions({"--headless", "--scene",          "Stage 1-1",   "--mode",
                              "3",          "--character",      "2",           "--seconds",
                              "12.5",       "--seed",           "99",          "--screenshot-every",
                              "2",          "--screenshot-dir", "shots",       "--autoplay",
                              "--report",   "r.json",           "--audio-out", "run.wav"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.scene, "Stage 1-1");
  EXPECT_EQ(r.options.mode, 3);
  EXPECT_EQ(r.options.character, 2);
  EXPECT_DOUBLE_EQ(r.options.seconds, 12.5);
  EXPECT_EQ(r.options.seed, 99u);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(r.options.report, "r.json");
  EXPECT_EQ(r.options.audioOut, "run.wav");
  EXPECT_FALSE(r.options.clock) << "the machine's time unless one is given";
  // 2028 is a leap year, so 29 February is a real day and must pass; the seconds, which the option
  // cannot give, are read as 0.
  auto leap = app::ParseOptions({"--headless", "--clock", "2028-02-29T23:59"});
  ASSERT_TRUE(leap.ok()) << leap.error;
  ASSERT_TRUE(leap.options.clock);
  EXPECT_EQ(*leap.options.clock, (engine::DateTime{2028, 2, 29, 23, 59, 0, 0}));
}

TEST(OptionsTest, TheHelpDescribesEveryOptionOfTheSynopsisAndTheVersionIsAnOption) {
  std::string usage = app::Usage(), help = app::Help();
  // Walks the synopsis from one "--" to the next; starting again at `at + 2` steps over the dashes
  // just found, otherwise the same option would be found for ever.
  for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
    std::size_t end = usage.find_first_of(" ]|\n", at);
    std::string option = usage.substr(at, end - at);
    // The line break and two spaces before, and the space after, tie the match to an entry of its
    // own: "--screenshot" is not satisfied by the entry of "--screenshot-every".
    EXPECT_NE(help.find("\n  " + option + " "), std::string::npos) << option << " is not described";
  }
  EXPECT_NE(help.find("F11"), std::string::npos) << "the keys are listed";
  auto r = app::ParseOptions({"--version"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.version);
  EXPECT_EQ(app::VersionLine().rfind("salvo ", 0), 0u);
}

TEST(OptionsTest, BadCommandLinesAreRefusedWithTheReason) {
  // The numeric cases sit on both sides of the range: 86400 seconds is one day, so 86400.5 is just
  // past it and 2e17 far past. Among the clocks, 2026-02-30 has the right shape but names no real
  // day, while others break the shape by a space for the T, a one-digit month, added seconds or a
  // sign in the year.
  const BadCase cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--mode", "4"}, "--mode must be 1, 2 or 3"},
      {{"--mode"}, "--mode needs a value"},
      {{"--character", "x"}, "--character must be 1, 2 or 3"},
      {{"--seconds", "-1"}, "--seconds must be"},
      {{"--seconds", "abc"}, "--seconds must be"},
      {{"--seed", "-5"}, "--seed must be"},
      {{"--screenshot-every", "1"}, "needs --screenshot-dir"},
      {{"--design"}, "--design needs a command"},
      {{"--audio-out", "a.wav"}, "--audio-out needs --headless"},
      {{"--seconds", "2e17"}, "at most 86400"},
      {{"--seconds", "86400.5"}, "at most 86400"},
      {{"--headless", "--clock", "2026-02-30T10:00"}, "--clock must be a local date and time YYYY-MM-DDTHH:MM"},
      {{"--headless", "--clock", "2026-12-25 10:00"}, "--clock must be"},
      {{"--headless", "--clock", "2026-12-25T24:00"}, "--clock must be"},
      {{"--headless", "--clock", "2026-12-25T10:60"}, "--clock must be"},
      {{"--headless", "--clock", "2026-1-25T10:00"}, "--clock must be"},
      {{"--headless", "--clock", "2026-12-25T10:00:00"}, "--clock must be"},
      {{"--headless", "--clock", "0000-01-01T00:00"}, "--clock must be"},
      {{"--headless", "--clock", "+026-12-25T10:00"}, "--clock must be"},
      {{"--clock", "2026-12-25T10:00"}, "--clock needs --headless"},
      {{"--screenshot-every", "1e300"}, "at most 86400"},
  };
  for (const auto& c : cases) {
    auto r = app::ParseOptions(c.args);
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
  }
}

using testing_support::RunSalvo;

TEST(ExecutableTest, WrongOptionExitsWithCodeTwoAndOneLine) {
  auto [code, err] = RunSalvo("--headless --mode 9");
  EXPECT_EQ(code, 2);
  // Counts line breaks, so the message must be a single line that ends with its own break.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("salvo: option --mode must be 1, 2 or 3"), std::string::npos) << err;
}

TEST(ExecutableTest, MissingAssetFolderIsAClearFailure) {
  auto [code, err] = RunSalvo("--headless --seconds 0.1 --assets /nonexistent/salvo-assets");
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("asset folder not found: /nonexistent/salvo-assets"), std::string::npos) << err;
}

TEST(ExecutableTest, HeadlessRunEndsAfterTheGivenSeconds) {
  auto [code, err] = RunSalvo("--headless --seconds 0.5");
  EXPECT_EQ(code, 0) << err;
}

}  // namespace

namespace {

TEST(ExecutableTest, ReportHoldsTheRunInTheDocumentedShape) {
  std::string path = std::string(SALVO_BINARY_DIR) + "/report-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
  auto [code, err] = RunSalvo("--headless --scene \"Stage 1-1\" --mode 3 --seconds 0.5 --report " + path);
  ASSERT_EQ(code, 0) << err;
  std::ifstream in(path);
  // With exceptions turned off, a missing or damaged report parses to a discarded value, which the
  // is_object check below turns into a plain test failure. The ordered type keeps the keys as
  // written in the file; the plain json type would sort them and the order check would fail.
  auto report = nlohmann::ordered_json::parse(in, nullptr, false);
  ASSERT_TRUE(report.is_object());
  std::vector<std::string> keys;
  for (auto& [key, value] : report.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"scene", "mode", "character", "result", "rank", "seconds",
                                            "coins", "kills", "health_lost", "deaths", "frames",
                                            "update_ms_mean", "update_ms_max"}));
  EXPECT_EQ(report["scene"], "Stage 1-1");
  EXPECT_EQ(report["mode"], 3);
  EXPECT_EQ(report["result"], "timeout");
  // Half a simulated second at 60 frames a second: 0.5 * 60 = 30.
  EXPECT_EQ(report["frames"], 30);
  std::remove(path.c_str());
}

}  // namespace

namespace {

// The scene list as `salvo --list-scenes` prints it: "position<TAB>name" lines.
std::vector<std::pair<std::string, std::string>> ListedScenes(int& code) {
  std::string pattern = (std::filesystem::temp_directory_path() / "salvo-list-XXXXXX").string();
  // mkdtemp writes the folder's final name over the X's in place, which is why the pattern must be
  // a writable string.
  std::string data = ::mkdtemp(pattern.data()) ? pattern : std::string();
  FILE* p =
      popen((std::string(SALVO_EXE) + " --list-scenes --data-dir " + data + " 2>/dev/null").c_str(), "r");
  std::vector<std::pair<std::string, std::string>> lines;
  char buf[256];
  while (p && fgets(buf, sizeof buf, p)) {
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    auto tab = line.find('\t');
    // A line without a tab keeps its whole text as the position and gets an empty name, so the
    // caller can spot it and show it.
    lines.push_back(tab == std::string::npos ? std::pair{line, std::string()}
                                             : std::pair{line.substr(0, tab), line.substr(tab + 1)});
  }
  // pclose waits for the process and yields a wait status, not an exit code, hence the unpacking.
  // If the pipe never opened or a signal ended the process, the code is -1, which cannot pass for
  // success.
  int status = p ? pclose(p) : -1;
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::error_code ec;
  // The error_code overload keeps a failed clean-up from throwing out of the helper.
  std::filesystem::remove_all(data, ec);
  return lines;
}

TEST(ExecutableTest, ListScenesPrintsPositionTabNameInListOrderWithTheGalleryOutside) {
  int code = 0;
  auto scenes = ListedScenes(code);
  EXPECT_EQ(code, 0);
  auto at = [&](const std::string& name) {
    for (const auto& [position, n] : scenes)
      if (n == name) return position;
    return std::string("missing");
  };
  EXPECT_EQ(at("Splash"), "1");
  EXPECT_EQ(at("Loading"), "2");
  EXPECT_EQ(at("Stage 0"), "4");
  EXPECT_EQ(at("Stage 1-1"), "5");
  EXPECT_EQ(at("Gallery"), "-");
  // Starting at -1 accepts any first position from 0 up; after that each must be greater than the
  // one before, so duplicates fail but gaps are allowed.
  int last = -1;
  bool outside = false;
  for (const auto& [position, name] : scenes) {
    // Must stop the test here: a line without a tab may hold text that std::stoi below would throw
    // on.
    ASSERT_FALSE(name.empty()) << "a line without a tab: " << position;
    if (position == "-") {
      outside = true;
      continue;
    }
    EXPECT_FALSE(outside) << name << " is listed after the scenes outside the list";
    EXPECT_GT(std::stoi(position), last) << name;
    last = std::stoi(position);
  }
}

namespace fs = std::filesystem;
using testing_support::RunSalvoIn;
using testing_support::TempDir;

bool StoreHas(const std::string& data, const char* key) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  std::string error;
  auto store = engine::Store::Open(data, log, error, {.readOnly = true});
  // A store that cannot be opened also returns false, so it is recorded as a failure; otherwise
  // callers expecting a missing key would pass without having looked.
  EXPECT_TRUE(store) << error;
  return store && store->HasKey(key);
}

// A scene that is not there is a bad option: exit 2, one line, and the store
// gets nothing of what the run would have set up (the character asked for).
TEST(ExecutableTest, AnUnknownSceneExitsWithCodeTwoAndWritesNothing) {
  TempDir data;
  auto [code, err] = RunSalvoIn(data.path(), "--headless --scene Nope --character 2");
  EXPECT_EQ(code, 2);
  EXPECT_EQ(err, "salvo: unknown scene 'Nope'\n");
  EXPECT_FALSE(StoreHas(data.path(), "CurrentCharacterEquip"));
}

// The map with its first decoration turned into a class nobody knows: it reads,
// but cannot be built.
std::string WithDragon(std::string map) {
  const std::string decor = "\"type\": \"Decor\"";
  // Replaces the first match only, and the spacing must be exactly that of the map file. If no
  // Decor is found, replace throws on the npos position, so the test cannot go on with an
  // unchanged map.
  map.replace(map.find(decor), decor.size(), "\"type\": \"Dragon\"");
  return map;
}

// A level map that cannot be read or built, opened with --scene: exit 1 and one line
// naming the file, at once (no --seconds needed), with nothing written for it.
TEST(ExecutableTest, ABrokenMapUnderSceneEndsWithCodeOneAndOneLine) {
  TempDir assets, data;
  fs::copy(SALVO_ASSET_TREE, assets.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // Built before the loop starts, because two cases derive their text from the intact map, which
  // the first pass overwrites.
  const struct {
    const char* name;
    std::string text;
    const char* says;
    bool readFirst;  // refused before the run starts, so nothing is written for it
  } cases[] = {
      {"empty", "", "level map stage-1-1.tmj: not a JSON map", true},
      {"truncated", TempDir::Read(assets / "levels/stage-1-1.tmj").substr(0, 500), "not a JSON map", true},
      {"random bytes", std::string("\x89\x01\xfe garbage \x7f", 14), "not a JSON map", true},
      {"a wrong-typed field", R"({"orientation": 7, "layers": []})", "\"orientation\" should be a text",
       true},
      {"an unknown class", WithDragon(TempDir::Read(assets / "levels/stage-1-1.tmj")),
       "unknown class \"Dragon\"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir::Write(assets / "levels/stage-1-1.tmj", c.text);
    // Comes after the map is written, so that the index is made from the files as this case has
    // them.
    testing_support::WriteAssetIndex(assets.path());
    auto [code, err] =
        RunSalvoIn(data.path(), "--headless --assets " + assets.path() +
                                    " --scene 'Stage 1-1' --character 3 --report " + (data / "r.json"));
    EXPECT_EQ(code, 1) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("salvo: level map stage-1-1.tmj", 0), 0u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data / "r.json")) << "no run, no report";
    // The cases share one data folder, so those refused early must stay ahead of the unknown
    // class, whose run may already have stored the character.
    if (c.readFirst) {
      EXPECT_FALSE(StoreHas(data.path(), "CurrentCharacterEquip"));
    }
  }
}

// A screenshot that cannot be written is refused before the run, not after it.
TEST(ExecutableTest, ABadScreenshotPathIsRefusedBeforeTheRun) {
  TempDir data;
  // Two ways to be unwritable: a file in a folder that does not exist, and a path that is itself a
  // folder.
  for (const std::string& shot : {std::string("/nonexistent/dir/shot.png"), data.path()}) {
    SCOPED_TRACE(shot);
    // 86400 is the longest run the options accept, so a path checked only at the end would cost a
    // whole simulated day first.
    auto [code, err] = RunSalvoIn(
        data.path(), "--headless --seconds 86400 --screenshot " + shot + " --report " + (data / "r.json"));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err.rfind("salvo: cannot write the screenshot " + shot, 0), 0u) << err;
    EXPECT_FALSE(fs::exists(data / "r.json")) << "the run never started";
  }
}

// Bytes from the command line or a damaged file are shown escaped, never raw.
TEST(ExecutableTest, RawBytesInMessagesAreEscaped) {
  // Two layers of escaping: the C++ literal hands the shell \377, \033 and \001, and its printf
  // turns these octal codes into the bytes 0xff, 0x1b and 0x01. The printable "[2J" between them
  // must come back unchanged.
  auto [code, err] = testing_support::RunSalvo("--headless --scene \"$(printf '\\377\\033[2J\\001')\"");
  EXPECT_EQ(code, 2);
  EXPECT_EQ(err, "salvo: unknown scene '\\xff\\x1b[2J\\x01'\n");
}

// The design tool's loads, without --data-dir, leave the player's default data
// folder alone.
TEST(ExecutableTest, DesignLoadsWithoutADataFolderCreateNoStore) {
  TempDir home;
  for (const char* command : {"load-guns", "load-enemy", "load-player"}) {
    // XDG_DATA_HOME moves the default data folder into the temporary home, so the real one is not
    // touched and a store created by any of the three commands would show up as "salvo" there.
    auto [code, err] = RunSalvoIn("", std::string("--design ") + command, "XDG_DATA_HOME=" + home.path());
    EXPECT_EQ(code, 0) << err;
  }
  EXPECT_FALSE(fs::exists(home / "salvo"));
}

}  // namespace
