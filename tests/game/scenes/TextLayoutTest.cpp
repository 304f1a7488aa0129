// Every text on the game's screens fits its box on the smallest screen the
// game supports, 16:9 at 1280x720, measured with the game's font: no line is
// wider than its box and the lines together are no taller. Each scene the
// player meets is built as the game builds it, its hidden dialogs included;
// a box that shows texts of a table (loading tips, story captions) is tried
// with each of them.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/store/TempDir.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameEntry.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/ProgressTestBed.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/StoryScene.h"

namespace {

namespace ui = engine::ui;

std::vector<std::string> PlayerScenes() {
  std::vector<std::string> names = {game::StoryScene::kName, game::SplashScene::kName,
                                    game::LoadingScene::kName, "Home"};
  for (const game::LevelScene::Level& level : game::LevelScene::Levels()) names.push_back(level.name);
  return names;
}

struct TableBox {
  const char* scene;
  const char* object;
  std::vector<std::string> (*texts)();
};
const TableBox kTableBoxes[] = {
    {game::LoadingScene::kName, "Tip", &game::LoadingScene::Tips},
    {game::StoryScene::kName, "Caption", &game::StoryScene::Captions},
};

class TextLayoutTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    testing_support::ResetGameStatics();
    runtime.log().SetConsoleEnabled(false);
    runtime.device().SetScreenSize(1280, 720);
    std::string error;
    engine::RendererSettings settings;  // headless, 1280x720
    settings.assetTree = SALVO_ASSET_TREE;
    auto renderer = engine::Renderer::Create(settings, error);
    ASSERT_TRUE(renderer) << error;
    runtime.SetService(std::move(renderer)).SyncScreenSize(runtime.device());
    ASSERT_EQ(runtime.device().screenWidth(), 1280);
    game::LaunchSettings launch;
    launch.dataDir = data.path();
    launch.assetsDir = SALVO_ASSET_TREE;
    launch.headless = true;
    ASSERT_EQ(game::Launch(runtime, launch), "");
    // A returning player: one who has not won the intro yet is sent from the
    // home screen into it, and the home screen's texts would go unchecked.
    game::CacheGame::store().SetString(game::ProgressKeys::IntroGame, "intro");
  }
  void TearDown() override { testing_support::ResetGameStatics(); }

  // Opens `name` and lets it settle; false when the game has no such scene or
  // it moved on to another one.
  bool Open(const std::string& name) {
    if (!runtime.scenes().Has(name)) return false;
    runtime.scenes().LoadScene(name);
    // Two ticks: every Start has run, and the loading screen has not moved on yet.
    for (int i = 0; i < 2; ++i) runtime.Tick();
    return runtime.scenes().active() && runtime.scenes().active()->name() == name;
  }

  // Fails for `text` when it does not fit its box; `what` names it.
  void ExpectFits(ui::Text& text, const std::string& what) {
    auto* rect = text.object().GetComponent<ui::RectTransform>();
    if (!rect || text.text.empty() || !text.object().GetComponentInParent<ui::Canvas>()) return;
    ++checked;
    const ui::RectF box = rect->rect();
    const ui::TextMeasure* measure = runtime.Service<ui::TextMeasure>();
    ASSERT_TRUE(measure);
    const auto& lines = text.Lines(box.width());
    constexpr float kSlack = 1.0f;  // a canvas unit for rounding
    for (std::string_view line : lines)
      EXPECT_LE(measure->Width(line, text.fontSize), box.width() + kSlack)
          << what << ": \"" << line << "\" is wider than its box (" << box.width() << " wide)";
    const float height = text.fontSize * (1 + text.lineSpacing * static_cast<float>(lines.size() - 1));
    EXPECT_LE(height, box.height() + kSlack) << what << ": " << lines.size() << " lines of \"" << text.text
                                             << "\" are taller than its box (" << box.height() << " high)";
  }

  void ExpectEveryTextFits(engine::Scene& scene) {
    for (const auto& object : scene.objects())
      for (ui::Text* text : object->GetComponents<ui::Text>())
        ExpectFits(*text, scene.name() + "/" + object->name());
  }

  testing_support::TempDir data;
  engine::Runtime runtime;
  int checked = 0;
};

TEST_P(TextLayoutTest, EveryTextFitsItsBoxAt1280x720) {
  ASSERT_TRUE(Open(GetParam())) << GetParam() << " did not open, or did not stay open";
  engine::Scene& scene = *runtime.scenes().active();
  ExpectEveryTextFits(scene);
  ExpectEveryTextFits(runtime.scenes().persistent());
  EXPECT_GT(checked, 0) << "a screen without a text";
  // Boxes whose text comes from a table get each text of it in turn.
  for (const TableBox& box : kTableBoxes) {
    if (GetParam() != box.scene) continue;
    ui::Text* text = nullptr;
    for (const auto& object : scene.objects())
      if (object->name() == box.object) text = object->GetComponent<ui::Text>();
    ASSERT_TRUE(text) << box.scene << " has no text " << box.object;
    for (const std::string& each : box.texts()) {
      text->SetText(each);
      ExpectFits(*text, std::string(box.scene) + "/" + box.object);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, TextLayoutTest, ::testing::ValuesIn(PlayerScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
