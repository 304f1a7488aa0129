/*
 * Holds one pair of subscriptions at a time: Listen ends the earlier pair through Stop before
 * storing new handles, and Stop zeroes them, so a repeated Stop does nothing.
 */
#include "game/gifts/GiftHooks.h"

#include <utility>

#include "engine/device/Device.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

void GiftHooks::Listen(engine::Device& device, Corehub::EventComponent::Handler onRewarded,
                       std::function<void()> onLeaving) {
  Stop();
  device_ = &device;
  rewardedHandle_ = Corehub::GameEntry::Event().Subscribe(Corehub::RewardedVideoAdEventArgs::EventId,
                                                          std::move(onRewarded));
  appListener_ = device.AddAppListener([leaving = std::move(onLeaving)](engine::AppEvent event) {
    if (event == engine::AppEvent::Pause || event == engine::AppEvent::Quit) leaving();
  });
}

void GiftHooks::Stop() {
  if (rewardedHandle_)
    Corehub::GameEntry::Event().Unsubscribe(Corehub::RewardedVideoAdEventArgs::EventId, rewardedHandle_);
  // Only the device's address is kept, so the device must still exist when Stop runs.
  if (appListener_ && device_) device_->RemoveAppListener(appListener_);
  rewardedHandle_ = appListener_ = 0;
  device_ = nullptr;
}

}  // namespace game
