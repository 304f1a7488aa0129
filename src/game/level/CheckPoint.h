#pragma once
// The probe that advances with the player and meets the level's markers: each
// section, camera-lock, power-up, sub-way and direction marker acts once and is
// removed.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/level/GameScreenManager.h"

namespace game {

class CheckPoint : public engine::Component {
 public:
  static inline CheckPoint* current = nullptr;
  /// Number of the last section started.
  int countTrigger = 0;

  void Awake() override { current = this; }
  void OnDestroy() override {
    if (current == this) current = nullptr;
  }
  void OnTriggerEnter2D(engine::Collider& other) override;

  /// Starts the next section (the elevator's floors).
  void ActiveWay();
  /// Acts on one marker object by its tag. Returns true when it was a marker.
  bool MeetMarker(engine::Object& marker);
  /// The control a tutorial marker ("BtnJump", ...) shows.
  static std::optional<GameScreenManager::ButtonControl> ControlOfMarker(const std::string& tag);
};

}  // namespace game
