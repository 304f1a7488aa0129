#pragma once
// A contact area that hurts what stays inside it: objects of the accepted
// tags are listed once when they enter and dropped when they leave; once
// something has stayed inside, every `takeDamageRate` seconds of game time
// each listed object that still exists gets the area's damage message.
// Meii's skill fields and the flame-box damager are such areas.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}

namespace game {

class TriggerAreaDamage : public engine::Component {
 public:
  float damage = 0;
  float takeDamageRate = 1;
  std::vector<engine::ObjectRef> listObjTrigger;
  float nextTime = 0;
  /// Something has stayed inside.
  bool istrigger = false;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnTriggerStay2D(engine::Collider& other) override;
  void OnTriggerExit2D(engine::Collider& other) override;

  /// Sends the damage to `target`.
  virtual void SendDamage(engine::Object& target) = 0;
  /// Empties the list.
  void ClearList() { listObjTrigger.clear(); }

 protected:
  /// Whether objects of `tag` are hurt by this area.
  virtual bool Accepts(std::string_view tag) const = 0;
};

}  // namespace game
