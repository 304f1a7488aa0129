#pragma once
// The intro figure's walk at a level's start: the real player is hidden while
// the figure walks right until it is 1.5 units past the camera anchor, then it
// stops and the camera's intro move begins. Its "ready" sign hides once the
// figure is in view.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class PlayerMoveIntro : public engine::Component {
 public:
  float speed = 2;
  engine::Vec2 direction{1, 0};
  engine::Object* player = nullptr;        ///< the real player, hidden during the walk
  engine::Object* cameraAnchor = nullptr;  ///< the point the walk ends 1.5 units past
  engine::Object* cameraIntro = nullptr;   ///< the camera's intro move, switched on at the end
  engine::Object* ready = nullptr;         ///< the sign hidden once the figure is seen
  bool walking = true;

  static constexpr float kPastAnchor = 1.5f;

  void Start() override;
  void Update() override;
  void OnBecameVisible() override;

  static const FieldTable<PlayerMoveIntro>& Fields();
};

}  // namespace game
