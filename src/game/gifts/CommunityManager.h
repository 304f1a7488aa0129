#pragma once
// The community panel of the home screen: coin and gem rewards for the number
// of friends playing (the configured `numberFriend`, 0 by default, as no
// social network is connected), a share button with its waiting time, and
// like and join buttons for the game's pages. Each friend reward is paid
// once: its store key is read back at the start, so a claimed reward stays
// claimed across runs. One per home scene.

#include <array>

#include "engine/core/Component.h"
#include "game/gifts/SocialManager.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class CommunityManager : public SocialManager {
 public:
  static inline CommunityManager* current = nullptr;

  // ---- set per scene ----
  engine::Object* panel = nullptr;
  engine::ui::Text* textTotalFriend = nullptr;
  engine::ui::Button* btnShare = nullptr;
  engine::ui::Text* textShare = nullptr;
  engine::ui::Text* textTimeShare = nullptr;
  /// The claim buttons of actions 3 to 6 and their labels.
  std::array<engine::ui::Button*, 4> btnClaim{};
  std::array<engine::ui::Text*, 4> textClaim{};
  int numberFriend = 0;
  /// Hours between shares.
  float distanceTimeToShare = 5;

  // ---- state ----
  bool isGetReward1Friend = false;
  bool isGetReward5Friend = false;
  bool isGetReward10Friend = false;
  bool isGetReward20Friend = false;
  bool isSetTime = false;
  float timer = 0;
  bool canShare = true;

  static constexpr const char* kSaveShare = "SaveCurrentSecondToShareFB";
  static constexpr const char* kNeedFriends = "你需要更多的伙伴";
  static constexpr const char* kAlreadyClaimed = "你已经获得了奖励";
  static constexpr const char* kWaitShare = "等待下一次";
  static constexpr const char* kDone = "Done";
  static constexpr const char* kShare = "Share";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// A claim button (actions 3 to 6; other numbers do nothing).
  void ClaimReward(int action);
  void Share();
  void SaveTimeCountDown();
  void OpenComunity();
  void CloseCommunity();
  void LikeUs();
  void JoinGroup();
  void CheckHideWarningComunity() {}
  bool isOpen() const;

 private:
  struct Reward;
  static const Reward& RewardOf(int slot);
  bool& Claimed(int slot);
  void MarkDone(int slot);
  void ShareReady();
  void ShowFriendBadges();

  int appListener_ = 0;
};

}  // namespace game
