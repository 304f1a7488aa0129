#pragma once
// A small level for enemies against a real character: the player's test bed
// (floor, templates, data), a camera over x -9..9 at a phone's screen, and
// "Meii" from her template standing at x -3.

#include "engine/render/Camera.h"
#include "game/base/EventDispatcher.h"
#include "game/player/PlayerTestBed.h"
#include "game/progress/GameContext.h"

namespace testing_support {

struct CharacterLevel {
  PlayerTestBed bed;

  CharacterLevel() {
    bed.world().runtime().device().SetScreenSize(1920, 1080);
    engine::Object& camera = bed.scene().CreateObject("Main Camera");
    camera.transform().SetPosition({0, 3});
    camera.AddComponent<engine::Camera>().orthographicSize = 5;
    game::GameContext::sizeBoundCam = 5.0f * 16 / 9;
    bed.Spawn("Meii", -3);
  }
  // The reapers listen on the shared hub; none outlives its level.
  ~CharacterLevel() { game::EventDispatcher::Instance().Clear(); }
};

}  // namespace testing_support
