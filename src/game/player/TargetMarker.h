#pragma once
// The target icon: it sits on the enemy it marks, at the enemy's origin,
// following it each frame, and hides itself once the enemy is gone or
// inactive. Following instead of being parented keeps the icon alive when
// a marked enemy is destroyed or returned to its pool.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class TargetMarker : public engine::Component {
 public:
  engine::ObjectRef target;

  void LateUpdate() override;

  /// Shows `icon` on `target` (adding the marker behaviour when missing).
  static void Show(engine::Object& icon, engine::Object& target);
  /// Takes `icon` off its target and hides it.
  static void Hide(engine::Object& icon);

 private:
  void Follow();
};

}  // namespace game
