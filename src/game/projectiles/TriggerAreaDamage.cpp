/*
 * Enter and exit events maintain a list of accepted objects; once a stay event has set the flag,
 * Update sends damage to the listed objects at intervals.
 */
#include "game/projectiles/TriggerAreaDamage.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace game {

void TriggerAreaDamage::OnTriggerEnter2D(engine::Collider& other) {
  engine::Object& o = other.object();
  if (!Accepts(o.tag())) return;
  // A repeated enter adds no second entry, so an object takes one hit per tick.
  for (const engine::ObjectRef& listed : listObjTrigger)
    if (listed.get() == &o) return;
  listObjTrigger.emplace_back(&o);
}

void TriggerAreaDamage::OnTriggerStay2D(engine::Collider& other) {
  if (Accepts(other.object().tag())) istrigger = true;
}

void TriggerAreaDamage::OnTriggerExit2D(engine::Collider& other) {
  engine::Object* o = &other.object();
  std::erase_if(listObjTrigger, [o](const engine::ObjectRef& r) { return r.get() == o; });
}

void TriggerAreaDamage::Update() {
  if (!istrigger || listObjTrigger.empty()) return;
  double now = time().time();
  if (!(now > nextTime)) return;
  // Counted from now, so late frames cause no catch-up hits: a tick at 3.2 with rate 0.5 allows
  // the next after 3.7.
  nextTime = static_cast<float>(now + takeDamageRate);
  std::erase_if(listObjTrigger, [](const engine::ObjectRef& r) { return !r; });
  // By index: a receiver may leave the area (and the list) while being hurt.
  for (std::size_t i = 0; i < listObjTrigger.size(); ++i)
    if (engine::Object* o = listObjTrigger[i].get()) SendDamage(*o);
}

}  // namespace game
