#pragma once
// The shot of the pop-up turret and the wall cannon: a bolt that flies
// straight along its own frame (`speed` × `direction`: the cannon turns the
// bolt along its barrel, the turret gives it a negative speed to fly left), back to "BulletEnemyPool" when it
// leaves the view or meets the ground, hurting the player's hurt box as every enemy bullet does.

#include "game/enemies/BulletGeneral.h"

namespace game {

class TurretBullet : public BulletGeneral {};

}  // namespace game
