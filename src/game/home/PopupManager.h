#pragma once
// The home screen's small dialogs: the unlocked popup after buying a gun or a
// character, the upgrade tutorial, the coin-shortage dialog, the get-item
// popup that shows a reward, the quit dialog, and the rating and feedback
// dialogs. It remembers which popup is open so that the device back key
// closes the right one (and, with none open, asks whether to quit). One per
// home scene, reached as PopupManager.current.
//
// The rating prompt comes after a victory raised GameContext.needShowPopupRating:
// at most three times, each at least three days after the one before (counted
// from the first prompt), never again once answered.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class PopupManager : public engine::Component {
 public:
  enum class Popup {
    None = 0,
    Rate = 1,
    Shop = 2,
    Feedback = 3,
    UpgradeTutorial = 4,
    ConfirmBuyGemCoin = 5,
    QuitGame = 6,
    Setting = 7,
    FreeGift = 8,
    Achievement = 11,
    Comunity = 12,
    DailyGift = 13
  };
  enum class GunID { Gun_S_Plus = 3, Gun_F_Plus = 5, Gun_L_Plus = 8, Gun_H_Plus = 10, Gun_C_Plus = 11 };
  enum class CharacterID { Meii = 1, Gordon = 2, Sia = 3 };
  struct Gun {
    GunID gunID = GunID::Gun_S_Plus;
    std::string gunName;
    engine::ui::Picture sprGun, sprIconGun;
  };
  struct Character {
    CharacterID charID = CharacterID::Meii;
    std::string charName;
    engine::ui::Picture sprCharacter;
  };

  static inline PopupManager* current = nullptr;

  // ---- set per scene ----
  engine::Object* popup = nullptr;  ///< the unlocked popup
  engine::ui::Text* textDescription = nullptr;
  engine::ui::Image* imgCharacter = nullptr;
  engine::ui::Image* imgGun = nullptr;
  engine::ui::Image* imgIconGun = nullptr;
  engine::ui::Button* btnEquip = nullptr;
  engine::Object* fade = nullptr;
  engine::Object* popupRate = nullptr;
  engine::Object* popupFeedback = nullptr;
  engine::Object* popupUpgradeTutorial = nullptr;
  engine::Object* popupConfirmBuyGemCoin = nullptr;
  engine::ui::Text* textDoYouWantBuy = nullptr;
  engine::ui::Button* btnOkBuyGem = nullptr;
  engine::Object* popupGetItem = nullptr;
  engine::ui::Image* imgGetItem = nullptr;
  engine::ui::Text* textGetItem = nullptr;
  engine::Object* popupQuitGame = nullptr;
  std::vector<Gun> guns;
  std::vector<Character> characters;
  /// The game's store page; a deployment setting (empty: none to open).
  std::string urlGame;
  /// Closes the popups other features own (free gift, achievements, community,
  /// daily gift) on the back key.
  std::function<void(Popup)> closeFeaturePopup;

  // ---- state ----
  Popup currentPopup = Popup::None;
  int currentCharID = 0;
  int currentGunID = 0;
  bool isBuyGem = false;
  bool isShowPopupRating = false;
  bool isShowPopupQuitGame = false;

  /// Real seconds from a close to the popup's deactivation.
  static constexpr float kCloseSeconds = 0.35f;
  static constexpr float kUnlockedCloseSeconds = 0.3f;
  /// The get-item popup: seconds shown, then seconds of its closing.
  static constexpr float kGetItemShowSeconds = 1.5f;
  static constexpr float kGetItemHideSeconds = 1.0f;
  /// The rating prompt: at most this many, this many days apart.
  static constexpr int kMaxRatingPrompts = 3;
  static constexpr int kRatingPromptDays = 3;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowPopupGun(int gunID);
  void ShowPopupCharacter(int charID);
  void HidePopup();
  void EquipGun();
  void EquipCharacter();
  /// The unlocked popup's equip button: EquipGun or EquipCharacter, by what it shows.
  void OnClickEquip();
  void ShowPopupTutorial();
  void HidePopupTutorial();
  void ShowPopupConfirmBuyCoin();
  void ShowPopupConfirmBuyGem();
  void AddListenerBtnOkBuyGem(std::function<void()> action);
  /// The shortage dialog's OK button: runs its current action.
  void OnClickOkBuyGem();
  void HidePopupConfirmBuyCoinGem();
  void OKBuyGemCoin();
  void ShowPopupGetItem(const engine::ui::Picture& sprite, const std::string& text);
  void ShowPopupQuitGame();
  void NoQuitGame();
  void YesQuitGame();
  void ShowPopupRating();
  /// The rating popup's close button: dismissed without an answer.
  void ClosePopupRating();
  void ShowPopupFeedback();
  void ClosePoupFeedback();
  void NotGood();
  void ItOK();
  void LoveIt();
  void BackToHidePopup();
  void SetCurrentPopup(Popup p) { currentPopup = p; }
  void ShowFade();
  void HideFade();

  /// True when the rating prompt is due now (asked for, unanswered, under
  /// the limit and far enough from the first prompt).
  bool RatingDue() const;

 private:
  void Open(engine::Object* dialog, const char* tween);
  /// Plays `tween` backwards and deactivates `dialog` after `seconds` unless
  /// `stillOpen` says it was opened again meanwhile.
  void Close(engine::Object* dialog, const char* tween, float seconds, std::function<bool()> stillOpen);
  void After(float seconds, std::function<void()> call);
  void Answer(int rating);

  std::function<void()> okAction_;
  std::function<void()> equipAction_;
  int getItemShows_ = 0;
};

}  // namespace game
