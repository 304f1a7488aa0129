// What covers what in a level: the shipped level's backdrop, ground and decor
// and the shipped templates of the player, enemies, pickups, a boss and shots
// sort in the order the layering rules give.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderable.h"
#include "game/bosses/FlyBossHealthBar.h"
#include "game/level/LevelProps.h"
#include "game/scenes/ShippedLevel.h"
#include "game/stage/Terrain.h"

namespace {

struct Span {
  int lowest = INT_MAX, highest = INT_MIN;
};

// The sorting layers of what `o` and its shown children draw now.
Span LayersOf(const engine::Object& o) {
  std::vector<engine::Renderable*> parts;
  o.GetComponentsInChildren(parts);
  engine::DrawList list;
  for (engine::Renderable* r : parts) r->Draw(list);
  Span s;
  for (const engine::DrawCommand& c : list.commands()) {
    s.lowest = std::min(s.lowest, c.layer);
    s.highest = std::max(s.highest, c.layer);
  }
  return s;
}

class DrawLayersTest : public ::testing::Test {
 protected:
  engine::Scene& scene() { return level.scene(); }
  // A part of the level by its name, or a shipped template made in it.
  Span Of(const std::string& what) {
    if (what == "backdrop") return LayersOf(*scene().Find("Backdrop"));
    if (what == "HUD") return LayersOf(*scene().Find("HUD"));
    if (what == "ground") return LayersOf(scene().FindObjectsOfType<game::Terrain>().front()->object());
    if (what == "decor") {
      Span all;
      for (game::Decor* d : scene().FindObjectsOfType<game::Decor>())
        all.highest = std::max(all.highest, d->sortingLayer);
      return all;
    }
    if (what == "boss bar") return LayersOf(*game::FlyBossHealthBar::Build(scene(), 3).root);
    engine::Object* made = world.runtime().templates().Instantiate(scene(), what, {0, 0});
    EXPECT_NE(made, nullptr) << what;
    return made ? LayersOf(*made) : Span{};
  }

  testing_support::ShippedLevel level;
  testing_support::TestWorld& world = level.world;
};

TEST_F(DrawLayersTest, FiguresEffectsAndPanelsSortByTheRules) {
  // Every part of `below` draws before every part of `above`.
  const struct {
    const char* below;
    const char* above;
  } rules[] = {
      {"backdrop", "ground"},  // the ground is opaque over the sky
      {"decor", "FlyBoss"},    // decor behind every figure, bosses included
      {"decor", "EnemyShooter1"},
      {"ground", "Coin"},  // pickups and corpses on or above the ground
      {"ground", "EnemySpider"},
      {"Coin", "Meii"},  // pickups behind the player
      {"ItemHealth", "Gordon"},
      {"EnemyShooter1", "Meii"},  // the player above enemies
      {"EnemySpider", "Sia"},
      {"FlyBoss", "Meii"},
      {"Meii", "Bullet enemy normal"},  // shots over the figures
      {"boss bar", "HUD"},              // dialogs (in the HUD) above every HUD bar
  };
  for (const auto& rule : rules) {
    Span below = Of(rule.below), above = Of(rule.above);
    ASSERT_NE(below.highest, INT_MIN) << rule.below << " draws something";
    EXPECT_LT(below.highest, above.lowest) << rule.below << " under " << rule.above;
  }
}

}  // namespace
