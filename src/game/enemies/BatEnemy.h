#pragma once
// The swooping bat (template "FlyWorm"): cruises straight at its height and,
// once the player is less than `distancePlayer` ahead (or anywhere behind),
// folds its wings and dives along a half sine to just above the player and
// back up, never above its cruise height. After the swoop it flies straight
// on; once the player is `distanceRotate` behind it turns back and may swoop
// again. A positive horizontal scale flies right. Its body hurts on contact.
// The swoop is given away: the bat rears, wings high and eyes flaring, for
// the last kRearSeconds of its cruise before the dive (or as the dive begins
// when the player is already behind it).

#include <string>

#include "engine/core/Object.h"
#include "game/enemies/EnemyFlyGeneral.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class BatEnemy : public EnemyFlyGeneral {
 public:
  float fTime = 0;
  float dxfTime = 2;   ///< path speed
  float dySin = 1.2f;  ///< dive depth
  float sinDx = 1.2f;
  float dySinstart = 0;
  engine::Vec2 newPosition;
  engine::Vec2 firstPos;  ///< where the path starts
  bool isAxisY = false;
  float yObj = 2.27f;  ///< cruise height
  engine::ObjectRef player;
  float distancePlayer = 2;
  float dxfTimeStart = 0;    ///< seconds since the swoop began
  bool checkPlayer = false;  ///< the swoop has begun
  engine::SkeletonAnimation* ske = nullptr;
  std::string fly = "fly", flydown = "flydown";
  float dxstartime = 0;     ///< cruise path speed
  bool setDefault = false;  ///< the swoop is over
  float timeReset = 2;
  bool checkdie = false;
  float speedAttack = 1.2f;  ///< swoop speed factor
  float distanceRotate = 5;
  bool stAttack = false;  ///< swooping
  bool stPool = true;
  float dx = 0, dy = 0;

  BatEnemy();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override { GiveUpTarget(); }
  void OnSpawned(const SpawEnemy::SpawnInfo& info) override;

  void SetObjSpawn(engine::Vec2 tranSpawn, bool leftPlayer);
  void Attack();
  void MoveSin();
  void SetDefault();
  void SetObj();
  void Setdie();

  bool FlyingRight() const { return transform().localScale().x > 0; }
  /// Seconds of cruise the rear shows before the swoop.
  static constexpr float kRearSeconds = 0.4f;
  /// True while it rears, waiting to dive.
  bool Rearing() const { return rearing_; }

 private:
  /// Rears once the player is within the swoop's reach plus kRearSeconds of
  /// cruise; lets the pose go when the player gets away first.
  void Rear(float ahead);
  void StopRear();
  bool rearing_ = false;
  void ClearSwoop();
  void Face(bool right);
  void Play(const std::string& name);
};

}  // namespace game
