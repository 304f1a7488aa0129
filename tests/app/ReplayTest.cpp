// Recording and replay through the real executable: a recorded pilot run of
// the campaign replays tick for tick to the same report; a recording edited
// by one event plays differently and the replay says so; a recording cut
// short, damaged or made by another build is refused with one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunSalvo.h"
#include "engine/input/InputRecording.h"
#include "engine/store/TempDir.h"

namespace {

using engine::InputRecording;
using testing_support::RunSalvo;
using testing_support::TempDir;

// The campaign from the launch: the story skipped by a tap, then the intro.
constexpr const char* kRun = "--headless --autoplay --seconds 40 --seed 7 --clock 2027-03-04T05:06";

nlohmann::ordered_json ReportAt(const std::string& path) {
  std::ifstream in(path);
  nlohmann::ordered_json report = nlohmann::ordered_json::parse(in, nullptr, false);
  // The wall-clock cost of the ticks is the only thing that differs between two runs.
  if (report.is_object()) {
    report.erase("update_ms_mean");
    report.erase("update_ms_max");
  }
  return report;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ReplayTest : public ::testing::Test {
 protected:
  // One recorded run for every test of the suite.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    auto [code, err] = RunSalvo(std::string(kRun) + " --record " + Path("run.rec") + " --report " +
                                Path("recorded.json"));
    ASSERT_EQ(code, 0) << err;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Path(const std::string& name) { return *dir_ / name; }
  static InputRecording Recorded() {
    InputRecording r;
    std::string fault;
    EXPECT_TRUE(InputRecording::Read(Path("run.rec"), r, fault)) << fault;
    return r;
  }

  static TempDir* dir_;
};
TempDir* ReplayTest::dir_ = nullptr;

TEST_F(ReplayTest, ARecordedPilotRunReplaysToTheSameReport) {
  const InputRecording r = Recorded();
  EXPECT_EQ(r.Meta("seed"), "7");
  EXPECT_EQ(r.Meta("autoplay"), "1");
  EXPECT_GT(r.events.size(), 100u) << "the pilot's touches are recorded";
  EXPECT_TRUE(std::any_of(r.events.begin(), r.events.end(),
                          [](const auto& e) { return e.kind == engine::InputEvent::Kind::TouchDown; }));
  EXPECT_EQ(r.endTick, 40u * 60u);

  auto [code, err] = RunSalvo("--headless --replay " + Path("run.rec") + " --report " + Path("replayed.json"));
  ASSERT_EQ(code, 0) << err;
  const nlohmann::ordered_json recorded = ReportAt(Path("recorded.json"));
  ASSERT_TRUE(recorded.is_object());
  ASSERT_FALSE(recorded["levels"].empty()) << "the run reached a level: " << recorded.dump(2);
  EXPECT_EQ(ReportAt(Path("replayed.json")), recorded);
}

// Past the first level and back home: the gifts collected, the claims and the
// upgrades bought on the home screen (with their clock-driven offers and
// rewarded videos) come out the same in the replay.
TEST(CampaignReplayTest, TheHomeScreensPurchasesAndClaimsReplayTheSame) {
  TempDir dir;
  const std::string recording = dir / "home.rec", recorded = dir / "recorded.json", replayed = dir / "replayed.json";
  auto [code, err] = RunSalvo("--headless --autoplay --seconds 300 --seed 7 --clock 2027-03-04T05:06 --record " +
                              recording + " --report " + recorded);
  ASSERT_EQ(code, 0) << err;
  auto [replayCode, replayErr] = RunSalvo("--headless --replay " + recording + " --report " + replayed);
  ASSERT_EQ(replayCode, 0) << replayErr;
  const nlohmann::ordered_json report = ReportAt(recorded);
  ASSERT_TRUE(report.is_object());
  ASSERT_FALSE(report["purchases"].empty()) << report.dump(2);
  ASSERT_FALSE(report["claims"].empty()) << report.dump(2);
  EXPECT_EQ(ReportAt(replayed), report);
}

TEST_F(ReplayTest, ARecordingEditedByOneEventDivergesAndSaysSo) {
  InputRecording r = Recorded();
  // The pilot's first tap (the story's skip button) lands far off the button.
  auto tap = std::find_if(r.events.begin(), r.events.end(), [](const auto& e) {
    return e.kind == engine::InputEvent::Kind::TouchDown && e.code == 102;
  });
  ASSERT_NE(tap, r.events.end());
  tap->x = 5;
  tap->y = 5;
  std::string error;
  ASSERT_TRUE(r.Write(Path("edited.rec"), error)) << error;
  auto [code, err] = RunSalvo("--headless --replay " + Path("edited.rec"));
  EXPECT_EQ(code, 1) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("salvo: the replay diverged from the recording at tick "), std::string::npos) << err;
}

TEST_F(ReplayTest, ACutDamagedOrForeignRecordingIsRefusedWithOneLine) {
  const std::string good = Bytes(Path("run.rec"));
  std::string flipped = good;
  flipped[good.size() / 3] ^= 0x01;
  InputRecording other = Recorded();
  other.SetMeta("build", "0.0.1+0000000000000000");
  InputRecording otherData = Recorded();
  otherData.SetMeta("assets", "0000000000000000");
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"cut.rec", good.substr(0, good.size() / 2), "truncated: "},
      {"flipped.rec", flipped, "corrupt: its checksum does not match its contents"},
      {"other-build.rec", other.Encode(), "it was recorded by another build of salvo ("},
      {"other-data.rec", otherData.Encode(), "it was recorded with other game data"},
  };
  for (const Case& c : cases) {
    Put(Path(c.name), c.bytes);
    auto [code, err] = RunSalvo("--headless --replay " + Path(c.name));
    EXPECT_EQ(code, 1) << c.name << ": " << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("salvo: cannot replay " + Path(c.name) + ": " + c.says), std::string::npos) << err;
  }
}

TEST(ReplayOptionsTest, AReplayTakesHowItsRunStartedFromTheRecording) {
  for (const char* held : {"--seed 3", "--mode 2", "--scene Home", "--autoplay", "--seconds 5"}) {
    auto [code, err] = RunSalvo(std::string("--headless --replay x.rec ") + held);
    EXPECT_EQ(code, 2) << held;
    EXPECT_NE(err.find("cannot be given with --replay"), std::string::npos) << err;
  }
  auto [code, err] = RunSalvo("--headless --record a.rec --replay b.rec");
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("options --record and --replay cannot be given together"), std::string::npos) << err;
}

}  // namespace
