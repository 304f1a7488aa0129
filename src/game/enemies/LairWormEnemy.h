#pragma once
// The worms' lair: a nest that, every `timeRate` seconds while the player
// stands inside its zone, sends out a small worm from "EnemyPool" ("SmallWorm"
// or, with `stUp`, "SmallWorm2" as often). A spawn that falls due while the
// player is outside is skipped. Shot to pieces, it leaves a dead worm.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/base/MapFields.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class LairWormEnemy : public engine::Component {
 public:
  float timeRate = 2;
  bool isPool = false;  ///< a spawn is due
  float timeFire = 0;
  int i = 1;  ///< the last kind drawn (1 or 2)
  int healthEnemy = 0, startHealth = 100;
  engine::Object* parentHealth = nullptr;
  engine::Object* healthBar = nullptr;
  bool die = false;
  std::string enddie = "enddie", dieEvent = "dieEvent";  ///< event names
  std::string dieSpine = "die";
  bool stUp = true;  ///< may send out ceiling worms too
  engine::Object* targetEnemy = nullptr;
  engine::Object *posBelow = nullptr, *posUpper = nullptr, *posLeft = nullptr, *posRight = nullptr;
  engine::ObjectRef transformPlayer;
  bool isSpaw = false;  ///< the player is inside the zone
  engine::SkeletonAnimation* skeAnim = nullptr;

  LairWormEnemy();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void TakeDamage(int hel);

  /// Whether `p` lies strictly inside the zone of the four corner markers.
  bool InZone(engine::Vec2 p) const;

  static const FieldTable<LairWormEnemy>& Fields();

 private:
  void OnEvent(const std::string& name);
};

}  // namespace game
