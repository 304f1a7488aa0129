#pragma once
// The automatic target finder: every 0.1 s, while a new target is wanted, it
// looks for enemy colliders within `rangeAttack` of the player and picks the
// nearest (ties go to the later one found). The chosen enemy is told
// "TargetNow" and wears the target marker; it stays the target until it (or
// the controller) asks for the next one with "FindNextTargetNow", or until it
// leaves the level unannounced (inactive or gone), which the search notices
// on its next round. A nearer enemy never takes over by itself.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Collider;
}

namespace game {

class PlayerController;
class PlayerShooting;

class AutoFire : public engine::Component {
 public:
  /// Seconds between two searches.
  static constexpr float kSearchInterval = 0.1f;

  float rangeAttack = 6;
  float distaceAttack = 0.5f;  ///< kept for the templates; the search does not use it
  engine::LayerMask layerEnemy = 0;
  bool needSetNextTargetAttack = true;
  PlayerController* playerControler = nullptr;
  PlayerShooting* playerShooting = nullptr;
  /// Centre of the search (the player's root when not set).
  engine::Object* transformPlayer = nullptr;
  engine::ObjectRef targetAttack;
  /// The marker shown on the target.
  engine::Object* iconTargetAttack = nullptr;
  engine::ObjectRef nextTargetAttack;  ///< kept for the templates; not used
  std::vector<engine::Collider*> targetInAttackRadius;
  engine::ObjectRef tempObj;
  float tempDistance = 0;
  engine::ObjectRef objParent;

  AutoFire();
  void Awake() override;
  void OnEnable() override;

  /// Searches the range and picks a target from what it finds.
  void FindVisibleTargets();
  /// Picks the nearest of `colliders` (the later one on a tie); nothing
  /// changes when the list is empty.
  void FindTarget(const std::vector<engine::Collider*>& colliders);
  /// Drops a missing or inactive target (and its marker) and asks for a new
  /// search; called before every search round.
  void CheckRangeTargetAttack();
  /// Drops the target and its marker and asks for a new search (also the
  /// receiver of "FindNextTargetNow").
  void FindNextTargetNow();
  float getDistance(const engine::Object& object) const;
  /// Puts the marker on `target`, at its origin.
  void VisibleIconTargetAttack(engine::Object& target);

 private:
  engine::Routine SearchTargets();
  engine::Vec2 Centre() const;
  void HideIcon();
};

}  // namespace game
