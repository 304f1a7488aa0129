#pragma once
// The flame of gun F, a child of the player shown while the trigger is held.
// Three rays (upper, middle, lower) reach out from the nozzle; each is cut
// where it meets solid terrain, and every enemy the cut rays cross is burnt
// once per tick. The flame also takes one round per tick and roars once a
// second. While it dies out after the trigger is let go (`isDisable`) it does
// neither.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class GameScreenManager;

class BoxBulletF : public engine::Component {
 public:
  float damage = 0;
  engine::Object *pos1 = nullptr, *pos2 = nullptr, *pos3 = nullptr;
  engine::Object *pos2_1 = nullptr, *pos2_2 = nullptr, *pos2_3 = nullptr;
  engine::Object *pos3_1 = nullptr, *pos3_2 = nullptr, *pos3_3 = nullptr;
  /// Terrain that stops the flame.
  engine::LayerMask layerBox = 0;
  /// What the flame burns.
  engine::LayerMask layerEnemy = 0;
  engine::RaycastHit hit1, hit2, hit3;
  std::vector<engine::RaycastHit> hitEnemy1, hitEnemy2, hitEnemy3;
  engine::ObjectRef obj1, obj2, obj3;
  /// The objects burnt in this tick, each once.
  std::vector<engine::Object*> listEnemys;
  float takeDamageRate = 0.2f;
  float nextTime = 0;
  GameScreenManager* gameScreenManager = nullptr;
  float lenghtHit1 = 0, lenghtHit2 = 0, lenghtHit3 = 0;
  engine::ParticleEmitter* _particle = nullptr;
  /// Dying out: no damage, no rounds used.
  bool isDisable = false;
  engine::Color colorGunFPlus{0.04f, 0.46f, 0.29f, 1};
  /// F plus far ends of the three rays, in the flame's frame.
  engine::Vec2 pos2GunFPlus{7.5f, 0.82f};
  engine::Vec2 pos2_2GunFPlus{7.5f, 0};
  engine::Vec2 pos3_2GunFPlus{7.5f, -0.82f};
  float lenghListEnemys = 0;
  float nextTime2 = 0;
  float nextTime3 = 0;

  void Start() override;
  void Update() override;

  /// The longer, greener F plus flame.
  void ActiveGunFPlus();
  void CheckHit1();
  void CheckHit2();
  void CheckHit3();
  void CheckHitEnemy1();
  void CheckHitEnemy2();
  void CheckHitEnemy3();
  /// Adds the objects of one ray's hits to this tick's list (each once).
  void AddEnemy(const std::vector<engine::RaycastHit>& hits, engine::ObjectRef& last);
  void TakeDamageEnemy();
  void MinusBulletF();
  void Damage(engine::Object& target);

  /// Whether this flame burns as F plus (owned, or in a trial room).
  static bool IsGunFPlus();

 private:
  void CutRay(engine::Object* from, engine::Object* farEnd, engine::Object* cut, engine::RaycastHit& hit);
  void CastEnemies(engine::Object* from, engine::Object* cut, std::vector<engine::RaycastHit>& hits);
};

}  // namespace game
