// Became-visible / became-invisible notices follow the camera view, once per
// change, and an object that is switched off starts unseen when it returns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Visibility.h"
#include "harness/TestWorld.h"

namespace {

using engine::Vec2;

struct Box : engine::Renderable {
  void Draw(engine::DrawList&) override {}
};

/// Writes each notice it hears into a shared journal.
struct Listener : engine::Component {
  explicit Listener(std::vector<std::string>& j) : journal(j) {}
  std::vector<std::string>& journal;
  void OnBecameVisible() override { journal.push_back("visible"); }
  void OnBecameInvisible() override { journal.push_back("invisible"); }
};

struct VisibilityFixture : ::testing::Test {
  testing_support::TestWorld world;
  std::vector<std::string> journal;
  engine::Object* camera = nullptr;
  engine::Object* target = nullptr;

  void SetUp() override {
    world.runtime().device().SetScreenSize(1600, 900);  // 16:9: the view is 17.78 × 10 at size 5
    camera = &world.scene().CreateObject("Main Camera");
    camera->AddComponent<engine::Camera>();
    target = &world.scene().CreateObject("Target");
    target->AddComponent<Box>();
    target->AddComponent<Listener>(journal);
  }
  void MoveTo(Vec2 p) {
    target->transform().SetPosition(p);
    world.Step();
  }
};

TEST_F(VisibilityFixture, NoticesFollowTheViewOncePerChange) {
  MoveTo({20, 0});  // far right
  EXPECT_TRUE(journal.empty());
  MoveTo({9.3f, 0});  // the unit box reaches over the right edge at 8.89
  MoveTo({0, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"visible"}));
  MoveTo({0, -5.6f});  // below the bottom edge at -5
  EXPECT_EQ(journal, (std::vector<std::string>{"visible", "invisible"}));
  // The camera moving is the same as the object moving.
  camera->transform().SetPosition({0, -5});
  world.Step();
  EXPECT_EQ(journal.back(), "visible");
}

TEST_F(VisibilityFixture, ZoomAndShakeChangeWhatIsSeen) {
  MoveTo({6, 0});
  ASSERT_EQ(journal, (std::vector<std::string>{"visible"}));
  auto* cam = camera->GetComponent<engine::Camera>();
  cam->zoom = 2;  // half width 4.44: the box at 5.5..6.5 leaves
  world.Step();
  EXPECT_EQ(journal.back(), "invisible");
  cam->shakeOffset = {2, 0};
  world.Step();
  EXPECT_EQ(journal.back(), "visible");
}

TEST_F(VisibilityFixture, SwitchedOffRenderablesAndObjects) {
  MoveTo({0, 0});
  auto* box = target->GetComponent<Box>();
  box->SetEnabled(false);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"visible", "invisible"}));
  box->SetEnabled(true);
  world.Step();
  EXPECT_EQ(journal.back(), "visible");
  // Deactivated while seen: it hears nothing, and is seen afresh when it comes back.
  target->SetActive(false);
  world.Step();
  EXPECT_EQ(journal.size(), 3u);
  EXPECT_FALSE(box->isVisible());
  target->SetActive(true);
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"visible", "invisible", "visible", "visible"}));
}

TEST(Visibility, NothingIsNoticedWithoutACamera) {
  testing_support::TestWorld world;
  std::vector<std::string> journal;
  auto& o = world.scene().CreateObject("Alone");
  o.AddComponent<Box>();
  o.AddComponent<Listener>(journal);
  world.Step(3);
  EXPECT_TRUE(journal.empty());
}

// Many pooled objects waiting switched off cost the system nothing: it looks
// only at what is switched on, and a renderable destroyed or removed, even by
// a notice of its own, leaves the list.
TEST(Visibility, OnlyWhatIsSwitchedOnIsLookedAt) {
  testing_support::TestWorld world;
  world.runtime().device().SetScreenSize(1600, 900);
  world.scene().CreateObject("Main Camera").AddComponent<engine::Camera>();
  std::vector<std::string> journal;
  std::vector<engine::Object*> pooled;
  for (int i = 0; i < 40; ++i) {
    auto& o = world.scene().CreateObject("Pooled");
    o.AddComponent<Box>();
    o.AddComponent<Listener>(journal);
    o.SetActive(false);
    pooled.push_back(&o);
  }
  world.Step();
  auto* system = world.scene().GetSystem<engine::VisibilitySystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->listedCount(), 0u);
  for (int i = 0; i < 3; ++i) pooled[i]->SetActive(true);
  world.Step();
  EXPECT_EQ(system->listedCount(), 3u);
  EXPECT_EQ(journal.size(), 3u);

  world.scene().Destroy(*pooled[0]);
  pooled[1]->RemoveComponent(*pooled[1]->GetComponent<Box>());
  world.Step(2);
  EXPECT_EQ(system->listedCount(), 1u);

  // A listener that removes the renderable it hears about, while being told.
  struct Remover : engine::Component {
    void OnBecameVisible() override { object().RemoveComponent(*object().GetComponent<Box>()); }
  };
  pooled[3]->AddComponent<Remover>();
  pooled[3]->SetActive(true);
  world.Step(2);
  EXPECT_EQ(pooled[3]->GetComponent<Box>(), nullptr);
  EXPECT_EQ(system->listedCount(), 1u);
}

}  // namespace
