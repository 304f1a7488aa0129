// Reading and writing the data-file containers: shapes, zero values, ignored
// members, faults with their place, and faithful write-back.
#include <gtest/gtest.h>

#include "game/data/Containers.h"
#include "game/data/DataJson.h"

using namespace game;

namespace {

// Feeds JSON text to the container reader and writer and compares what comes back. Read expects
// the text to be accepted and returns the filled container; Fault expects it to be refused and
// returns the error message. Both report a surprise without stopping the test, so the caller's own
// comparison still runs. The write-back test passes the writer's output through Read, tying the
// two directions together, and the last test covers the look-ups by id.
template <class C>
C Read(const std::string& text) {
  C c;
  std::string error;
  EXPECT_TRUE(ReadContainer(text, c, error)) << error;
  return c;
}

// If the text is wrongly accepted, the message comes back empty and the caller's search for the
// place fails as well.
template <class C>
std::string Fault(const std::string& text) {
  C c;
  std::string error;
  EXPECT_FALSE(ReadContainer(text, c, error)) << text;
  return error;
}

TEST(DataJsonTest, MissingMembersAreZeroAndUnknownOnesIgnored) {
  auto guns = Read<GunsContainer>(R"({"guns":[{"GunID":3,"Extra":[1,2],"GunName":"S Plus"},{},
                                      {"GunID":1,"FireRate":0.2,"SpeedBullet":15,"DamageBullet":2,"DamageBulet":99,
                                       "GunName":null}], "other": 5})");
  ASSERT_EQ(guns.guns.size(), 3u);
  EXPECT_EQ(guns.guns[0], (Gun{3, "S Plus", 0, 0, 0}));
  EXPECT_EQ(guns.guns[1], Gun{});
  // A null text reads as empty, and the misspelt DamageBulet is ignored as unknown, so the damage
  // stays 2 rather than 99.
  EXPECT_EQ(guns.guns[2], (Gun{1, "", 0.2f, 15, 2}));
  // An empty list is valid, whereas leaving the list member out altogether is a fault.
  EXPECT_TRUE(Read<EnemyContainer>(R"({"enemys":[]})").enemys.empty());

  // The skill track spells its step NoUgrade: a file spelling it NoUpgrade gives step 0.
  auto skills = Read<DataSkillUpgradeCharacter>(
      R"({"listDataSkill":[{"NoUpgrade":3,"Price":600,"UpgradeInfo":"x","PercentIncrease":30},{"NoUgrade":4}]})");
  EXPECT_EQ(skills.listDataSkill[0].NoUgrade, 0);
  EXPECT_EQ(skills.listDataSkill[0].Price, 600);
  EXPECT_EQ(skills.listDataSkill[1].NoUgrade, 4);
  EXPECT_EQ(
      Read<AmmoUpgradeContainer>(R"({"listAmmoUpgrade":[{"NoUpgrade":3}]})").listAmmoUpgrade[0].NoUpgrade, 3);
  EXPECT_EQ(Read<AmmoContainer>(R"({"ammos":[{"GunID":2,"BaseAmmo":150.0}]})").ammos[0].BaseAmmo, 150)
      << "a whole number written with a point is still whole";
}

TEST(DataJsonTest, FaultsSayWhereTheyAre) {
  // Each `where` is a part of the expected message. Column 15 of the second case is the brace
  // after the dangling comma; in the trailing-text case it is the "a", since "tr" could still
  // begin "true". 2147483648 is one above the largest 32-bit int. 1e39 fits a double but not a
  // float, while 1e999 is too big even for a double, hence its different message.
  const struct {
    const char* text;
    const char* where;
  } cases[] = {
      {"", "line 1, column 1"},
      {"{\"guns\": [\n  {\"GunID\": 1,}\n]}", "line 2, column 15"},
      {"[]", "the top level is not an object"},
      {R"({"weapons":[]})", "member \"guns\" is missing"},
      {R"({"guns":{"GunID":1}})", "member \"guns\" is not a list"},
      {R"({"guns":[{"GunID":1},7]})", "guns[1] is not an object"},
      {R"({"guns":[{"GunID":"one"}]})", "guns[0].GunID: expected a whole number, got \"one\""},
      {R"({"guns":[{},{},{},{"DamageBullet":2.5}]})",
       "guns[3].DamageBullet: expected a whole number, got 2.5"},
      {R"({"guns":[{"GunID":2147483648}]})", "guns[0].GunID: the number 2147483648 is out of range"},
      {R"({"guns":[{"GunID":-2147483649}]})", "guns[0].GunID: the number -2147483649 is out of range"},
      {R"({"guns":[{"FireRate":1e39}]})", "guns[0].FireRate: the number 1e+39 is out of range"},
      {R"({"guns":[{"FireRate":"fast"}]})", "guns[0].FireRate: expected a number"},
      {R"({"guns":[{"GunName":5}]})", "guns[0].GunName: expected a text, got 5"},
      {R"({"guns":[]} trailing)", "line 1, column 15"},
      {R"({"guns":[{"FireRate":1e999}]})", "number overflow parsing '1e999'"},
  };
  for (const auto& c : cases) {
    std::string error = Fault<GunsContainer>(c.text);
    EXPECT_NE(error.find(c.where), std::string::npos) << c.text << "\n  gave: " << error;
  }
  // Starts with a gun in it, so a reader that emptied the container before meeting the fault would
  // be noticed.
  GunsContainer held{{{1, "M", 0.2f, 15, 2}}};
  std::string error;
  EXPECT_FALSE(ReadContainer(R"({"guns":[{"GunID":"x"}]})", held, error));
  EXPECT_EQ(held.guns.size(), 1u) << "a fault leaves the container as it was";
}

TEST(DataJsonTest, WriteBackIsPrettyInFieldOrderAndReadsBackTheSame) {
  PlayersContainer players{{{1, "Meii", 100, 4, 8, 1.5f, 3, 12}, {2, "戈登", 120.5f, 3.5f, 0, 0, 2.2f, 15}}};
  const std::string text = WriteContainer(players);
  EXPECT_EQ(Read<PlayersContainer>(text), players);
  const char* order[] = {"\"players\"",     "\"PlayerID\"",      "\"Name\"",
                         "\"Health\"",      "\"Speed\"",         "\"DamageSkill\"",
                         "\"SkillRadius\"", "\"SkillDuration\"", "\"CoolDownSkill\""};
  std::size_t at = 0;
  for (const char* member : order) {
    // Each search starts where the last member was found, so a member written too early is not
    // found and fails the test.
    std::size_t found = text.find(member, at);
    ASSERT_NE(found, std::string::npos) << member << " missing or out of order in\n" << text;
    at = found;
  }
  // Twelve spaces are three levels of four: the top object, the list and the row.
  EXPECT_NE(text.find("\n            \"Name\": \"Meii\",\n"), std::string::npos)
      << "one member per line, indented";
  EXPECT_NE(text.find("\"SkillRadius\": 1.5,"), std::string::npos) << "floats in their shortest form";
  EXPECT_NE(text.find("戈登"), std::string::npos) << "texts stay readable UTF-8";

  // Values such as 0.204f must come back as exactly the same float, so the short form written may
  // not lose precision.
  GunUpgradeContainer track{{{0, 0, "M：伤害 2", 2, 14, 0.22f}, {1, 100, "等级 1", 2, 14.4f, 0.204f}}};
  EXPECT_EQ(Read<GunUpgradeContainer>(WriteContainer(track)), track);
  DataSkillUpgradeCharacter skills{{{5, 5500, "s", 60}}};
  const std::string skillText = WriteContainer(skills);
  EXPECT_NE(skillText.find("\"NoUgrade\": 5"), std::string::npos);
  EXPECT_EQ(Read<DataSkillUpgradeCharacter>(skillText), skills);
  // The empty list is still written, because the reader refuses a file without its list member.
  EXPECT_EQ(WriteContainer(GunsContainer{}), "{\n    \"guns\": []\n}");
}

TEST(DataJsonTest, LookUpsTakeTheFirstMatch) {
  // Id 9 appears twice with different names, so the name returned shows which entry was picked.
  GunsContainer guns{{{9, "H", 0.1f, 18, 2}, {12, "?", 1, 1, 1}, {9, "H again", 0.05f, 20, 9}}};
  ASSERT_NE(FindGun(guns, 9), nullptr);
  EXPECT_EQ(FindGun(guns, 9)->GunName, "H");
  EXPECT_EQ(FindGun(guns, 12)->GunName, "?");
  EXPECT_EQ(FindGun(guns, 1), nullptr);
  // Id 0 is an ordinary id here and must be found, not taken for "none".
  EnemyContainer enemys{{{0, "Spider", 8, 2.5f, 10, 0, 0}}};
  EXPECT_EQ(FindEnemy(enemys, 0)->NameEnemy, "Spider");
  EXPECT_EQ(FindEnemy(enemys, 1), nullptr);
  EXPECT_EQ(FindPlayer(PlayersContainer{}, 1), nullptr);
  // The container is a temporary that lives until the end of this statement, so the returned
  // pointer may be read here but not kept.
  EXPECT_EQ(FindAmmo(AmmoContainer{{{2, 150, 195}}}, 2)->CurrentAmmo, 195);
}

}  // namespace
