#pragma once
// The L plus shot: 0.12 s into its flight it splits off two "Bullet L" bolts
// at its two markers, flying the same way, so a shot ends as three bolts.

#include "game/projectiles/Bullet.h"

namespace engine {
class Object;
}

namespace game {

class BulletLPlus : public Bullet {
 public:
  /// Seconds of flight before the split.
  static constexpr float kSplitDelay = 0.12f;

  engine::Object* bulletL1 = nullptr;
  engine::Object* bulletL2 = nullptr;
  engine::Object* effectSplit = nullptr;
  /// The split is still to come in this flight.
  bool spawBullet = true;
  /// The shot flies left.
  bool isLeft = false;

  BulletLPlus();
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnBecameInvisible() override;

  void Move();
  void SpawThreeBulletL();
  void SpawBulletL(engine::Object& marker);
};

}  // namespace game
