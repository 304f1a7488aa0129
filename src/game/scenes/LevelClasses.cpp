/*
 * Turns the objects of a level map into working pieces: a table pairs each class name with a
 * function that gives the object its colliders, tag, layer and components. Register wraps these
 * functions so that they also receive the LevelLayout, where some leave the player's spawn, the
 * boundaries and the StateControl, and from which others take the world to draw. A builder checks
 * what the map drew, adds components or builds a template, and lets Apply copy in the map's
 * properties. Errors are reported through Fail on the build, and callers of helpers without a
 * result have to ask the context whether one failed.
 */
#include "game/scenes/LevelClasses.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/art/DrawLayers.h"
#include "game/base/GameLayers.h"
#include "game/bosses/CheckActiveFlyBoss.h"
#include "game/bosses/CheckStartBoss.h"
#include "game/bosses/CheckStartBossGeneral.h"
#include "game/bosses/FlyBoss.h"
#include "game/bosses/FlyBossSuper.h"
#include "game/bosses/HellHowlerBoss.h"
#include "game/bosses/KingOfCave.h"
#include "game/bosses/SpiderBoss.h"
#include "game/enemies/TestEnemy.h"
#include "game/enemies/VisibilityBox.h"
#include "game/level/CheckPoint.h"
#include "game/level/CheckStartElevator.h"
#include "game/level/DirectionWay.h"
#include "game/level/Elevator.h"
#include "game/level/ElevatorCar.h"
#include "game/level/EnemyManager.h"
#include "game/level/LevelProps.h"
#include "game/level/MapHowler.h"
#include "game/level/MoveElevatorFloor.h"
#include "game/level/SpawEnemy.h"
#include "game/level/StateControl.h"
#include "game/pickups/SpawnItemPowerUp.h"
#include "game/scenes/EmplacementClasses.h"
#include "game/scenes/MapClassParts.h"
#include "game/scenes/TrapClasses.h"
#include "game/stage/ArenaGate.h"
#include "game/stage/BarrierScript.h"
#include "game/stage/CaveLamp.h"
#include "game/stage/ChaseScroll.h"
#include "game/stage/MoveCamera.h"
#include "game/stage/MovingPlatform.h"
#include "game/stage/PitDepth.h"
#include "game/stage/PlatformBreak.h"
#include "game/stage/SubWay.h"
#include "game/stage/Terrain.h"

namespace game {

namespace {

// From an arena's bottom edge (a unit under its floor) to the centre of a view
// whose foot shows the ground's thickness.
constexpr float kFloorToViewCentre = 4.0f;

// The outline of a rectangle or polygon object, in its local units.
std::vector<engine::Vec2> OutlineOf(const MapObject& o) {
  // Anything but a polygon is taken for a rectangle around the object's centre, so callers check
  // the shape first. The corners run counter-clockwise from the lower left: a size of 4 by 2 gives
  // (-2, -1), (2, -1), (2, 1), (-2, 1).
  if (o.shape == MapObject::Shape::Polygon) return o.points;
  engine::Vec2 h = o.size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

// Classes that take no settings besides their tag refuse any other property,
// so that a misspelt one is found instead of silently ignored.
bool OnlyTag(MapBuild& b) {
  // Stops at the first unknown name, so a map with two misspelt properties reports them one at a
  // time.
  for (const auto& [name, value] : b.source.properties)
    if (name != "tag") {
      b.Fail("unknown property " + name + " (a " + b.source.className + " takes only a tag)");
      return false;
    }
  return true;
}

// A trigger box on the marker layer with the object's size.
void AddTriggerBox(MapBuild& b) {
  // Gives no result: on a bad shape it reports and adds nothing. A caller that goes on to build
  // more must look at b.context.failed() first.
  if (b.source.shape != MapObject::Shape::Rectangle || b.source.size.x <= 0 || b.source.size.y <= 0) {
    b.Fail("a " + b.source.className + " must be a rectangle");
    return;
  }
  auto& box = b.target.AddComponent<engine::BoxCollider>(b.source.size);
  box.SetTrigger(true);
  b.target.SetLayer(GameLayers::Marker);
}

void BuildTerrain(MapBuild& b, LevelLayout& layout) {
  if (!OnlyTag(b)) return;
  // A missing tag means plain ground; a tag that is present has to be one of the list below.
  const std::string tag = b.source.tag().empty() ? "Ground" : b.source.tag();
  static const char* kTags[] = {"Ground", "CanJump", "CanotJump", "StoneMove", "Abyss"};
  if (std::find(std::begin(kTags), std::end(kTags), tag) == std::end(kTags)) {
    b.Fail("terrain tag \"" + tag + "\" is not one of Ground, CanJump, CanotJump, StoneMove, Abyss");
    return;
  }
  if (b.source.shape != MapObject::Shape::Rectangle && b.source.shape != MapObject::Shape::Polygon) {
    b.Fail("terrain must be a rectangle or a polygon");
    return;
  }
  b.target.SetTag(tag);
  std::vector<engine::Vec2> outline = OutlineOf(b.source);
  if (tag == "Abyss") {  // a pit: a trigger the player falls into, drawn as the dark it drops into
    auto& trigger = b.target.AddComponent<engine::PolygonCollider>(outline);
    trigger.SetTrigger(true);
    b.target.SetLayer(GameLayers::Marker);
    // A polygon may come without points, and front() on an empty vector is undefined.
    if (outline.empty()) return;
    auto& dark = b.target.AddComponent<PitDepth>();
    // Both corners start at the first point and not at zero, so a pit that lies off to one side is
    // not stretched to the origin. Points at x = 3, 7 and 5 give 3 to 7.
    dark.min = dark.max = outline.front();
    for (engine::Vec2 p : outline) {
      dark.min = {std::min(dark.min.x, p.x), std::min(dark.min.y, p.y)};
      dark.max = {std::max(dark.max.x, p.x), std::max(dark.max.y, p.y)};
    }
    dark.ground = engine::LayerBit(GameLayers::Ground);  // the ground beside it, not a platform above
    dark.sortingLayer = DrawLayers::Terrain;
    dark.orderInLayer = -1;  // under the ground on either side
    return;
  }
  // The collider is given the outline before it is moved into the look below; the other way round
  // it would get an empty one.
  b.target.AddComponent<engine::PolygonCollider>(outline);
  // Only CanJump can be passed from below. Ground, CanotJump and StoneMove share the solid layer
  // and differ just by their tag.
  b.target.SetLayer(tag == "CanJump" ? GameLayers::OneWay : GameLayers::Ground);
  auto& look = b.target.AddComponent<Terrain>();
  look.outline = std::move(outline);
  look.world = layout.world;
  look.platform = tag == "CanJump";
  look.sortingLayer = DrawLayers::Terrain;
}

// The shared path of marker classes that carry a component. The tag is fixed by the class and not
// read from the map; the settings come from the component's own field list. Stopping after a
// failed box keeps the component off an object that has no trigger.
template <class C>
void MarkerWith(MapBuild& b, const char* tag) {
  AddTriggerBox(b);
  if (b.context.failed()) return;
  b.target.SetTag(tag);
  b.Apply(b.target.AddComponent<C>(), C::Fields());
}

// Builds the registered template `name` into the map object; false (reported) when unknown.
bool FromTemplate(MapBuild& b, const char* name) {
  if (b.scene.runtime().templates().BuildInto(name, b.target)) return true;
  b.Fail(std::string("the template ") + name + " is not registered");
  return false;
}

// The template supplies the boss with its ready-made settings, and the map's properties are then
// laid over them. `Boss` must be the component type that the named template carries, or the build
// is refused.
template <class Boss>
void BossFromTemplate(MapBuild& b, const char* name) {
  if (!FromTemplate(b, name)) return;
  Boss* boss = b.target.GetComponent<Boss>();
  if (!boss) {
    b.Fail(std::string("the template ") + name + " has no boss component");
    return;
  }
  b.Apply(*boss, Boss::Fields());
}

void BuildMarker(MapBuild& b, LevelLayout&) {
  static const char* kTags[] = {"CheckSpawEnemy", "LockCamera", "BtnJump",  "BtnFire",
                                "BtnGrenade",     "BtnHeal",    "BtnSkill", "Rotate"};
  if (!OnlyTag(b)) return;
  // Unlike terrain there is no default here: an empty tag is not in the list and is refused.
  std::string tag = b.source.tag();
  if (std::find(std::begin(kTags), std::end(kTags), tag) == std::end(kTags)) {
    b.Fail("marker tag \"" + tag +
           "\" is not one of CheckSpawEnemy, LockCamera, BtnJump, BtnFire, BtnGrenade, "
           "BtnHeal, BtnSkill, Rotate");
    return;
  }
  AddTriggerBox(b);
}

void BuildSubWay(MapBuild& b, LevelLayout&) { MarkerWith<SubWay>(b, "SubWay"); }

void BuildDirectionWay(MapBuild& b, LevelLayout&) { MarkerWith<DirectionWay>(b, "DirectionWay"); }

void BuildSpawnItemPowerUp(MapBuild& b, LevelLayout&) { MarkerWith<SpawnItemPowerUp>(b, "SpawnItemPower"); }

void BuildSpawEnemy(MapBuild& b, LevelLayout&) {
  b.Apply(b.target.AddComponent<SpawEnemy>(), SpawEnemy::Fields());
}

void BuildStateControl(MapBuild& b, LevelLayout& layout) {
  // The pointer in the layout doubles as the sign that one has been built, so the second
  // StateControl in a map is the one that gets reported.
  if (layout.stateControl) {
    b.Fail("a level has one StateControl");
    return;
  }
  layout.stateControl = &b.target;
  b.Apply(b.target.AddComponent<StateControl>(), StateControl::Fields());
}

// Adds nothing to the object, as its position is all it has to offer; the call only refuses stray
// properties.
void BuildRebornPoint(MapBuild& b, LevelLayout&) { OnlyTag(b); }

void BuildPlayerSpawn(MapBuild& b, LevelLayout& layout) {
  // The layout has room for one spawn, so with several in a map the last one built counts.
  if (OnlyTag(b)) layout.playerSpawn = &b.target;
}

void BuildBoundary(MapBuild& b, LevelLayout& layout) {
  if (!OnlyTag(b)) return;
  float x = b.source.position.x;
  // The first boundary sets both sides, so the layout's initial values never count as a limit.
  // With x = 40 and then x = -5 the level runs from -5 to 40, whatever the order in the map. A
  // single boundary leaves both sides equal.
  if (!layout.hasBoundaries) layout.boundaryLeft = layout.boundaryRight = x;
  layout.boundaryLeft = std::min(layout.boundaryLeft, x);
  layout.boundaryRight = std::max(layout.boundaryRight, x);
  layout.hasBoundaries = true;
  layout.boundaries.push_back(&b.target);
}

void BuildExitDoor(MapBuild& b, LevelLayout&) {
  AddTriggerBox(b);
  if (b.context.failed()) return;
  b.target.SetTag("MissionComplete");
  auto& door = b.target.AddComponent<ExitDoor>();
  // The door takes the same size as its trigger, so what is seen and what reacts cover one
  // rectangle.
  door.size = b.source.size;
  if (!b.Apply(door, ExitDoor::Fields())) return;
  // Has to follow Apply, because openFromStart may come from the map.
  if (!door.openFromStart) b.target.SetActive(false);  // shown when the level is won
}

void BuildFallingCrate(MapBuild& b, LevelLayout&) {
  // A crate that rests while its ground probe finds ground and falls once it does not.
  auto& body = b.target.AddComponent<engine::Rigidbody>();
  // Keeps the crate upright, and with it the probe below, which as a child would swing round if
  // the crate turned.
  body.SetFixedRotation(true);
  // The box is raised by half its height, so the object's origin is at the middle of the crate's
  // base: it spans 0 to 1 upwards and half a unit to either side.
  b.target.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1}, engine::Vec2{0, 0.5f});
  b.target.SetLayer(GameLayers::Ground);
  b.target.SetTag("CanotJump");
  auto& decor = b.target.AddComponent<Decor>();
  decor.kind = "crate";
  decor.sortingLayer = DrawLayers::Terrain;
  engine::Object& probe = b.scene.CreateObject("Ground probe", &b.target);
  // A little below the base, outside the crate's own box, where it meets the ground that carries
  // the crate.
  probe.transform().SetLocalPosition({0, -0.2f});
  auto& crate = b.target.AddComponent<BarrierScript>();
  crate.groundProbe = &probe;
  b.Apply(crate, BarrierScript::Fields());
}

void BuildMovingPlatform(MapBuild& b, LevelLayout& layout) {
  // A jump-through ledge that carries whoever stands on it to and fro.
  if (b.source.shape != MapObject::Shape::Rectangle || b.source.size.x <= 0 || b.source.size.y <= 0) {
    b.Fail("a MovingPlatform must be a rectangle");
    return;
  }
  std::vector<engine::Vec2> outline = OutlineOf(b.source);
  // The tag is the one terrain offers for moving stone, but the layer differs: terrain with this
  // tag is solid, while this ledge can be jumped through.
  b.target.SetTag("StoneMove");
  // As with terrain, the collider needs the outline before it is moved away.
  b.target.AddComponent<engine::PolygonCollider>(outline);
  b.target.SetLayer(GameLayers::OneWay);
  auto& look = b.target.AddComponent<Terrain>();
  look.outline = std::move(outline);
  look.world = layout.world;
  look.platform = true;
  look.sortingLayer = DrawLayers::Terrain;
  b.Apply(b.target.AddComponent<MovingPlatform>(), MovingPlatform::Fields());
}

void BuildCrumblingPlatform(MapBuild& b, LevelLayout& layout) {
  if (b.source.shape != MapObject::Shape::Rectangle) {
    b.Fail("a CrumblingPlatform must be a rectangle");
    return;
  }
  b.target.SetTag("CanJump");
  b.target.SetLayer(GameLayers::OneWay);
  b.target.AddComponent<engine::BoxCollider>(b.source.size);
  auto& look = b.target.AddComponent<Terrain>();
  look.outline = OutlineOf(b.source);
  look.world = layout.world;
  look.platform = true;
  look.sortingLayer = DrawLayers::Terrain;
  b.Apply(b.target.AddComponent<PlatformBreak>(), PlatformBreak::Fields());
  // The sensor on top that notices the player.
  engine::Object& top = b.scene.CreateObject("Sensor", &b.target);
  // The sensor is 0.2 high and its centre lies 0.1 above the top edge, so it starts exactly at the
  // surface. On a platform 1 high it covers 0.5 to 0.7. It is an object of its own because it
  // needs the marker layer, while the platform stays on the one-way layer.
  top.transform().SetLocalPosition({0, b.source.size.y * 0.5f + 0.1f});
  top.SetLayer(GameLayers::Marker);
  top.AddComponent<engine::BoxCollider>(engine::Vec2{b.source.size.x, 0.2f}).SetTrigger(true);
  top.AddComponent<PlatformCheckPlayer>();
}

void BuildEnemyManager(MapBuild& b, LevelLayout&) {
  b.Apply(b.target.AddComponent<EnemyManager>(), EnemyManager::Fields());
}

void BuildTestEnemy(MapBuild& b, LevelLayout&) {
  if (!mapclassparts::OnlyPoint(b)) return;
  auto& spawner = b.target.AddComponent<TestEnemy>();
  // The range is tested after Apply has succeeded, so it covers the default as well as a value
  // from the map.
  if (b.Apply(spawner, TestEnemy::Fields()))
    mapclassparts::Require(b, spawner.timeRate > 0, "timeRate", "must be above 0");
}

void BuildFlyBoss(MapBuild& b, LevelLayout&) { BossFromTemplate<FlyBoss>(b, "FlyBoss"); }

void BuildFlyBossSuper(MapBuild& b, LevelLayout&) { BossFromTemplate<FlyBossSuper>(b, "FlyBossSuper"); }

void BuildPoolFlyBoss(MapBuild& b, LevelLayout&) {
  // A pool has no settings of its own here, so the template is built as it stands.
  if (OnlyTag(b)) FromTemplate(b, "PoolFlyBoss");
}

void BuildBossWall(MapBuild& b, LevelLayout&) {
  // An unseen wall high at an arena's edge that turns a flying boss back.
  if (!OnlyTag(b)) return;
  if (b.source.shape != MapObject::Shape::Rectangle) {
    b.Fail("a BossWall must be a rectangle");
    return;
  }
  // A solid collider without a Terrain component: it stops things but draws nothing.
  b.target.AddComponent<engine::BoxCollider>(b.source.size);
  b.target.SetLayer(GameLayers::Ground);
  b.target.SetTag("CanotJump");
}

void BuildFlyBossArena(MapBuild& b, LevelLayout&) {
  // The volume before the arena: the map object's rectangle wakes the boss.
  if (b.source.shape != MapObject::Shape::Rectangle) {
    b.Fail("a FlyBossArena must be a rectangle");
    return;
  }
  if (!FromTemplate(b, "CheckActiveFlyBoss")) return;
  // The template brings a box of its own size, which is replaced by the size drawn in the map.
  if (auto* box = b.target.GetComponent<engine::BoxCollider>()) box->SetSize(b.source.size);
  if (auto* arena = b.target.GetComponent<CheckActiveFlyBoss>())
    b.Apply(*arena, CheckActiveFlyBoss::Fields());
}

void BuildChasePath(MapBuild& b, LevelLayout&) {
  // The scroll of a chase level: its rectangle runs from where the camera
  // target waits to where it stops; the camera follows the target at the
  // rectangle's height.
  if (b.source.shape != MapObject::Shape::Rectangle || b.source.size.x <= 0) {
    b.Fail("a ChasePath must be a rectangle");
    return;
  }
  // `current` is shared by all scenes and may still point to the scroll of another one, so only a
  // scroll in this scene counts as a second ChasePath.
  if (ChaseScroll::current && &ChaseScroll::current->scene() == &b.scene) {
    b.Fail("a level has one ChasePath");
    return;
  }
  // Kept before the object is moved to the left edge, because the end is worked out from the
  // centre as well. A path centred at x = 100 and 60 wide starts at 70 and ends at 130.
  const engine::Vec2 centre = b.target.transform().position();
  b.target.transform().SetPosition({centre.x - b.source.size.x * 0.5f, centre.y});
  auto& scroll = b.target.AddComponent<ChaseScroll>();
  if (!b.Apply(scroll, ChaseScroll::Fields())) return;
  // Checked only now, since both values may come from the map; a speed of 0 would never reach the
  // end.
  if (scroll.speed <= 0 || scroll.viewHalfHeight <= 0) {
    b.Fail("a ChasePath needs a speed and a viewHalfHeight above 0");
    return;
  }
  scroll.endX = centre.x + b.source.size.x * 0.5f;
  auto& run = b.target.AddComponent<MoveCamera>();
  // Copied from the scroll, so the map states the speed once and both components agree on it.
  run.speed = scroll.speed;
  run.xIntro = 0;  // it waits where it starts until the boss's roar sends it off
  b.target.AddComponent<MapHowler>();
}

void BuildChaseStart(MapBuild& b, LevelLayout&) { OnlyTag(b); }

void BuildHellHowlerBoss(MapBuild& b, LevelLayout&) { BossFromTemplate<HellHowlerBoss>(b, "HellHowlerBoss"); }

void BuildPoolHellHowler(MapBuild& b, LevelLayout&) {
  if (OnlyTag(b)) FromTemplate(b, "PoolHellHowler");
}

void BuildSpiderBoss(MapBuild& b, LevelLayout&) {
  // A point is asked for because the size comes with the template; the object's position is taken
  // as the ground under the boss.
  if (b.source.shape != MapObject::Shape::Point) {
    b.Fail("a SpiderBoss must be a point (where its feet stand)");
    return;
  }
  BossFromTemplate<SpiderBoss>(b, "SpiderBoss");
}

void BuildSpiderBossArena(MapBuild& b, LevelLayout&) {
  // The one-screen arena: once its middle comes into view it wakes the boss;
  // it closes behind the player who walks in.
  if (b.source.shape != MapObject::Shape::Rectangle || b.source.size.x <= 0 || b.source.size.y <= 0) {
    b.Fail("a SpiderBossArena must be a rectangle");
    return;
  }
  auto& trigger = b.target.AddComponent<CheckStartBossGeneral>();
  if (!b.Apply(trigger, CheckStartBossGeneral::Fields())) return;
  // Asks the map object whether the property was given at all, since an arena without a boss would
  // have nothing to wake.
  if (!b.source.Property("boss")) {
    b.Fail("a SpiderBossArena needs its boss (property boss: the SpiderBoss object)");
    return;
  }
  const engine::Vec2 size = b.source.size;
  // A strip half a unit wide and as high as the arena, at its middle. Seeing the arena's edge is
  // therefore not enough; the view has to reach the centre.
  b.target.AddComponent<VisibilityBox>(engine::Vec2{0.5f, size.y}, engine::Vec2{});
  // The trigger covers the whole arena, unlike the narrow strip above, and shares its size with
  // the gate.
  AddTriggerBox(b);
  b.target.AddComponent<ArenaGate>().size = size;
}

void BuildKingOfCave(MapBuild& b, LevelLayout&) {
  if (b.source.shape != MapObject::Shape::Point) {
    b.Fail("a KingOfCave must be a point (where its feet stand)");
    return;
  }
  BossFromTemplate<KingOfCave>(b, "KingOfCave");
}

void BuildPoolKingOfCave(MapBuild& b, LevelLayout&) {
  if (OnlyTag(b)) FromTemplate(b, "PoolKingOfCave");
}

void BuildKingOfCaveArena(MapBuild& b, LevelLayout&) {
  // The king's arena at the level's end: once its right edge comes into view
  // the king rises and the drones start; it closes behind the player who walks in.
  if (b.source.shape != MapObject::Shape::Rectangle || b.source.size.x <= 0 || b.source.size.y <= 0) {
    b.Fail("a KingOfCaveArena must be a rectangle");
    return;
  }
  // Checked before any component is added, so that a map without the link is refused at once.
  if (!b.source.Property("boss")) {
    b.Fail("a KingOfCaveArena needs its boss (property boss: the KingOfCave object)");
    return;
  }
  auto& trigger = b.target.AddComponent<CheckStartBoss>();
  if (!b.Apply(trigger, CheckStartBoss::Fields())) return;
  // timeStart may be 0 for a start without delay, but a timeRate of 0 would leave no time between
  // drones.
  if (trigger.timeRate <= 0 || trigger.timeStart < 0) {
    b.Fail("a KingOfCaveArena needs timeRate above 0 and timeStart of 0 or more");
    return;
  }
  // The name may come from the map, so it is looked up while the level loads; a misspelt one is
  // then refused here and not found out in the middle of the fight.
  if (!b.scene.runtime().templates().Has(trigger.drome)) {
    b.Fail("a KingOfCaveArena's drome \"" + trigger.drome + "\" is not a registered template");
    return;
  }
  const engine::Vec2 size = b.source.size;
  // The arena makes its own entry point only if the map names none. For an arena 20 wide it lies
  // at x = 12 from the centre, 2 beyond the right edge at 10.
  if (!b.source.Property("posDrome")) {
    // The drones come in from just past the arena's right edge, high up.
    engine::Object& drone = b.scene.CreateObject("PosDrome", &b.target);
    drone.transform().SetLocalPosition({size.x / 2 + 2, 0.5f});
    trigger.posDrome = &drone;
  }
  // The fight is watched from the arena's middle, with the floor at the view's foot.
  engine::Object& watch = b.scene.CreateObject("PosCam", &b.target);
  // Measured up from the arena's bottom edge. With a height of 10 that edge is at -5 and the
  // view's centre at -1, which is 3 above the floor, as the floor lies a unit over the edge.
  watch.transform().SetLocalPosition({0, -size.y / 2 + kFloorToViewCentre});
  // Assigned after Apply, so this point is used whatever the map says.
  trigger.poscam = &watch;
  // The strip is half a unit wide and its centre lies 0.25 inside the right edge, so its outer
  // side is flush with the arena. In an arena 20 wide it covers 9.5 to 10, and the king waits
  // until the view gets that far.
  b.target.AddComponent<VisibilityBox>(engine::Vec2{0.5f, size.y}, engine::Vec2{size.x / 2 - 0.25f, 0});
  AddTriggerBox(b);
  b.target.AddComponent<ArenaGate>().size = size;
}

void BuildElevator(MapBuild& b, LevelLayout&) {
  b.Apply(b.target.AddComponent<Elevator>(), Elevator::Fields());
}

void BuildCheckStartElevator(MapBuild& b, LevelLayout&) {
  AddTriggerBox(b);
  // Without its trigger box the component would have nothing to react to, so it is added only if
  // the box was.
  if (!b.context.failed()) b.Apply(b.target.AddComponent<CheckStartElevator>(), CheckStartElevator::Fields());
}

void BuildElevatorCar(MapBuild& b, LevelLayout& layout) {
  // The car as seen: its cage, shutters and gear, and the tweens the elevator plays.
  if (b.source.shape != MapObject::Shape::Rectangle || b.source.size.x <= 0 || b.source.size.y <= 0) {
    b.Fail("an ElevatorCar must be a rectangle (the car's inside, floor to roof)");
    return;
  }
  auto& car = b.target.AddComponent<ElevatorCar>();
  // The inside of the car is the rectangle drawn in the map, and its look follows the level's
  // world.
  car.size = b.source.size;
  car.world = layout.world;
  car.sortingLayer = DrawLayers::Terrain;
  if (!b.Apply(car, ElevatorCar::Fields())) return;
  // The car only shows what an elevator does, so the link to one is required and not left to a
  // default.
  if (!b.source.Property("elevator"))
    b.Fail("an ElevatorCar needs its elevator (property elevator: the Elevator object)");
}

void BuildMoveElevatorFloor(MapBuild& b, LevelLayout& layout) {
  // A shaft segment: a wall section drawn like the world's rock, scrolling while the car moves.
  if (b.source.shape != MapObject::Shape::Rectangle) {
    b.Fail("a MoveElevatorFloor must be a rectangle");
    return;
  }
  // No collider is added: the wall is scenery behind the ride and cannot be stood on or bumped
  // into.
  auto& look = b.target.AddComponent<Terrain>();
  look.outline = OutlineOf(b.source);
  look.world = layout.world;
  look.sortingLayer = DrawLayers::ShaftWall;
  b.Apply(b.target.AddComponent<MoveElevatorFloor>(), MoveElevatorFloor::Fields());
}

void BuildDecor(MapBuild& b, LevelLayout& layout) {
  auto& decor = b.target.AddComponent<Decor>();
  decor.world = layout.world;
  decor.sortingLayer = DrawLayers::Decor;
  if (!b.Apply(decor, Decor::Fields())) return;
  // The kind is known only after Apply, so this check comes last; it catches a misspelt name while
  // the level loads.
  if (!Decor::KnownKind(decor.kind)) b.Fail("decor kind \"" + decor.kind + "\" is not known");
}

// A lamp of a dark cave: a point at its flame.
void BuildLamp(MapBuild& b, LevelLayout&) {
  if (b.source.shape != MapObject::Shape::Point) {
    b.Fail("a Lamp must be a point (its flame)");
    return;
  }
  auto& lamp = b.target.AddComponent<CaveLamp>();
  lamp.sortingLayer = DrawLayers::Decor;
  // Places the lamp in front of decorations that share its layer and have a lower order.
  lamp.orderInLayer = 5;
  if (!b.Apply(lamp, CaveLamp::Fields())) return;
  if (lamp.radius <= 0) return b.Fail("property radius must be above 0");
  if (lamp.intensity < 0 || lamp.intensity > 1) return b.Fail("property intensity must be within 0..1");
  if (lamp.flicker < 0 || lamp.flicker > 1) return b.Fail("property flicker must be within 0..1");
  // Lit last, when radius, intensity and flicker are known to be in range; a refused lamp is never
  // lit.
  lamp.Light();
}

// The level classes, one line each: the class name a map object carries and
// the function that builds it.
using LevelClassBuilder = void (*)(MapBuild&, LevelLayout&);
// The builders from the trap and emplacement namespaces have the same signature as the ones here,
// so plain function pointers are enough. A class that has no line in this table is not registered
// by Register, even if its builder exists.
const std::pair<const char*, LevelClassBuilder> kLevelClasses[] = {
    {"Terrain", BuildTerrain},
    {"Marker", BuildMarker},
    {"SubWay", BuildSubWay},
    {"DirectionWay", BuildDirectionWay},
    {"SpawnItemPowerUp", BuildSpawnItemPowerUp},
    {"SpawEnemy", BuildSpawEnemy},
    {"StateControl", BuildStateControl},
    {"RebornPoint", BuildRebornPoint},
    {"PlayerSpawn", BuildPlayerSpawn},
    {"Boundary", BuildBoundary},
    {"ExitDoor", BuildExitDoor},
    {"FallingCrate", BuildFallingCrate},
    {"MovingPlatform", BuildMovingPlatform},
    {"CrumblingPlatform", BuildCrumblingPlatform},
    {"EnemyManager", BuildEnemyManager},
    {"TestEnemy", BuildTestEnemy},
    {"FlyBoss", BuildFlyBoss},
    {"FlyBossSuper", BuildFlyBossSuper},
    {"PoolFlyBoss", BuildPoolFlyBoss},
    {"BossWall", BuildBossWall},
    {"FlyBossArena", BuildFlyBossArena},
    {"ChasePath", BuildChasePath},
    {"ChaseStart", BuildChaseStart},
    {"HellHowlerBoss", BuildHellHowlerBoss},
    {"PoolHellHowler", BuildPoolHellHowler},
    {"SpiderBoss", BuildSpiderBoss},
    {"SpiderBossArena", BuildSpiderBossArena},
    {"KingOfCave", BuildKingOfCave},
    {"PoolKingOfCave", BuildPoolKingOfCave},
    {"KingOfCaveArena", BuildKingOfCaveArena},
    {"Elevator", BuildElevator},
    {"CheckStartElevator", BuildCheckStartElevator},
    {"MoveElevatorFloor", BuildMoveElevatorFloor},
    {"ElevatorCar", BuildElevatorCar},
    {"Decor", BuildDecor},
    {"TrapDamage", trapclasses::BuildTrapDamage},
    {"TrapExp", trapclasses::BuildTrapExp},
    {"TrapExpTime", trapclasses::BuildTrapExpTime},
    {"TrapSlow", trapclasses::BuildTrapSlow},
    {"HealthBoxTrap", trapclasses::BuildHealthBoxTrap},
    {"LaserTrap", trapclasses::BuildLaserTrap},
    {"BoxWood", trapclasses::BuildBoxWood},
    {"Canon", emplacementclasses::BuildCanon},
    {"Turret", emplacementclasses::BuildTurret},
    {"Tower", emplacementclasses::BuildTower},
    {"LairWorm", emplacementclasses::BuildLairWorm},
    {"BurrowWorm", emplacementclasses::BuildBurrowWorm},
    {"Lamp", BuildLamp},
};

}  // namespace

void LevelClasses::Register(MapBuilder& builder, LevelLayout& layout) {
  // The function pointer is copied into each closure, but the layout is held by reference, because
  // the builders have to write into the caller's one. It must therefore outlive the builder's use
  // of these closures.
  for (const auto& [className, build] : kLevelClasses)
    builder.Register(className, [build, &layout](MapBuild& b) { build(b, layout); });
}

}  // namespace game
