#pragma once
// A killed enemy's last pose held for a moment: the animation just started on
// a track stands still for a few frames over the death burst, then plays
// faster so that its last event (or its end) still comes when it would have.
// The blow reads, and whatever the animation's events drive (the blast, the
// return to the pool) keeps its time: only the look changes.

#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {
class Component;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class PoseHold {
 public:
  /// How long a killed enemy's pose holds before its fall plays (six frames).
  static constexpr float kDeathSeconds = 0.1f;

  /// Holds `name`, playing now on `track` of `skeleton`, for `seconds`; the
  /// catch-up runs as a routine of `owner`. Does nothing when `name` is not
  /// what plays there, or when it is too short to hold and keep its time.
  static void Start(engine::Component& owner, engine::SkeletonAnimation* skeleton, int track,
                    std::string_view name, float seconds);

 private:
  static engine::Routine CatchUp(engine::SkeletonAnimation* skeleton, int track, std::string name,
                                 float seconds, float speed);
};

}  // namespace game
