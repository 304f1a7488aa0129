// The home screen at rest draws nothing: launched as the executable launches
// it and left alone once it has come in, a sequence of frames asked for the
// way the window loop asks (RenderFrameIfChanged) draws none of them. When one
// is drawn, the test names every object whose drawing changed since the frame
// before, which is what has to be made still.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/store/TempDir.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/GameEntry.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"

namespace {

// "Home Canvas/Safe/HomeView/..." for messages.
std::string PathOf(const engine::Object& o) {
  std::string path = o.name();
  for (const engine::Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

class HomeAtRestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetGameStatics();
    runtime.log().SetConsoleEnabled(false);
    std::string error;
    engine::RendererSettings screen;  // headless, 1280x720
    screen.assetTree = SALVO_ASSET_TREE;
    auto made = engine::Renderer::Create(screen, error);
    ASSERT_TRUE(made) << error;
    renderer = &runtime.SetService(std::move(made));
    renderer->SyncScreenSize(runtime.device());
    game::LaunchSettings launch;
    launch.scene = "Home";
    launch.headless = true;
    launch.dataDir = data.path();
    launch.assetsDir = SALVO_ASSET_TREE;
    ASSERT_EQ(game::Launch(runtime, launch), "");
    // A returning player: one who has not won the intro yet is sent into it.
    game::CacheGame::store().SetString(game::ProgressKeys::IntroGame, "intro");
  }
  void TearDown() override { testing_support::ResetGameStatics(); }

  // The digest of what each drawing object adds to a frame (the active and the persistent scene).
  std::map<std::string, std::uint64_t> DrawingByObject() {
    std::map<std::string, std::uint64_t> out;
    if (runtime.scenes().active()) Add(*runtime.scenes().active(), out);
    Add(runtime.scenes().persistent(), out);
    return out;
  }
  void Add(engine::Scene& scene, std::map<std::string, std::uint64_t>& out) {
    for (const auto& object : scene.objects()) {
      if (object->destroyRequested() || !object->activeInHierarchy()) continue;
      for (const auto& c : object->components()) {
        // A canvas draws every element under it: each element is told apart.
        if (auto* g = dynamic_cast<engine::ui::Graphic*>(c.get())) {
          auto* canvas = object->GetComponentInParent<engine::ui::Canvas>();
          engine::ui::Frame frame;
          if (!canvas || !canvas->FrameOf(*object, frame)) continue;
          list.Clear();
          engine::ui::Painter painter(list, 0);
          g->Paint(painter, frame);
          painter.Flush();
          out[PathOf(*object)] ^= list.Digest() ^ static_cast<std::uint64_t>(frame.alpha * 1e6f);
          continue;
        }
        if (dynamic_cast<engine::ui::Canvas*>(c.get())) continue;
        auto* r = dynamic_cast<engine::Renderable*>(c.get());
        if (!r || !r->enabled()) continue;
        list.Clear();
        r->Draw(list);
        out[PathOf(*object)] ^= list.Digest();
      }
    }
  }

  int FramesDrawn(int ticks, std::string& moved);

  testing_support::TempDir data;
  engine::Runtime runtime{1};
  engine::Renderer* renderer = nullptr;
  engine::DrawList list;
};

// Frames drawn over `ticks` ticks after the home screen came in and had ten
// seconds to settle; `moved` names what changed in the frames drawn.
int HomeAtRestTest::FramesDrawn(int ticks, std::string& moved) {
  for (int i = 0; i < 600 && !(runtime.scenes().active() && runtime.scenes().active()->name() == "Home"); ++i)
    runtime.Tick();
  if (!runtime.scenes().active() || runtime.scenes().active()->name() != "Home") return -1;
  for (int i = 0; i < 600; ++i) runtime.Tick();
  renderer->RenderFrameIfChanged(runtime, false);
  std::map<std::string, std::uint64_t> before = DrawingByObject();
  int drawn = 0;
  for (int tick = 0; tick < ticks; ++tick) {
    runtime.Tick();
    if (!renderer->RenderFrameIfChanged(runtime, false)) continue;
    ++drawn;
    std::map<std::string, std::uint64_t> now = DrawingByObject();
    for (const auto& [path, digest] : now)
      if (before[path] != digest && moved.find(path) == std::string::npos) moved += "\n  " + path;
    before = std::move(now);
  }
  return runtime.scenes().active()->name() == "Home" ? drawn : -1;
}

TEST_F(HomeAtRestTest, DrawsNoFrameOnceItHasComeIn) {
  // A first visit: the free gift is ready at once, its reminder swells and rests.
  std::string moved;
  EXPECT_EQ(FramesDrawn(120, moved), 0) << "moving at rest:" << moved;
}

TEST_F(HomeAtRestTest, ACountDownDrawsOnceASecond) {
  // The free gift's next offer is five minutes away: its clock changes once a second.
  game::CacheGame::store().SetFloat("SaveCurrentSecond", 300);
  std::string moved;
  EXPECT_EQ(FramesDrawn(120, moved), 2) << "drawn for:" << moved;
}

}  // namespace
