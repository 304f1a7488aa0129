#pragma once
// The ad service as the game sees it. This build carries the development
// service: it shows no ads, and a rewarded video reports its result through the
// event hub a short time later (real-time ticks, so it also works while the game
// is frozen). Whether videos count as watched or as failed can be set, so that
// both paths can be played and tested.

#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace game::Corehub {

class EventComponent;

class AdComponent {
 public:
  enum class RewardedResult { Watched, Failed };

  explicit AdComponent(EventComponent& events) : events_(events) {}

  /// Asks for a rewarded video; one rewarded-video event with `tag` follows
  /// after `rewardedDelaySeconds` of real time.
  void ShowRewardedVideoAd(const std::string& tag);
  void ShowNativeAd(bool fromMenu);
  void HideNativeAd();
  void ShowBannerAd(bool show);
  void HideBannerAd();
  /// True: the native ad must stay (the game then skips its hide requests).
  bool TimeEnable = false;
  /// Whether the home screen shows its more-games button.
  bool IsMoreWonderfulAllowed = false;
  /// The service's pages: the development service has none to open and logs so.
  void MoreWonderful();
  void ContactCustomerService();
  void PrivacyPolicy();

  // ---- the development service ----
  void SetRewardedResult(RewardedResult result) { result_ = result; }
  RewardedResult rewardedResult() const { return result_; }
  double rewardedDelaySeconds = 1.0;
  /// Advances the service by `realSeconds` and delivers the results that are due.
  void Tick(double realSeconds);
  /// Where the service logs (may be null).
  void SetLog(engine::Log* log) { log_ = log; }
  bool nativeAdShown() const { return nativeShown_; }
  bool bannerShown() const { return bannerShown_; }
  int pendingVideos() const { return static_cast<int>(pending_.size()); }

 private:
  struct Pending {
    std::string tag;
    double dueAt;
  };
  void Note(const std::string& text);

  EventComponent& events_;
  RewardedResult result_ = RewardedResult::Watched;
  std::vector<Pending> pending_;
  double now_ = 0;
  bool nativeShown_ = false;
  bool bannerShown_ = false;
  engine::Log* log_ = nullptr;
};

}  // namespace game::Corehub
