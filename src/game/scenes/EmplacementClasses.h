#pragma once
// The level classes of the emplacements and nests a designer places: the
// wall cannon, the pop-up turret, the tower and the worms' lair. Each is built
// from its template and takes its fields from the map (with `faceRight` to
// turn it); a value out of range refuses the map, naming the property. The
// tank and the small worms come from wave spawners (`selectEnemy`).

#include "game/level/LevelLayout.h"
#include "game/scenes/MapBuilder.h"

namespace game::emplacementclasses {

void BuildCanon(MapBuild& b, LevelLayout& layout);
void BuildTurret(MapBuild& b, LevelLayout& layout);
void BuildTower(MapBuild& b, LevelLayout& layout);
void BuildLairWorm(MapBuild& b, LevelLayout& layout);
void BuildBurrowWorm(MapBuild& b, LevelLayout& layout);

}  // namespace game::emplacementclasses
