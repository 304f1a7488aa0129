#pragma once
// A test world with a real progress store in a temporary folder, bound to the
// game's facade, and the resource folder of the game's own assets (or of a
// temporary asset tree). Every process-wide value of the game starts fresh.

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/store/TempDir.h"
#include "game/data/ProgressSetup.h"
#include "game/data/SaveDataAmmo.h"
#include "game/data/SaveDataEnemy.h"
#include "game/data/SaveDataGun.h"
#include "game/data/SaveDataPlayer.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"
#include "game/services/corehub/GameEntry.h"
#include "harness/TestWorld.h"

namespace testing_support {

/// Puts every process-wide value of the game back to its start.
inline void ResetGameStatics() { game::ProgressSetup::ResetProcessState(); }

/// The asset tree the build staged from the source tree's assets/ (with its index and the font).
inline std::string SourceAssets() { return SALVO_ASSET_TREE; }

class ProgressTestBed {
 public:
  explicit ProgressTestBed(std::string assets = SourceAssets()) {
    ResetGameStatics();
    std::string error;
    store_ = &world.runtime().SetService(engine::Store::Open(data.path(), world.log(), error));
    game::CacheGame::Bind(
        {store_, &world.runtime().clock(), [this](const std::string& t) { notices += t + "\n"; }});
    resources_ = &world.runtime().SetService(std::make_unique<engine::Resources>(std::move(assets)));
  }
  ~ProgressTestBed() { ResetGameStatics(); }

  engine::Store& store() { return *store_; }
  engine::Resources& resources() { return *resources_; }

  TempDir data;
  TestWorld world;
  std::string notices;

 private:
  engine::Store* store_ = nullptr;
  engine::Resources* resources_ = nullptr;
};

}  // namespace testing_support
