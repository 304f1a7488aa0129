#pragma once
// The templates of the emplacements and the tank: "Canon" (a wall cannon on
// its bracket), "Turret", "Tower", "Tank", their shots ("Bullet Canon 1",
// "bulletTurret"), the lobbed shell "BulletTowerBoss" with its burst
// "ExpBulletTower", the tower's bombs "BomTowerLeft" and "BomTowerRight", and
// the group "PoolTowerBullet" that keeps the shells, bursts and bombs.

namespace engine {
class Runtime;
}

namespace game {

class TemplateCatalog;

void RegisterEmplacementTemplates(engine::Runtime& runtime, TemplateCatalog& catalog);

}  // namespace game
