/*
 * Builders that turn placed trap and crate objects of a level map into working components. Each
 * one checks the object's shape, creates the component, from a named template in every case but
 * HealthBoxTrap, applies the map's properties and then checks their ranges. They return nothing: a
 * problem goes through b.Fail into the shared context, which MapBuilder tests after each builder
 * and which refuses the whole map.
 */
#include "game/scenes/TrapClasses.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/base/GameLayers.h"
#include "game/enemies/HealthBoxTrap.h"
#include "game/pickups/BoxWood.h"
#include "game/pickups/SetActiveLazeTrap.h"
#include "game/pickups/TrapArt.h"
#include "game/pickups/TrapDamage.h"
#include "game/pickups/TrapExp.h"
#include "game/pickups/TrapExpTime.h"
#include "game/pickups/TrapSlow.h"
#include "game/scenes/MapClassParts.h"

namespace game::trapclasses {

namespace {

using mapclassparts::FromTemplate;
using mapclassparts::OnlyPoint;
using mapclassparts::Require;

// The chain stops at the first broken rule, so one bad property is reported at a time: time = -1
// gives "property time must not be negative" and health is not looked at. Zero passes for all
// three numbers.
bool CheckTrap(MapBuild& b, const Traps& t) {
  return Require(b, t.time >= 0, "time", "must not be negative") &&
         Require(b, t.health >= 0, "health", "must not be negative") &&
         Require(b, t.healthTrap >= 0, "healthTrap", "must not be negative") &&
         Require(b, t.stunType >= Stun::Slow && t.stunType <= Stun::Immobile, "stunType",
                 "must be Slow, Damage or Immobile");
}

// The checks follow Apply because they judge the final values, template defaults included.
// CheckTrap's result can be dropped, since the failure is already in the context.
template <class C>
void Trap(MapBuild& b, const char* templateName) {
  if (!OnlyPoint(b)) return;
  C* trap = FromTemplate<C>(b, templateName);
  if (trap && b.Apply(*trap, C::Fields())) CheckTrap(b, *trap);
}

}  // namespace

void BuildTrapDamage(MapBuild& b, LevelLayout&) {
  if (!OnlyPoint(b)) return;
  auto* trap = FromTemplate<TrapDamage>(b, "TrapDamage");
  if (!trap || !b.Apply(*trap, TrapDamage::Fields()) || !CheckTrap(b, *trap)) return;
  // Stricter than the shared checks: zero is refused for these two times.
  Require(b, trap->timeoff > 0, "timeoff", "must be above 0") &&
      Require(b, trap->timestart > 0, "timestart", "must be above 0");
}

void BuildTrapExp(MapBuild& b, LevelLayout&) { Trap<TrapExp>(b, "TrapExp"); }

void BuildTrapExpTime(MapBuild& b, LevelLayout&) { Trap<TrapExpTime>(b, "TrapExpTime"); }

void BuildTrapSlow(MapBuild& b, LevelLayout&) { Trap<TrapSlow>(b, "TrapSlow"); }

void BuildHealthBoxTrap(MapBuild& b, LevelLayout&) {
  // A strip of live wire or thorns: a damage box of the object's rectangle.
  if (b.source.shape != MapObject::Shape::Rectangle || b.source.size.x <= 0 || b.source.size.y <= 0) {
    b.Fail("a HealthBoxTrap must be a rectangle");
    return;
  }
  b.target.SetLayer(GameLayers::EnemyBullet);
  // Collider and picture take the same size, so the strip that is seen matches the area that hits.
  // The test above has already ruled out zero and negative sizes.
  b.target.AddComponent<engine::BoxCollider>(b.source.size).SetTrigger(true);
  auto& strip = b.target.AddComponent<engine::SpriteRenderer>(TrapArt::HazardStrip(b.source.size));
  strip.sortingLayer = DrawLayers::Terrain;
  strip.orderInLayer = 5;
  auto& box = b.target.AddComponent<HealthBoxTrap>();
  if (!b.Apply(box, HealthBoxTrap::Fields())) return;
  Require(b, box.damageStart >= 0, "damageStart", "must not be negative") &&
      Require(b, box.timeBox > 0, "timeBox", "must be above 0");
}

void BuildLaserTrap(MapBuild& b, LevelLayout&) {
  // The emitter at the point; the beam leaves along `angle` (degrees
  // counter-clockwise, 0 to the right: Tiled does not turn points).
  if (!OnlyPoint(b)) return;
  auto* sw = FromTemplate<SetActiveLazeTrap>(b, "LaserTrap");
  if (!sw) return;
  // A copy, because angle is handled here and taken out before the remaining properties go to the
  // field table.
  MapProperties rest = b.source.properties;
  if (auto angle = rest.find("angle"); angle != rest.end()) {
    const MapProperty& p = angle->second;
    if (p.type != MapProperty::Type::Float && p.type != MapProperty::Type::Int) {
      b.Fail("property angle needs a number");
      return;
    }
    // Replaces the rotation MapBuilder set; 90 points the beam straight up. The value is read
    // before the erase, which would leave p dangling.
    b.target.transform().SetLocalRotation(static_cast<float>(p.number));
    rest.erase(angle);
  }
  if (!SetActiveLazeTrap::Fields().Apply(*sw, rest, b.context, b.source.id)) return;
  Require(b, sw->timeActiveLaze >= 0, "timeActiveLaze", "must not be negative");
}

void BuildBoxWood(MapBuild& b, LevelLayout&) {
  if (!OnlyPoint(b)) return;
  auto* crate = FromTemplate<BoxWood>(b, "BoxWood");
  if (!crate || !b.Apply(*crate, BoxWood::Fields())) return;
  // Both ends of the percentage are allowed, so 0 and 100 pass while 101 refuses the map.
  if (!Require(b, crate->healthBox > 0, "healthBox", "must be above 0") ||
      !Require(b, crate->numberCoin >= 0, "numberCoin", "must not be negative") ||
      !Require(b, crate->nbPercent >= 0 && crate->nbPercent <= 100, "nbPercent", "must lie in 0..100"))
    return;
  // Item names are checked while the map loads, so a misspelt one is reported here and not when
  // the crate is used. The message carries the zero-based index: a bad second entry is named
  // listItem[1]. An empty list passes.
  for (std::size_t i = 0; i < crate->listItem.size(); ++i)
    if (!Require(b, b.scene.runtime().templates().Has(crate->listItem[i]),
                 "listItem[" + std::to_string(i) + "]", "names no template: \"" + crate->listItem[i] + "\""))
      return;
}

}  // namespace game::trapclasses
