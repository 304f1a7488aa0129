// The skeleton files shipped under assets/skeletons: all of them load, and the
// sample soldier has what its users rely on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonCache.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/core/Log.h"

namespace {

class SampleSkeletonTest : public ::testing::Test {
 protected:
  SampleSkeletonTest() {
    log.SetConsoleEnabled(false);
    log.SetCapture(true);
  }
  // Declared before the cache, which is constructed with it.
  engine::Log log;
  engine::SkeletonCache cache{engine::AssetReader(SALVO_ASSET_TREE), log};
};

TEST_F(SampleSkeletonTest, EveryShippedSkeletonLoads) {
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the entries.
  EXPECT_EQ(cache.LoadAll(), std::vector<std::string>{});
}

TEST_F(SampleSkeletonTest, TheFormatPagesExampleLoads) {
  std::ifstream page(std::string(SALVO_SOURCE_DIR) + "/docs/engine/anim.md");
  std::stringstream text;
  text << page.rdbuf();
  std::string doc = text.str();
  // The opening fence is seven characters and a newline, so the search from start + 7 passes over
  // it and finds the closing one. The JSON itself begins at start + 8.
  std::size_t start = doc.find("```json\n"), end = doc.find("```", start + 7);
  ASSERT_NE(start, std::string::npos);
  auto example = engine::ParseSkeleton(doc.substr(start + 8, end - start - 8), "anim.md");
  EXPECT_EQ(example.error, "");
}

// The event lists are compared whole and the listener hears both tracks, so idle, looping on track
// 0 throughout, must raise no events of its own in the time played.
TEST_F(SampleSkeletonTest, TheSoldierShootsWithAFlashAndAnEventAndThrowsOnCue) {
  auto soldier = cache.Get("soldier");
  ASSERT_TRUE(soldier);
  for (const char* name : {"idle", "run", "shoot", "jump", "throw", "hurt", "die"})
    EXPECT_TRUE(soldier->FindAnimation(name)) << name;
  EXPECT_EQ(soldier->defaultAnimation, "idle");
  EXPECT_GE(soldier->FindBone("muzzle"), 0);
  for (const char* picture : {"rifle", "pistol", "shotgun", "launcher"})
    EXPECT_TRUE(soldier->FindPicture(picture));

  engine::Skeleton skeleton(soldier);
  engine::AnimationState state(soldier);
  std::vector<std::string> events;
  state.OnEvent([&](const engine::TrackEntry&, const engine::EventKey& e) { events.push_back(e.name()); });
  state.SetAnimation(0, "idle", true);
  state.SetAnimation(1, "shoot", false);
  state.Update(1 / 60.0f);
  state.Apply(skeleton);
  EXPECT_NE(skeleton.FindSlot("flash")->Shown(), nullptr);
  // The flash must be gone within about 0.22 s of the shot's start.
  state.Update(0.2f);
  state.Apply(skeleton);
  EXPECT_EQ(skeleton.FindSlot("flash")->Shown(), nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"shoot"});

  events.clear();
  state.SetAnimation(1, "throw", false);
  // One step of a full second crosses both cues, and they must arrive in this order.
  state.Update(1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"bomb", "endbomb"}));
  events.clear();
  state.SetAnimation(1, "die", false);
  state.Update(1.0f);
  EXPECT_EQ(events, std::vector<std::string>{"enddie"});
}

}  // namespace
