// The command line: every bad option ends with one clear line and exit code 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Help.h"
#include "Options.h"
#include "RunSalvo.h"

namespace {

struct BadCase {
  std::vector<std::string> args;
  const char* fragment;
};

TEST(OptionsTest, GoodCommandLineIsRead) {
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
}

TEST(OptionsTest, TheHelpDescribesEveryOptionOfTheSynopsisAndTheVersionIsAnOption) {
  std::string usage = app::Usage(), help = app::Help();
  for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
    std::size_t end = usage.find_first_of(" ]|\n", at);
    std::string option = usage.substr(at, end - at);
    EXPECT_NE(help.find("\n  " + option + " "), std::string::npos) << option << " is not described";
  }
  EXPECT_NE(help.find("F11"), std::string::npos) << "the keys are listed";
  auto r = app::ParseOptions({"--version"});
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_TRUE(r.options.version);
  EXPECT_EQ(app::VersionLine().rfind("salvo ", 0), 0u);
}

TEST(OptionsTest, BadCommandLinesAreRefusedWithTheReason) {
  const BadCase cases[] = {
      {{"--fly"}, "unknown option '--fly'"},      {{"--mode", "4"}, "--mode must be 1, 2 or 3"},
      {{"--mode"}, "--mode needs a value"},       {{"--character", "x"}, "--character must be 1, 2 or 3"},
      {{"--seconds", "-1"}, "--seconds must be"}, {{"--seconds", "abc"}, "--seconds must be"},
      {{"--seed", "-5"}, "--seed must be"},       {{"--screenshot-every", "1"}, "needs --screenshot-dir"},
      {{"--design"}, "--design needs a command"}, {{"--audio-out", "a.wav"}, "--audio-out needs --headless"},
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
  EXPECT_EQ(report["frames"], 30);
  std::remove(path.c_str());
}

}  // namespace

namespace {

// The scene list as `salvo --list-scenes` prints it: "position<TAB>name" lines.
std::vector<std::pair<std::string, std::string>> ListedScenes(int& code) {
  std::string pattern = (std::filesystem::temp_directory_path() / "salvo-list-XXXXXX").string();
  std::string data = ::mkdtemp(pattern.data()) ? pattern : std::string();
  FILE* p =
      popen((std::string(SALVO_EXE) + " --list-scenes --data-dir " + data + " 2>/dev/null").c_str(), "r");
  std::vector<std::pair<std::string, std::string>> lines;
  char buf[256];
  while (p && fgets(buf, sizeof buf, p)) {
    std::string line(buf);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    auto tab = line.find('\t');
    lines.push_back(tab == std::string::npos ? std::pair{line, std::string()}
                                             : std::pair{line.substr(0, tab), line.substr(tab + 1)});
  }
  int status = p ? pclose(p) : -1;
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::error_code ec;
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
  int last = -1;
  bool outside = false;
  for (const auto& [position, name] : scenes) {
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

}  // namespace
