#pragma once
// The laser hit relay: at its start it subscribes to every 2D laser of the
// scene and switches each one on; a beam that touches a collider of this
// component's own object makes it send "TakeDamage" with `heath` to that
// object. It works on whichever object carries it (the player's hurt box, a
// target).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Laser;
}

namespace game {

class CheckDamageLazeBossFly : public engine::Component {
 public:
  int heath = 20;

  void Start() override;
  void OnDestroy() override;

 private:
  struct Subscription {
    engine::ObjectRef laserObject;  ///< turns null when the laser is gone
    engine::Laser* laser;
    int id;
  };
  std::vector<Subscription> subscriptions_;
};

}  // namespace game
