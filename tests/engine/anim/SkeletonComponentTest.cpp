// The skeleton components in a running scene: the animated skeleton on game
// or real time, its drawing (mirror, tint, alpha, slot order), objects kept on
// bones, pictures attached to slots, and the cache that loads skeleton files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "RigFixture.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SpriteAttacher.h"
#include "engine/render/ShapeGroup.h"
#include "engine/resources/TestAssetTree.h"
#include "harness/TestWorld.h"

using engine::BoneFollower;
using engine::Color;
using engine::DrawList;
using engine::Object;
using engine::SkeletonAnimation;
using engine::SpriteAttacher;
using engine::Vec2;

namespace {

// Each test gets a fresh TestWorld, builds one hero from the shared rig in it, and reads the
// result back from the bones, the log or the vertices a DrawList collected.
class SkeletonComponentTest : public ::testing::Test {
 protected:
  // The component is added inside the Build callback, so it is in place before the object wakes.
  // hero is a plain pointer to the object built last; a second call would point it at the newer
  // one.
  SkeletonAnimation& MakeHero(Vec2 at = {}) {
    SkeletonAnimation* made = nullptr;
    hero = &world.scene().Build(
        "hero", nullptr, [&](Object& o) { made = &o.AddComponent<SkeletonAnimation>(anim_test::Rig()); });
    hero->transform().SetPosition(at);
    return *made;
  }
  float Arm(SkeletonAnimation& a) { return a.skeleton()->FindBone("arm")->rotation; }

  // The x range of the drawn vertices of one colour (after the renderer's tint).
  struct Span {
    float min = 1e9f, max = -1e9f;
    int vertices = 0;
  };
  // The test sums the differences of all four channels, so a shape whose alpha changed no longer
  // matches its plain colour. With no match min stays 1e9 and max -1e9, so checks for absence must
  // look at vertices.
  static Span SpanOf(const DrawList& list, Color color) {
    Span s;
    for (const auto& v : list.PlacedVertices()) {
      if (std::fabs(v.color.r - color.r) + std::fabs(v.color.g - color.g) + std::fabs(v.color.b - color.b) +
              std::fabs(v.color.a - color.a) >
          1e-3f)
        continue;
      s.min = std::min(s.min, v.position.x);
      s.max = std::max(s.max, v.position.x);
      ++s.vertices;
    }
    return s;
  }
  static Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

  const Color skin = Color::Hex(0xf0c090), steel = Color::Hex(0x445566), green = Color::Hex(0x00ff00);
  testing_support::TestWorld world;
  Object* hero = nullptr;
};

struct ClockCase {
  float gameTimeScale;
  bool useRealTime;
  float skeletonTimeScale;
  float armAfterHalfASecond;
};

// Adds WithParamInterface to the common fixture, which already is a ::testing::Test; TestWithParam
// would bring that base in a second time.
class SkeletonClockTest : public SkeletonComponentTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(SkeletonClockTest, PlaysTheDefaultAnimationOnItsClock) {
  SkeletonAnimation& anim = MakeHero();
  EXPECT_EQ(anim.AnimationName(), "idle");  // the file's default animation
  anim.useRealTime = GetParam().useRealTime;
  anim.timeScale = GetParam().skeletonTimeScale;
  world.time().SetTimeScale(GetParam().gameTimeScale);
  world.Step(30);
  EXPECT_NEAR(Arm(anim), GetParam().armAfterHalfASecond, 1e-3f);
}

// "idle" turns the arm 90 degrees a second and the 30 steps last half a second, so the angle is 45
// times the scales that apply: 0.5 gives 22.5 and 1.5 gives 67.5. With useRealTime the game's
// scale drops out, so a game scale of 0 still reaches 45.
INSTANTIATE_TEST_SUITE_P(Clocks, SkeletonClockTest,
                         ::testing::Values(ClockCase{1, false, 1, 45}, ClockCase{0.5f, false, 1, 22.5f},
                                           ClockCase{0, false, 1, 0},  // the game is frozen
                                           ClockCase{0, true, 1, 45},  // a dialog's skeleton plays on
                                           ClockCase{1, false, 0, 0},  // the skeleton is frozen
                                           ClockCase{1, false, 1.5f, 67.5f}));

TEST_F(SkeletonComponentTest, EventsReachListenersOnGameTime) {
  SkeletonAnimation& anim = MakeHero();
  std::vector<std::uint64_t> at;  // ticks since the hero was made
  const std::uint64_t made = world.time().frameCount();
  anim.state()->OnEvent([&](const engine::TrackEntry&, const engine::EventKey&) {
    at.push_back(world.time().frameCount() - made);
  });
  world.time().SetTimeScale(0.5f);
  // 180 steps at half speed advance the animation by 1.5 seconds. The event at 0.5 is reached on
  // step 60 (60 / 60 * 0.5) and, one loop later, on step 180, the last one run.
  world.Step(180);
  EXPECT_EQ(at, (std::vector<std::uint64_t>{60, 180}));  // anim times 0.5 and 1.5
}

TEST_F(SkeletonComponentTest, TheDefaultAnimationChangesOnlyWhenItsNameDoes) {
  SkeletonAnimation& anim = MakeHero();
  world.Step(30);
  anim.SetAnimationName("idle");  // the same: keeps playing
  world.Step(1);
  // Unbroken play makes 31 steps, or 46.5 degrees. A restart at the repeated name would leave a
  // single step, or 1.5 degrees.
  EXPECT_NEAR(Arm(anim), 90.0f * 31 / 60, 1e-3f);
  anim.SetLoop(false);
  anim.SetAnimationName("run");
  EXPECT_EQ(anim.AnimationName(), "run");
  // The loop flag was set before the name, and the entry that the name started on track 0 carries
  // it.
  EXPECT_FALSE(anim.state()->GetCurrent(0)->loop);
  anim.SetAnimationName("moonwalk");
  EXPECT_TRUE(world.log().Contains("hero: no animation \"moonwalk\" in skeleton \"rig\""));
  EXPECT_EQ(anim.AnimationName(), "run");
  anim.SetAnimationName("");
  EXPECT_EQ(anim.state()->GetCurrent(0), nullptr);
  EXPECT_EQ(anim.AnimationName(), "");
  // Whatever plays on track 0 is the default animation, however it was set.
  anim.state()->SetAnimation(0, "shoot", false);
  EXPECT_EQ(anim.AnimationName(), "shoot");
  anim.SetAnimationName("idle");
  EXPECT_EQ(anim.AnimationName(), "idle");
}

TEST_F(SkeletonComponentTest, ABuilderChoosesTheStartingAnimationOrSetsTrackZeroItself) {
  SkeletonAnimation *named = nullptr, *set = nullptr;
  world.scene().Build("a", nullptr, [&](Object& o) {
    named = &o.AddComponent<SkeletonAnimation>(anim_test::Rig());
    named->startingAnimation = "run";
  });
  world.scene().Build("b", nullptr, [&](Object& o) {
    set = &o.AddComponent<SkeletonAnimation>(anim_test::Rig());
    set->SetAnimationName("shoot");  // before Awake: kept, not replaced by the file's default
  });
  EXPECT_EQ(named->AnimationName(), "run");
  EXPECT_EQ(set->AnimationName(), "shoot");
}

TEST_F(SkeletonComponentTest, ResetToSetupPoseStopsTheTracksAndRestoresTheSlots) {
  SkeletonAnimation& anim = MakeHero();
  // The pose is moved off its setup in three ways: 20 steps of track 0 turn the arm to 30 degrees,
  // track 1 hides the gun, and the slot's base attachment becomes the rifle. The reset has to undo
  // them all.
  anim.state()->SetAnimation(1, "holster", true);
  anim.skeleton()->SetAttachment("gun", "rifle");
  world.Step(20);
  anim.ResetToSetupPose();
  EXPECT_FLOAT_EQ(Arm(anim), 0.0f);
  EXPECT_EQ(anim.state()->GetCurrent(1), nullptr);
  EXPECT_EQ(anim.skeleton()->FindSlot("gun")->Shown()->name, "pistol");
  world.Step(20);
  EXPECT_FLOAT_EQ(Arm(anim), 0.0f);  // nothing plays until asked
}

TEST_F(SkeletonComponentTest, DrawsSlotsInOrderAtTheObjectAndMirroredWhenFlipped) {
  SkeletonAnimation& anim = MakeHero({10, 0});
  DrawList list;
  anim.Draw(list);
  ASSERT_FALSE(list.PlacedVertices().empty());
  EXPECT_EQ(list.PlacedVertices().front().color, skin);  // the torso is the first slot: drawn first
  EXPECT_EQ(list.PlacedVertices().back().color, steel);
  Span gun = SpanOf(list, steel);
  EXPECT_NEAR(gun.min, 11.5f, 1e-4f);
  EXPECT_NEAR(gun.max, 12.0f, 1e-4f);

  anim.SetFlipX(true);
  EXPECT_TRUE(anim.flipX());
  list.Clear();
  // No step runs between the flip and this drawing, so SetFlipX must reach the vertices without
  // waiting for the next pose. Mirrored about x = 10, the pistol at 1.5 to 2 units covers 8 to
  // 8.5.
  anim.Draw(list);
  gun = SpanOf(list, steel);
  EXPECT_NEAR(gun.min, 8.0f, 1e-4f);
  EXPECT_NEAR(gun.max, 8.5f, 1e-4f);
  engine::Bounds b = anim.WorldBounds();
  EXPECT_NEAR(b.min.x, 8.0f, 1e-4f);
  // The torso reaches 0.5 to either side of the root, so once the pistol points left the torso
  // sets the right edge.
  EXPECT_NEAR(b.max.x, 10.5f, 1e-4f);
  EXPECT_NEAR(b.max.y, 2.0f, 1e-4f);
  // The mirror survives posing.
  world.Step(5);
  EXPECT_TRUE(anim.skeleton()->flipX());
}

TEST_F(SkeletonComponentTest, TintAndSlotColoursMultiplyIntoEveryShapeAndAlphaFadesTheFigureAsOne) {
  SkeletonAnimation& anim = MakeHero();
  DrawList list;
  const Color tint{1, 0.5f, 0.5f, 1};
  anim.SetColor(tint);
  anim.SetAlpha(0.5f);
  anim.Draw(list);
  // The shapes keep their tinted colours, opaque; the whole figure is one
  // group laid over the frame at half alpha.
  EXPECT_GT(SpanOf(list, Times(steel, tint)).vertices, 0);
  EXPECT_EQ(SpanOf(list, steel).vertices, 0);
  ASSERT_FALSE(list.commands().empty());
  for (const auto& c : list.commands()) {
    EXPECT_EQ(c.group, list.commands().front().group);
    EXPECT_NE(c.group, 0u);
    EXPECT_FLOAT_EQ(c.groupAlpha, 0.5f);
  }

  // A colour timeline tints its slot only.
  anim.SetColor({1, 1, 1, 1});
  // Track 1 plays over "idle" on track 0. Halfway through "fade" the torso's slot colour is (1,
  // 0.5, 0.5, 0.5), and this alpha does appear in the vertices, unlike the one given to SetAlpha.
  anim.state()->SetAnimation(1, "fade", false);
  world.Step(30);
  list.Clear();
  anim.Draw(list);
  EXPECT_GT(SpanOf(list, Times(skin, {1, 0.5f, 0.5f, 0.5f})).vertices, 0);
  EXPECT_GT(SpanOf(list, steel).vertices, 0);

  anim.SetAlpha(0);
  list.Clear();
  anim.Draw(list);
  EXPECT_TRUE(list.PlacedVertices().empty());
}

TEST_F(SkeletonComponentTest, ABoneFollowerKeepsItsObjectOnTheBone) {
  SkeletonAnimation& anim = MakeHero({10, 0});
  Object& muzzle = world.scene().CreateObject("muzzle", hero);
  // This follower is given no skeleton; as a child of the hero it has to find the hero's.
  auto& follower = muzzle.AddComponent<BoneFollower>();
  follower.boneName = "hand";
  follower.followRotation = true;
  follower.followFlip = true;
  Object& marker = world.scene().CreateObject("marker");  // not a child: told whom to follow
  auto& loose = marker.AddComponent<BoneFollower>();
  loose.skeletonRenderer = &anim;
  loose.boneName = "arm";

  world.Step(30);  // the arm at 45 degrees
  // The arm's joint lies at (0.5, 1) from the hero and the hand one unit along the arm, so at 45
  // degrees the hand is 0.5 + 0.7071 across and 1 + 0.7071 up.
  const float r = std::sqrt(0.5f);
  EXPECT_NEAR(muzzle.transform().position().x, 10.5f + r, 1e-4f);
  EXPECT_NEAR(muzzle.transform().position().y, 1.0f + r, 1e-4f);
  EXPECT_NEAR(muzzle.transform().rotation(), 45.0f, 1e-2f);
  EXPECT_NEAR(marker.transform().position().x, 10.5f, 1e-4f);

  anim.SetFlipX(true);
  hero->transform().SetPosition({20, 0});
  world.Step(1);
  // With one step more the arm is at 46.5 degrees. The flip puts its joint at 20 - 0.5 = 19.5 and
  // turns the hand's direction to 180 - 46.5 = 133.5 degrees.
  float a = 90.0f * 31 / 60;
  EXPECT_NEAR(muzzle.transform().position().x, 19.5f - std::cos(a * engine::kDegToRad), 1e-4f);
  EXPECT_NEAR(muzzle.transform().rotation(), 180.0f - a, 1e-2f);
  EXPECT_LT(muzzle.transform().localScale().x, 0);
}

TEST_F(SkeletonComponentTest, ABoneFollowerWithoutItsBoneSaysSoAndStays) {
  MakeHero();
  Object& marker = world.scene().CreateObject("marker", hero);
  marker.transform().SetLocalPosition({3, 3});
  marker.AddComponent<BoneFollower>().boneName = "tail";
  world.Step(2);
  EXPECT_TRUE(world.log().Contains("marker: BoneFollower found no bone \"tail\" in skeleton \"rig\""));
  EXPECT_EQ(marker.transform().localPosition(), (Vec2{3, 3}));
}

TEST_F(SkeletonComponentTest, ASpriteAttacherShowsItsPictureInOneOrTwoSlots) {
  SkeletonAnimation& anim = MakeHero();
  auto& attacher = hero->AddComponent<SpriteAttacher>();
  attacher.sprite = engine::SharePicture(anim.skeleton()->sharedData(), "grenade");
  attacher.slot = "gun";
  attacher.slot2 = "flash";
  // The slot names are filled in before this call because Initialize looks them up and returns
  // false when a slot is missing.
  ASSERT_TRUE(attacher.Initialize());
  ASSERT_TRUE(attacher.Attach());
  DrawList list;
  anim.Draw(list);
  EXPECT_EQ(SpanOf(list, steel).vertices, 0);  // the pistol gave way
  Span one = SpanOf(list, green);
  EXPECT_NEAR(one.min, 1.2f, 1e-4f);  // a 0.3 circle on the hand at x = 1.5
  EXPECT_NEAR(one.max, 1.8f, 1e-4f);

  ASSERT_TRUE(attacher.Attach2());
  list.Clear();
  anim.Draw(list);
  // Both slots draw the same circle, so the count must be exactly double that of one slot; this
  // tells two pictures from one without separating their positions.
  EXPECT_EQ(SpanOf(list, green).vertices, 2 * one.vertices);

  // Holstering hides the first slot; the second still shows the picture.
  anim.state()->SetAnimation(1, "holster", true);
  world.Step(1);
  list.Clear();
  anim.Draw(list);
  EXPECT_EQ(SpanOf(list, green).vertices, one.vertices);

  // The track is cleared as well, because its key would keep the gun slot empty and the pistol
  // could not return. The step that follows poses the slots afresh.
  anim.state()->ClearTrack(1);
  attacher.Detach();
  attacher.Detach2();
  world.Step(1);
  list.Clear();
  anim.Draw(list);
  EXPECT_EQ(SpanOf(list, green).vertices, 0);
  EXPECT_GT(SpanOf(list, steel).vertices, 0);
}

TEST_F(SkeletonComponentTest, APictureRecordedInCodeDrawsPlacedInTheSlot) {
  SkeletonAnimation& anim = MakeHero({10, 0});
  const Color blue = Color::Hex(0x0000ff);
  // The box is recorded from x = 0 to 1, and the transform given to MakePicture shifts it by -0.5
  // to centre it on the hand. The callback has to hand on its placement, or the box would be drawn
  // at the origin.
  engine::ShapeGroup box = engine::ShapeGroup::Record([&](DrawList& list, const engine::DrawPlacement& at) {
    list.Rect({0, 0}, {1, 0.2f}, blue, at);
  });
  auto& attacher = hero->AddComponent<SpriteAttacher>();
  attacher.slot = "gun";
  attacher.sprite = engine::MakePicture("box", box, engine::Affine2::Compose({-0.5f, 0}, 0, {1, 1}));
  // Initialize is not called here, so Attach has to find the slot by itself.
  ASSERT_TRUE(attacher.Attach());
  anim.SetFlipX(true);
  DrawList list;
  anim.Draw(list);
  Span drawn = SpanOf(list, blue);
  EXPECT_NEAR(drawn.min, 10 - 2.0f, 1e-4f);  // the hand at 1.5, the box from -0.5 to 0.5 along it, mirrored
  EXPECT_NEAR(drawn.max, 10 - 1.0f, 1e-4f);
  EXPECT_NEAR(anim.WorldBounds().min.x, 8.0f, 1e-4f);
}

TEST_F(SkeletonComponentTest, ASpriteAttacherReportsAMissingSlot) {
  MakeHero();
  auto& attacher = hero->AddComponent<SpriteAttacher>();
  // The rig has an animation of this name but no such slot.
  attacher.slot = "holster";
  EXPECT_FALSE(attacher.Initialize());
  EXPECT_FALSE(attacher.Attach());
  EXPECT_TRUE(world.log().Contains("hero: SpriteAttacher found no slot \"holster\" in skeleton \"rig\""));
}

// Works on real files in a temporary folder, one sound skeleton and one broken one in a subfolder,
// and checks the captured log.
class SkeletonCacheTest : public ::testing::Test {
 protected:
  SkeletonCacheTest() {
    // The running test's name is part of the path, so tests run in parallel do not touch each
    // other's files. Removing the folder first clears what an interrupted run left behind.
    dir = std::filesystem::temp_directory_path() /
          ("salvo-anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "skeletons" / "enemies");
    std::ofstream(dir / "skeletons" / "rig.json") << anim_test::kRigJson;
    std::ofstream(dir / "skeletons" / "enemies" / "broken.json") << R"({"bones": []})";
    testing_support::WriteAssetIndex(dir.string());
    log.SetConsoleEnabled(false);
    log.SetCapture(true);
  }
  ~SkeletonCacheTest() override { std::filesystem::remove_all(dir); }
  int LinesWith(const std::string& fragment) const {
    auto lines = log.Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) {
      return l.text.find(fragment) != std::string::npos;
    }));
  }

  std::filesystem::path dir;
  engine::Log log;
};

TEST_F(SkeletonCacheTest, LoadsOnceSharesTheDataAndReportsABrokenFileOnce) {
  engine::SkeletonCache cache(engine::AssetReader(dir.string()), log);
  auto rig = cache.Get("rig");
  ASSERT_TRUE(rig);
  EXPECT_EQ(rig->name, "rig");
  EXPECT_EQ(cache.Get("rig"), rig);

  EXPECT_EQ(cache.Get("enemies/broken"), nullptr);
  EXPECT_EQ(cache.Get("enemies/broken"), nullptr);
  std::string line = "Skeleton not loaded: " + (dir / "skeletons" / "enemies" / "broken.json").string() +
                     ": /bones: must not be empty";
  // Two requests but one line: the cache remembers a failure as it does a loaded skeleton.
  EXPECT_EQ(LinesWith(line), 1);

  EXPECT_EQ(cache.Get("ghost"), nullptr);
  EXPECT_TRUE(log.Contains("skeletons/ghost.json: not found"));
}

TEST_F(SkeletonCacheTest, RefusesNamesThatLeaveTheFolder) {
  engine::SkeletonCache cache(engine::AssetReader(dir.string()), log);
  // The names try a climb at the start and in the middle, an absolute path, a backslash, a drive
  // letter and an empty name. A null alone could also mean a missing file, so the log line is what
  // shows the refusal.
  for (const char* name : {"../rig", "/etc/passwd", "a/../../rig", "..\\rig", "C:rig", ""}) {
    EXPECT_EQ(cache.Get(name), nullptr) << name;
    EXPECT_TRUE(log.Contains("Skeleton name refused: \"" + std::string(name) + "\"")) << name;
  }
}

TEST_F(SkeletonCacheTest, LoadAllFindsEveryBrokenFileOfTheFolder) {
  engine::SkeletonCache cache(engine::AssetReader(dir.string()), log);
  // LoadAll also goes into subfolders and returns one text per broken file, so the sound rig adds
  // nothing to errors.
  auto errors = cache.LoadAll();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken.json: /bones: must not be empty"), std::string::npos);
  EXPECT_TRUE(cache.Get("rig"));
}

}  // namespace
