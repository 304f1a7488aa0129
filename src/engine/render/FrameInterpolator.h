#pragma once
/// \file FrameInterpolator.h
/// Drawing between ticks on a display faster than the ticks. After every tick,
/// Capture notes where each active object of the persistent and the active
/// scene stands (local position and rotation). Apply(alpha) puts each object
/// that moved during the last tick `alpha` of the way from its place before
/// that tick to its place after it, for drawing; Restore puts every one back
/// exactly, so the simulation never sees a place that was only drawn and stays
/// deterministic. An object that was not there before the tick (created,
/// switched on, another scene) or that moved further than `maxStep` in one
/// tick (put somewhere else rather than moving there) is drawn where it is.
///
/// Motion is shown one tick late: at alpha 0 the frame shows the tick before
/// the last. Runs on the game thread; Apply and Restore pair up around the
/// drawing of one frame, with no tick between them.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;
class Runtime;
class Scene;

class FrameInterpolator {
 public:
  /// Local units an object may move in one tick and still be drawn in between.
  float maxStep = 2.0f;

  /// Notes every active object's place after a tick.
  void Capture(Runtime& runtime);
  /// Moves the objects that moved in the last tick to `alpha` (0..1) of the
  /// way; nothing unless the last two ticks of `runtime` were both captured.
  void Apply(Runtime& runtime, float alpha);
  /// Puts back every object Apply moved.
  void Restore();
  /// Objects Apply moved for the frame being drawn.
  std::size_t moved() const { return saved_.size(); }

 private:
  struct Pose {
    Object* object = nullptr;
    Vec2 position;
    float rotation = 0;
  };
  void CaptureScene(Scene& scene);
  const Pose* Before(Object* object) const;

  std::vector<Pose> before_;  ///< after the tick before the last, sorted by object
  std::vector<Pose> after_;   ///< after the last tick, in scene order
  std::vector<Pose> saved_;   ///< the true places of the objects Apply moved
  const Scene* beforeScene_ = nullptr;
  const Scene* afterScene_ = nullptr;
  std::uint64_t beforeTick_ = 0;  ///< the tick each list was captured after
  std::uint64_t afterTick_ = 0;
};

}  // namespace engine
