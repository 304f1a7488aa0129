#pragma once
// The two outside events a gift with a count-down listens to while its panel
// lives: the results of rewarded videos, and the game going to the background
// or quitting (when the count-down must be saved, as the system may end the
// game there). Listen subscribes to both; Stop (from the owner's OnDestroy)
// ends both.

#include <functional>

#include "game/services/corehub/EventComponent.h"

namespace engine {
class Device;
}

namespace game {

class GiftHooks {
 public:
  GiftHooks() = default;
  GiftHooks(const GiftHooks&) = delete;
  GiftHooks& operator=(const GiftHooks&) = delete;

  /// `onRewarded` hears every rewarded-video result; `onLeaving` runs when
  /// the game is paused or quits.
  void Listen(engine::Device& device, Corehub::EventComponent::Handler onRewarded,
              std::function<void()> onLeaving);
  void Stop();

 private:
  engine::Device* device_ = nullptr;
  int rewardedHandle_ = 0;
  int appListener_ = 0;
};

}  // namespace game
