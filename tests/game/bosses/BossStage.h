#pragma once
// What the boss tests share: the exit door a boss's death opens, and an arena
// map built the way a level builds it, taken or refused.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/base/LevelMap.h"
#include "game/level/UIGameScreenManager.h"
#include "game/scenes/LevelClasses.h"
#include "game/scenes/MapBuilder.h"

namespace testing_support {

/// A hidden exit door and the HUD that opens it once the level is complete.
inline engine::Object& ExitDoorWithHud(engine::Scene& scene) {
  engine::Object& door = scene.CreateObject("ExitDoor");
  door.SetActive(false);
  scene.CreateObject("HUD").AddComponent<game::UIGameScreenManager>().objDoorMissionComplete = &door;
  return door;
}

/// Builds the map text `map` as a level does. With `error` empty it must be
/// built; otherwise refused with a message that names `error`.
inline void ExpectArenaMap(engine::Scene& scene, const std::string& map, const std::string& error) {
  game::MapError fault;
  auto parsed = game::LevelMap::Parse("stage-t", map, fault);
  ASSERT_TRUE(parsed) << fault.ToString();
  game::MapBuilder builder;
  game::LevelLayout layout;
  game::LevelClasses::Register(builder, layout);
  engine::Object* root = builder.Build(scene, *parsed, fault);
  if (error.empty()) {
    EXPECT_NE(root, nullptr) << fault.ToString();
  } else {
    EXPECT_EQ(root, nullptr) << "expected a refusal naming " << error;
    EXPECT_NE(fault.ToString().find(error), std::string::npos) << fault.ToString();
  }
}

}  // namespace testing_support
