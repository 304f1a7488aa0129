#pragma once
// The small worm of the caves (templates "SmallWorm" and "SmallWorm2"). A
// floor worm falls, lands and crawls at the player; a ceiling worm
// ("SmallWorm2", `wormMove`) crawls upside down along the ceiling until the
// player is below it or a "CanotJump" marker is ahead, then drops. Shot dead,
// or reaching the player on the floor, it bursts into saliva: flying blobs
// when upright, sliding ones when upside down, and goes back to its pool.

#include <string>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/enemies/EnemyFlyGeneral.h"

namespace engine {
class Rigidbody;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class CheckGroundWorm;

class SmallWorm : public EnemyFlyGeneral {
 public:
  static constexpr float kFallGravity = 0.5f, kCeilingGravity = -1;

  engine::SkeletonAnimation* skeAnim = nullptr;
  std::string idle = "idle", groundDown = "groundDown", run = "run", dieSpine = "die", fall = "fall";
  std::string endDown = "endDown", exp = "exp";  ///< event names
  bool stmove = false;                           ///< crawling on the floor
  float distance = 0.5f;
  engine::Object* effExp = nullptr;
  engine::ObjectRef player;
  bool wormMove = false;  ///< crawling on the ceiling
  engine::Rigidbody* rig = nullptr;
  CheckGroundWorm* checkBG = nullptr;
  bool stopUpWorm = false;
  bool worm2 = false;                                    ///< started on the ceiling
  float minYUp = 0, maxYUp = 0, minXUp = 0, maxXUp = 0;  ///< held, not used
  /// Floor-burst bounds, authored negated: the first burst turns them round for good.
  float minYDown = -120, maxYDown = -160, minXDown = 60, maxXDown = -60;
  int numSaliva = 5;
  engine::LayerMask layerWall = 0;
  engine::Object* posCheckWall = nullptr;
  engine::Object* targetEnemy = nullptr;
  bool checkTarget = false;  ///< the aim target was hidden once after death

  SmallWorm();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void Die() override;

  void SetFall();
  void TakeGround();
  void SetDistance();
  bool UpsideDown() const;

 private:
  void OnEvent(const std::string& name);
  void Burst();
  void Rearm();
  void Play(const std::string& name, bool loop);
  bool Playing(const std::string& name) const;
  engine::Object* Player();
};

}  // namespace game
