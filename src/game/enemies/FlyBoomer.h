#pragma once
// The weaving bomb carrier (template "FlyBomber"): flies its sine path with a
// bomb in its rack, armed once it is seen; the first time it passes right
// over the player it lets the bomb go (one bomb per pass, with a falling
// spark trail). Leaving the view alive, or killed, it goes back to
// "EnemyPool"; its next life starts with a new bomb in the rack. Armed and
// nearing the player, the clamps of its bay spread and its lamp blinks
// (kBaySeconds of flight before the drop): the bomb is coming.

#include "engine/core/Object.h"
#include "game/enemies/FlyFrameGeneral.h"

namespace game {

class BoomFlyBoomer;

class FlyBoomer : public FlyFrameGeneral {
 public:
  engine::Object* boom = nullptr;     ///< the bomb, a child until it is dropped
  engine::Object* parBom = nullptr;   ///< the falling bomb's trail, on the bomb
  float speedBoom = 2;                ///< gravity scale of the dropped bomb
  bool shot = true;                   ///< the bomb is gone, or not armed yet
  engine::Object* posBoom = nullptr;  ///< the bomb's mount
  engine::Vec2 direction{1, 0};

  /// How close over the player (horizontally) the bomb is let go.
  static constexpr float kDropReach = 0.2f;
  /// Seconds of flight before the drop that the bay shows open.
  static constexpr float kBaySeconds = 0.6f;

  void Awake() override;
  void Update() override;
  void OnBecameVisible() override { shot = false; }
  void OnBecameInvisible() override;
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;

  void SetObj(engine::Vec2 objSpawn, bool leftPlayer);
  void DropBomb();
  void ResetValue();

 private:
  /// Opens the bay while armed within the drop's reach plus kBaySeconds of
  /// flight; shuts it when the bomb is gone or the player has got away.
  void ShowBay(float dx);
  BoomFlyBoomer* bomb_ = nullptr;
};

}  // namespace game
