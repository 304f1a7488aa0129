#pragma once
// The wooden crate: shots knock its `healthBox` down, each one flashing it
// red; the last one breaks it into splinters (`expBox`), `numberCoin` coins
// when `stSpawCoin`, and, when `stSpawItem` and a draw of 0..99 falls under
// `nbPercent`, one pickup picked at random from `listItem`. It breaks once.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/base/MapFields.h"

namespace game {

class BoxWood : public engine::Component {
 public:
  int healthBox = 10;
  engine::Object* box = nullptr;  ///< the crate's picture
  std::string expBox = "BoxWoodBreak";  ///< the break effect, from "EffectPool"
  bool stSpawCoin = true;
  int numberCoin = 1;
  bool stSpawItem = false;
  int nbPercent = 100;
  std::vector<std::string> listItem;  ///< pickup templates (from "PickupPool")

  /// Seconds a hit keeps the crate red.
  static constexpr float kFlashSeconds = 0.2f;

  BoxWood();
  void TakeDamage(int d);
  bool broken() const { return healthBox <= 0; }

  static const FieldTable<BoxWood>& Fields();

 private:
  void Tint(engine::Color color);
  void Break();
};

}  // namespace game
