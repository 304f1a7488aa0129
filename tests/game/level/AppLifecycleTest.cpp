// The phone's lifecycle on a real level, through the platform's own event
// path: the system's Back button, trapped by the platform's hints, arrives as
// the game's back key and pauses the level; going to the background saves the
// time of leaving; a low-memory warning is no leaving.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Platform.h"
#include "engine/store/Store.h"
#include "game/level/HudTestBed.h"
#include "game/progress/ProgressKeys.h"

namespace {

using game::GameContext;
using testing_support::HudTestBed;

SDL_Event Event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(AppLifecycleTest, TheTrappedBackButtonIsTheGamesBackKey) {
  engine::Platform::ApplyHints();
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, SDL_FALSE));
  HudTestBed bed{3, 1, 1000};
  engine::Platform platform;
  SDL_Event back = Event(SDL_KEYDOWN);
  back.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  back.key.keysym.sym = SDLK_AC_BACK;
  platform.Handle(back, bed.world().runtime());
  bed.world().Step();
  EXPECT_TRUE(HudTestBed::Shown(bed.hud->dialogPause));
  EXPECT_TRUE(GameContext::isPause);
}

TEST(AppLifecycleTest, TheBackgroundSavesTheTimeOfLeavingButLowMemoryDoesNot) {
  HudTestBed bed{3, 1, 1000};
  engine::Platform platform;
  bed.world().Step();
  bed.store().DeleteKey(game::ProgressKeys::SaveTime);
  platform.Handle(Event(SDL_APP_LOWMEMORY), bed.world().runtime());
  EXPECT_FALSE(bed.store().HasKey(game::ProgressKeys::SaveTime));
  platform.Handle(Event(SDL_APP_WILLENTERBACKGROUND), bed.world().runtime());
  EXPECT_TRUE(bed.store().HasKey(game::ProgressKeys::SaveTime));
}

}  // namespace
