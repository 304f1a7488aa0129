#pragma once
// Dresses a character's root with its weapons: the gun (PlayerShooting) with
// its bullet origins, the spread markers, the muzzle flash and the flame of
// gun F; the weapon switcher with the gun pictures; the target finder with
// its marker; the aim line; and the character component (PlayerMeii,
// PlayerGordon, or the plain Player for a character without a skill
// component). The character templates call it inside their build, after the
// skeleton and the motor are on the root.

namespace engine {
class Object;
}

namespace game {

/// `characterId` is the character number of the data files: 1 Meii, 2 Gordon,
/// 3 Sia (it also becomes the character component's `playerID`).
void AddShootingParts(engine::Object& playerRoot, int characterId);

}  // namespace game
