// The records' JSON writer: every text comes back as it was written (quotes,
// backslashes, control characters, Chinese, four-byte characters), a byte
// that is not UTF-8 comes back as U+FFFD instead of breaking the file, and a
// whole achievement record reads back equal through its own reader.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <string>

#include "game/missions/DataAchivement.h"
#include "game/missions/RecordWriter.h"

namespace {

TEST(RecordWriterTest, TextsReadBackAsWrittenAndBrokenBytesAsTheReplacementCharacter) {
  const std::string kFffd = "\xEF\xBF\xBD";
  struct Case {
    std::string written, readBack;
  };
  const Case cases[] = {
      {"", ""},
      {"击杀 50 个敌人", "击杀 50 个敌人"},
      {"say \"hi\" \\ back", "say \"hi\" \\ back"},
      {"tab\there\nline\x01", "tab\there\nline\x01"},
      {"\xF0\x9F\x98\x80 four bytes", "\xF0\x9F\x98\x80 four bytes"},
      {"lone \xFF byte", "lone " + kFffd + " byte"},
      {"cut \xE4\xB8", "cut " + kFffd + kFffd},
      {"overlong \xC0\xAF", "overlong " + kFffd + kFffd},
      {"surrogate \xED\xA0\x80", "surrogate " + kFffd + kFffd + kFffd},
      {"beyond \xF4\x90\x80\x80", "beyond " + kFffd + kFffd + kFffd + kFffd},
  };
  std::string out;
  for (const Case& c : cases) {
    game::RecordWriter w(out);
    w.Text("t", c.written);
    w.Texts("list", {c.written, "x"});
    w.End();
    auto j = nlohmann::json::parse(out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << out;
    EXPECT_EQ(j["t"], c.readBack) << out;
    EXPECT_EQ(j["list"], (nlohmann::json{c.readBack, "x"})) << out;
  }
}

TEST(RecordWriterTest, AnAchievementRecordReadsBackEqualAndNumbersKeepTheirRange) {
  game::DataAchivement d;
  d.achievenmentID = {0, 5, 15};
  d.numberAchievenment = 3;
  d.description = {"击杀 \"50\" 个敌人", "通关 1-5", "评价 SS"};
  d.progress = {INT_MAX, 1, 0};
  d.progressed = {INT_MAX, 1, 1};
  d.rewardCoin = {100, 0, 300};
  d.rewardGem = {0, 5, 0};
  d.numberReceivedView = 1;
  d.numberFinish = 2;
  d.numberAchie = 12;
  std::string error;
  auto back = game::DataAchivement::FromJson(d.ToJson(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->ToJson(), d.ToJson());
  EXPECT_EQ(back->progress, d.progress);
  EXPECT_EQ(back->description, d.description);
  EXPECT_EQ(back->numberAchie, 12);
}

}  // namespace
