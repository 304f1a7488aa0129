#pragma once
// The base of the level's traps: what a trap does to the player it catches
// (damage, a slow or a hold, sent to the player's hurt box), and for the
// traps the player can shoot to pieces, their hit points and their end.
//
// A trap's root carries its damage box: a trigger on the enemy-bullet layer,
// which meets the player's hurt box and nothing the player shoots. A
// shootable trap has a separate body tagged "Enemy" that passes the shots on.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/base/MapFields.h"

namespace engine {
class Collider;
}

namespace game {

/// What a trap does to the player it catches.
enum class Stun { Slow = 0, Damage = 1, Immobile = 2 };

template <>
struct MapEnum<Stun> {
  static bool FromName(const std::string& name, Stun& out) {
    static const std::pair<const char*, Stun> kNames[] = {
        {"Slow", Stun::Slow}, {"Damage", Stun::Damage}, {"Immobile", Stun::Immobile}};
    return FromNameTable(kNames, name, out);
  }
};

class Traps : public engine::Component {
 public:
  /// Seconds of a slow or immobile effect. (Inside the trap classes the
  /// component's clock is reached as engine::Component::time().)
  int time = 2;
  int health = 10;     ///< damage dealt to the player per contact
  int healthTrap = 0;  ///< the trap's own hit points (shootable traps)
  Stun stunType = Stun::Damage;

  /// Damage sends "TakeDamage" with `health`, Slow "TakeSlow" with `time`;
  /// any other kind "TakeImmobile" with `time`, but only from a trap whose
  /// own `stunType` is Immobile.
  void SendStun(Stun kind, engine::Object& player);

  /// Whether `other` is the player's hurt box (tag "HealPlayer").
  static bool IsPlayer(const engine::Collider& other);

  /// The fields every trap takes from a map, added to a kind's table.
  template <class K>
  static FieldTable<K>& AddMapFields(FieldTable<K>& table) {
    return table.template Add<int>("time", &K::time)
        .template Add<int>("health", &K::health)
        .template Add<int>("healthTrap", &K::healthTrap)
        .template Add<Stun>("stunType", &K::stunType);
  }

 protected:
  /// A shot on a shootable trap: hit points go down (not below 0) and the bar
  /// `healthBar` shows what is left of `startHealth`; at 0 it logs "Die",
  /// bursts ("Explosion3") and hides. Nothing once it has no hit points.
  void ShotDown(int damage, int startHealth, engine::Object* healthBar);
  /// "Explosion1" from "ObjectPool" at the trap, and its sound.
  void Blast();
  /// Hides the trap; the player's aim, which may hold it, looks for another target.
  void HideTrap();
};

/// The map fields of a trap kind that adds none of its own.
template <class K>
const FieldTable<K>& TrapFields() {
  static const FieldTable<K> table = [] {
    FieldTable<K> t;
    Traps::AddMapFields(t);
    return t;
  }();
  return table;
}

}  // namespace game
