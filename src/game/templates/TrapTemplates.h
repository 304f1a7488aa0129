#pragma once
// The templates of the traps and breakable crates: "TrapDamage" (floor
// spikes), "TrapExp" (contact mine), "TrapExpTime" (timed mine), "TrapSlow"
// (clamp), "LaserTrap" (an emitter whose beam comes on after it is seen),
// "BoxWood" (a wooden crate) and its break effect "BoxWoodBreak".

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterTrapTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
