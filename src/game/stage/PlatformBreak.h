#pragma once
// Crumbling platforms. `PlatformCheckPlayer` is the trigger on top that
// notices the player and tells its platform to break (once); `PlatformBreak`
// shakes, stops being solid after `timeBreak` seconds while it plays its break
// animation, and disappears at the animation's `endBreak` event.

#include <string>

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class PlatformBreak : public engine::Component {
 public:
  std::string idle = "idle";
  std::string shake = "shake";
  std::string breakSpine = "break";
  std::string endBreak = "endBreak";  ///< the event that ends the break
  float timeBreak = 1.0f;
  bool broken = false;

  void Start() override;
  void OnDestroy() override;
  /// Starts the break (once).
  void Break();

  static const FieldTable<PlatformBreak>& Fields();

 private:
  engine::Routine Crumble();
  int listener_ = 0;
};

class PlatformCheckPlayer : public engine::Component {
 public:
  PlatformBreak* platform = nullptr;  ///< null: the platform on this object or its parent
  void OnTriggerEnter2D(engine::Collider& other) override;
};

}  // namespace game
