#pragma once
// The tower: a stationary mini-boss that blocks the way with its collider
// (`boudary`). Once it has been on screen it attacks every `timeRate`
// seconds: its gun swings up (the wind-up) and lobs a shell — aimed at the
// player (`stBulletFollow`) or sprayed before it — and drops a bomb from its
// hatch. Its death can end the stage (`stWinStage`).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/base/MapFields.h"

namespace engine {
class BoxCollider;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class TowerEnemy : public engine::Component {
 public:
  float timeRate = 2;
  bool isShot = false;
  float timeFire = 0;
  bool stStart = false;  ///< has been on screen
  bool stDie = false;
  std::string idleSpine = "idle", shotSpine = "shot", dieSpine = "die";  ///< animations
  std::string shot = "shot", shotBom = "shotBom", endShot = "endShot", endDie = "endDie",
              startdie = "startdie";  ///< events
  float healthEnemy = 0, healthEnemyStart = 0;
  engine::Object* healthBar = nullptr;
  engine::Object* parenthealthBar = nullptr;
  float startHealth = 300;  ///< base health, scaled by the mode
  bool checkEndWayEnemy = true;
  engine::Object* targetEnemy = nullptr;
  engine::Object* posbulletTower = nullptr;
  engine::BoxCollider* boudary = nullptr;      ///< the blocking collider
  bool stBulletFollow = true;                  ///< aimed shells
  float maxX = 20, minX = 80, yBullet = 0.8f;  ///< the spray's throw
  bool stSpawCoin = true;
  int numberCoin = 1;
  int nbPercent = 100;
  bool stWinStage = false;
  std::string expDie = "Explosion3";  ///< from "ObjectPool"
  engine::SkeletonAnimation* skeAnim = nullptr;

  TowerEnemy();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override { stStart = true; }

  void TakeDamage(int d);

  static const FieldTable<TowerEnemy>& Fields();

 private:
  void OnEvent(const std::string& name);
  void Shell();
  void Bomb();
  void Play(const std::string& animation, bool loop);
  void RestoreTint();
};

}  // namespace game
