/*
 * Builds five kinds of fixed enemies from map data. Each builder follows the same order: check the
 * point, create the component from its named template, apply the map's fields over it, then check
 * the resulting values. The checks come last so that they cover template defaults as well as
 * values from the map, and each builder stops at its first failure.
 */
#include "game/scenes/EmplacementClasses.h"

#include <string>

#include "game/enemies/BurrowWorm.h"
#include "game/enemies/Canon.h"
#include "game/enemies/LairWormEnemy.h"
#include "game/enemies/TowerEnemy.h"
#include "game/enemies/Turret.h"
#include "game/scenes/MapClassParts.h"

namespace game::emplacementclasses {

using mapclassparts::ApplyFacing;
using mapclassparts::FromTemplate;
using mapclassparts::OnlyPoint;
using mapclassparts::Require;

void BuildCanon(MapBuild& b, LevelLayout&) {
  // The point is the bracket on the wall; the barrel points away from it.
  if (!OnlyPoint(b)) return;
  auto* canon = FromTemplate<Canon>(b, "Canon");
  // The null test must come first, since the next call dereferences the component.
  if (!canon || !ApplyFacing(b, *canon, Canon::Fields())) return;
  // Each condition states what is accepted, so a NaN fails too. The fire rate must be strictly
  // positive, while a delay of 0 is allowed.
  if (!Require(b, canon->health > 0, "health", "must be above 0") ||
      !Require(b, canon->fireRate > 0, "fireRate", "must be above 0") ||
      !Require(b, canon->timeDelayFire >= 0, "timeDelayFire", "must not be negative") ||
      !Require(b, canon->numberBulletSpaw >= 1, "numberBulletSpaw", "must be at least 1") ||
      !Require(b, !canon->arrAnlge.empty(), "arrAnlge", "needs at least one angle"))
    return;
  // The index goes into the reported name: with angles 0, 45 and 120 the first two pass and the
  // third fails as "arrAnlge[2]". Both -90 and 90 are accepted.
  for (std::size_t i = 0; i < canon->arrAnlge.size(); ++i)
    if (!Require(b, canon->arrAnlge[i] >= -90 && canon->arrAnlge[i] <= 90,
                 "arrAnlge[" + std::to_string(i) + "]", "must lie in -90..90"))
      return;
}

void BuildTurret(MapBuild& b, LevelLayout&) {
  if (!OnlyPoint(b)) return;
  auto* turret = FromTemplate<Turret>(b, "Turret");
  if (!turret || !ApplyFacing(b, *turret, Turret::Fields())) return;
  // The chain's result is discarded; && is there to skip the remaining checks after one fails.
  // Zero is valid for the three times, but at least one shot is required.
  Require(b, turret->startHealth > 0, "startHealth", "must be above 0") &&
      Require(b, turret->numberShot >= 1, "numberShot", "must be at least 1") &&
      Require(b, turret->timeShot >= 0, "timeShot", "must not be negative") &&
      Require(b, turret->timedelayTurn >= 0, "timedelayTurn", "must not be negative") &&
      Require(b, turret->timedelayStartAttack >= 0, "timedelayStartAttack", "must not be negative");
}

void BuildTower(MapBuild& b, LevelLayout&) {
  if (!OnlyPoint(b)) return;
  auto* tower = FromTemplate<TowerEnemy>(b, "Tower");
  if (!tower || !ApplyFacing(b, *tower, TowerEnemy::Fields())) return;
  // Zero coins and both ends of the percentage, 0 and 100, are valid; a timeRate of 0 is not.
  Require(b, tower->startHealth > 0, "startHealth", "must be above 0") &&
      Require(b, tower->timeRate > 0, "timeRate", "must be above 0") &&
      Require(b, tower->numberCoin >= 0, "numberCoin", "must not be negative") &&
      Require(b, tower->nbPercent >= 0 && tower->nbPercent <= 100, "nbPercent", "must lie in 0..100");
}

void BuildLairWorm(MapBuild& b, LevelLayout&) {
  if (!OnlyPoint(b)) return;
  auto* lair = FromTemplate<LairWormEnemy>(b, "LairWorm");
  // The fields go through b.Apply directly, where the other four builders use ApplyFacing.
  if (!lair || !b.Apply(*lair, LairWormEnemy::Fields())) return;
  Require(b, lair->startHealth > 0, "startHealth", "must be above 0") &&
      Require(b, lair->timeRate > 0, "timeRate", "must be above 0");
}

void BuildBurrowWorm(MapBuild& b, LevelLayout&) {
  if (!OnlyPoint(b)) return;
  auto* worm = FromTemplate<BurrowWorm>(b, "BurrowWorm");
  if (!worm || !ApplyFacing(b, *worm, BurrowWorm::Fields())) return;
  // Only the health must be above zero: a worm with no damage, or with no time hidden or moving,
  // still passes.
  Require(b, worm->startHealth > 0, "startHealth", "must be above 0") &&
      Require(b, worm->damageEnemyStart >= 0, "damageEnemyStart", "must not be negative") &&
      Require(b, worm->timeHide >= 0, "timeHide", "must not be negative") &&
      Require(b, worm->timeMove >= 0, "timeMove", "must not be negative");
}

}  // namespace game::emplacementclasses
