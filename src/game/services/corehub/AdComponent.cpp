/*
 * Keeps the shown flags, a queue of requested videos and a clock that Tick moves on. A request is
 * stamped with its due time; the Tick that reaches this time takes it off the queue and fires its
 * result through the event hub. Nothing is delivered between ticks.
 */
#include "game/services/corehub/AdComponent.h"

#include "engine/core/Log.h"
#include "game/services/corehub/EventComponent.h"

namespace game::Corehub {

void AdComponent::ShowRewardedVideoAd(const std::string& tag) {
  // The due time is fixed here, so a later change of the delay leaves it alone: asked at 4.0 with
  // a delay of 1.0, it is due at 5.0.
  pending_.push_back({tag, now_ + rewardedDelaySeconds});
}

void AdComponent::ShowNativeAd(bool) { nativeShown_ = true; }

void AdComponent::HideNativeAd() {
  if (!TimeEnable) nativeShown_ = false;
}

void AdComponent::ShowBannerAd(bool show) { bannerShown_ = show; }
void AdComponent::HideBannerAd() { bannerShown_ = false; }

void AdComponent::Note(const std::string& text) {
  if (log_) log_->Info(text);
}

void AdComponent::MoreWonderful() { Note("ads: the more-games page is not available in this build"); }
void AdComponent::ContactCustomerService() {
  Note("ads: the customer-service page is not available in this build");
}
void AdComponent::PrivacyPolicy() { Note("ads: the privacy-policy page is not available in this build"); }

void AdComponent::Tick(double realSeconds) {
  now_ += realSeconds;
  // Take the due results out first: a handler may ask for the next video.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.dueAt > now_) return false;
    due.push_back(p);
    return true;
  });
  for (const Pending& p : due) {
    // The outcome is read at delivery, so SetRewardedResult also affects videos already pending.
    RewardedVideoAdEventArgs e(p.tag, result_ == RewardedResult::Watched);
    events_.Fire(this, e);
  }
}

}  // namespace game::Corehub
