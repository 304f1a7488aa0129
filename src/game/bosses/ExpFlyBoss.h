#pragma once
// The explosion of a boss bomb: each time it is shown it plays its animation
// from the start and hides itself when the animation fires `offExp`.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class ExpFlyBoss : public engine::Component {
 public:
  std::string expAnimation = "exp";
  std::string offExp = "OffExp";

  void Start() override;
  void OnEnable() override;
  void OffExp();

 private:
  engine::SkeletonAnimation* Skeleton() const;
  bool subscribed_ = false;
};

}  // namespace game
