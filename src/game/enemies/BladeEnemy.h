#pragma once
// The blade soldier (templates "BladeEnemy" and "BladeEnemyHard"): walks up
// to the player and slashes when the player is level with it and within its
// reach; a player above or below its body stands it idle. The slash box is
// live only between the attack animation's `attack` and `endAttack` events,
// after a wind-up the player can see coming.

#include <string>

#include "engine/core/Object.h"
#include "game/enemies/EnemyGeneral.h"

namespace engine {
class BoxCollider;
}

namespace game {

class AttackBoxEnemy;

class BladeEnemy : public EnemyGeneral {
 public:
  std::string attackSpine;
  std::string attack = "attack", endAttack = "endAttack", startDie = "startDie";  ///< event names
  float distance = 0.2f;                                                          ///< horizontal reach
  bool sttdistance = false;                                                       ///< the player is in reach
  bool stdontmove = false;          ///< the player is out of vertical reach: stand
  bool sttshot = false;             ///< an attack is running
  engine::Object* blade = nullptr;  ///< holds the slash box and its AttackBoxEnemy
  engine::BoxCollider* boxAttack = nullptr;
  engine::ObjectRef posPlayer;  ///< the player's position marker

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnSpineEvent(const std::string& name) override;
  /// A hit flashes it and makes it flinch (its slash goes on), then the bar takes it.
  void TakeDamage(int amount) override;

  void CheckPlayer();

 private:
  engine::Vec2 PlayerMarker();
  void SetSlash(bool on);
  void Rearm();
};

}  // namespace game
