#include "game/player/AutoFire.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerShooting.h"
#include "game/player/TargetMarker.h"

namespace game {

namespace {
/// Farther than any enemy the search can find.
constexpr float kNoCandidate = 99;

bool Receives(const engine::Object& o, std::string_view message) {
  for (const auto& c : o.components())
    for (const engine::MessageHandler& h : c->handlers())
      if (h.name == message) return true;
  return false;
}
}  // namespace

AutoFire::AutoFire() { Receive("FindNextTargetNow", &AutoFire::FindNextTargetNow); }

void AutoFire::Awake() {
  if (!playerControler) playerControler = GetComponent<PlayerController>();
  if (!playerShooting) playerShooting = GetComponent<PlayerShooting>();
}

// The search runs for as long as the player is active (a routine stops with
// its object, so it starts again each time the player comes back).
void AutoFire::OnEnable() { StartRoutine("SearchTargets", SearchTargets()); }

engine::Routine AutoFire::SearchTargets() {
  for (;;) {
    CheckRangeTargetAttack();
    if (needSetNextTargetAttack) FindVisibleTargets();
    co_await engine::WaitSeconds{kSearchInterval};
  }
}

engine::Vec2 AutoFire::Centre() const {
  return (transformPlayer ? transformPlayer->transform() : transform()).position();
}

float AutoFire::getDistance(const engine::Object& o) const {
  return engine::Vec2::Distance(o.transform().position(), Centre());
}

void AutoFire::FindVisibleTargets() {
  engine::PhysicsWorld::Of(scene()).OverlapCircleAll(Centre(), rangeAttack, targetInAttackRadius,
                                                     engine::QueryFilter(layerEnemy));
  FindTarget(targetInAttackRadius);
}

void AutoFire::FindTarget(const std::vector<engine::Collider*>& colliders) {
  if (colliders.empty()) return;
  tempDistance = kNoCandidate;
  tempObj = {};
  for (engine::Collider* c : colliders) {
    float d = getDistance(c->object());
    if (d <= tempDistance) {
      tempDistance = d;
      tempObj = &c->object();
    }
  }
  engine::Object* target = tempObj.get();
  if (!target) return;
  targetAttack = target;
  objParent = target->parent();
  // The enemy's body answers for its hurt boxes: the parent hears it when it
  // listens, else the collider's own object.
  engine::Object* parent = objParent.get();
  engine::Object& told = parent && Receives(*parent, "TargetNow") ? *parent : *target;
  told.SendMessage("TargetNow", {}, false);
  // The enemy may have refused the target at once (off screen): it asked for
  // the next one, and there is nothing to mark.
  if (targetAttack.get() != target) return;
  VisibleIconTargetAttack(*target);
  if (playerControler) playerControler->currentTarget = target;
  if (playerShooting) playerShooting->targetAttack = target;
  needSetNextTargetAttack = false;
}

void AutoFire::VisibleIconTargetAttack(engine::Object& target) {
  if (iconTargetAttack) TargetMarker::Show(*iconTargetAttack, target);
}

void AutoFire::HideIcon() {
  if (iconTargetAttack && iconTargetAttack->activeSelf()) TargetMarker::Hide(*iconTargetAttack);
}

void AutoFire::FindNextTargetNow() {
  HideIcon();
  targetAttack = {};
  if (playerControler) playerControler->currentTarget = {};
  needSetNextTargetAttack = true;
}

// Not every enemy says "FindNextTargetNow" when it goes (the reaper hides its
// aim point at its death and tells nobody): a target that left the level is
// let go here, or the search would never run again.
void AutoFire::CheckRangeTargetAttack() {
  engine::Object* t = targetAttack.get();
  if (t && t->activeInHierarchy()) return;
  if (!t && needSetNextTargetAttack) return;  // nothing held, the search runs anyway
  FindNextTargetNow();
  tempDistance = 0;
}

}  // namespace game
