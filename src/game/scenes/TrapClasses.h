#pragma once
// The level classes of the hazards a designer places: the traps, the damage
// strip, the laser trap and the wooden crate. Each is built from its template
// and takes its fields from the map; a value out of range refuses the map,
// naming the property.

#include "game/level/LevelLayout.h"
#include "game/scenes/MapBuilder.h"

namespace game::trapclasses {

void BuildTrapDamage(MapBuild& b, LevelLayout& layout);
void BuildTrapExp(MapBuild& b, LevelLayout& layout);
void BuildTrapExpTime(MapBuild& b, LevelLayout& layout);
void BuildTrapSlow(MapBuild& b, LevelLayout& layout);
void BuildHealthBoxTrap(MapBuild& b, LevelLayout& layout);
void BuildLaserTrap(MapBuild& b, LevelLayout& layout);
void BuildBoxWood(MapBuild& b, LevelLayout& layout);

}  // namespace game::trapclasses
