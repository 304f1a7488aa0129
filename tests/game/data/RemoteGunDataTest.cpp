// The remote gun file against a local HTTP server: a good file replaces the held
// gun records (and only them); every bad answer leaves them as they were.
#include <gtest/gtest.h>

#include "engine/net/HttpFetch.h"
#include "engine/net/LocalHttpServer.h"
#include "game/data/DataJson.h"
#include "game/data/LoadDataManager.h"
#include "game/data/LoadJsonDataFroUrl.h"
#include "game/progress/ProgressTestBed.h"

using namespace game;

namespace {

// A loader fills the holders, the cache and the live stats first, so that each test has something
// a download could wrongly change. Download then runs one component against the local server
// through its whole life: created, fetched, result applied on a tick. The tests compare the
// records, and where it matters the cache and live stats, with copies taken before, and read the
// log for the reason a file was turned down.
struct RemoteGunDataTest : ::testing::Test {
  RemoteGunDataTest() { bed.world.scene().CreateObject("Loader").AddComponent<LoadDataManager>(); }

  // Creates the component for `url`, waits for its download to end and lets
  // one tick hand the result to the game thread.
  LoadJsonDataFroUrl& Download(const std::string& url, double timeout = 5) {
    LoadJsonDataFroUrl* remote = nullptr;
    // The settings are made inside the build callback because the fetch has already begun when
    // Build returns; set afterwards, they would come too late.
    bed.world.scene().Build("Remote", nullptr, [&](engine::Object& o) {
      remote = &o.AddComponent<LoadJsonDataFroUrl>();
      remote->url = url;
      remote->timeoutSeconds = timeout;
      remote->maxBytes = 64 * 1024;
    });
    EXPECT_NE(remote->fetch(), nullptr);
    // The 30 seconds are only a guard for the test and lie well above the component's own time
    // limit, so a slow answer ends by that limit.
    EXPECT_TRUE(remote->fetch()->Wait(30));
    bed.world.Step();
    EXPECT_TRUE(remote->finished());
    return *remote;
  }

  testing_support::ProgressTestBed bed;
  testing_support::LocalHttpServer server;
};

TEST_F(RemoteGunDataTest, AGoodFileReplacesOnlyTheHeldGunRecords) {
  const std::string cached = bed.store().GetString("GunData");
  const int liveDamage = GunConfig::M_damageBullet;
  const std::string body =
      R"({"guns":[{"GunID":1,"GunName":"M","FireRate":0.1,"SpeedBullet":20,"DamageBullet":50}]})";
  server.Serve("/guns.json", {200, body});
  LoadJsonDataFroUrl& remote = Download(server.Url("/guns.json"));
  EXPECT_EQ(remote.json, body);
  // The downloaded list replaces the held one as a whole and is not merged: of eleven guns, one is
  // left.
  ASSERT_EQ(SaveDataGun::gunContainer.guns.size(), 1u);
  EXPECT_EQ(SaveDataGun::gunContainer.guns[0].DamageBullet, 50);
  EXPECT_EQ(bed.store().GetString("GunData"), cached) << "the cache is not changed";
  EXPECT_EQ(GunConfig::M_damageBullet, liveDamage) << "nor the live stats";
  EXPECT_TRUE(bed.world.log().Contains("value: " + body));
  EXPECT_TRUE(bed.world.log().Contains("number gun loaded: 1"));
}

TEST_F(RemoteGunDataTest, BadAnswersLeaveTheHeldRecords) {
  server.Serve("/empty", {200, ""});
  server.Serve("/html", {200, "<html>quota exceeded</html>"});
  server.Serve("/nolist", {200, R"({"guns":"none"})"});
  server.Serve("/wrongtype", {200, R"({"guns":[{"GunID":"1"}]})"});
  // Spaces between the brackets keep this valid JSON, so its size is the only thing wrong: over
  // 102400 bytes against the limit of 65536.
  server.Serve("/huge", {200, R"({"guns":[)" + std::string(100 * 1024, ' ') + "]}"});
  const GunsContainer held = SaveDataGun::gunContainer;
  // "/missing" is never served, which gives the 404. The other rows fail later and later: no
  // content, no JSON, no list, a wrong type within a record, and the size limit.
  const struct {
    const char* path;
    const char* logged;
  } cases[] = {
      {"/missing", "the server answered 404"}, {"/empty", "the answer is empty"},
      {"/html", "line 1, column 1"},           {"/nolist", "member \"guns\" is not a list"},
      {"/wrongtype", "guns[0].GunID"},         {"/huge", "larger than 65536 bytes"},
  };
  for (const auto& c : cases) {
    // Cleared each round, so that a message from an earlier bad answer cannot satisfy the checks
    // of this one.
    bed.world.log().ClearCaptured();
    Download(server.Url(c.path));
    EXPECT_EQ(SaveDataGun::gunContainer, held) << c.path;
    EXPECT_TRUE(bed.world.log().Contains(c.logged)) << c.path;
    EXPECT_TRUE(bed.world.log().Contains("not used")) << c.path;
  }
  bed.world.log().ClearCaptured();
  // The limit of 0.3 seconds appears in the message as 300 ms.
  Download(server.Url("/slow"), 0.3);
  EXPECT_EQ(SaveDataGun::gunContainer, held);
  EXPECT_TRUE(bed.world.log().Contains("no complete answer within 300 ms"));
}

TEST_F(RemoteGunDataTest, ControlCharactersOfADownloadDoNotReachTheLog) {
  // The escape character could make a terminal act on the logged text. It is replaced by a
  // question mark, and the printable characters after it stay.
  server.Serve("/escape", {200, "{\"guns\":[]}\x1b[2J"});
  Download(server.Url("/escape"));
  EXPECT_FALSE(bed.world.log().Contains("\x1b"));
  EXPECT_TRUE(bed.world.log().Contains("value: {\"guns\":[]}?[2J"));
}

}  // namespace
