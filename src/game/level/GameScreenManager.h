#pragma once
// What lasts for one visit to a level: the character made from its template
// and handed to the camera, the touch controls routed to the player, the
// level's counters (coins, potions, grenades, rounds per gun) kept in step
// with the progress store, the guns that can be switched to and the one in
// hand, death and revive, the result bookkeeping of victory and defeat, and
// leaving the level. One per level scene, reached as GameScreenManager.current.
// Its sections live in files of their own: GameScreenManager.cpp (creation and
// start), GameScreenManagerGuns.cpp, GameScreenManagerCounters.cpp (counters and
// results), GameScreenManagerRevive.cpp, GameScreenManagerControls.cpp and
// GameScreenManagerLeaving.cpp.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Picture.h"
#include "game/base/GunID.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
class Joystick;
class Text;
}  // namespace engine::ui
namespace game::Corehub {
class GameEventArgs;
}

namespace game {

class PlayerController;
class PlayerMovement;
class PlayerShooting;
class ChangeWeapons;
class SessionCharacter;
class PopupUnlockGun;
class ShopManager;

class GameScreenManager : public engine::Component {
 public:
  /// The base guns a level carries, numbered as GunID.
  enum class Guns {
    Gun_M = GUN_M,
    Gun_S = GUN_S,
    Gun_F = GUN_F,
    Gun_C = GUN_C,
    Gun_L = GUN_L,
    Gun_H = GUN_H
  };
  enum class CharacterID { Meii = 1, Gordon = 2, Sia = 3 };
  enum class ButtonControl { Skill = 0, Grenade = 1, Fire = 2, Jump = 3, Heal = 4 };

  /// One playable character of the level.
  struct Character {
    CharacterID charID = CharacterID::Meii;
    std::string perfabCharacter;  ///< its template
    engine::ui::Picture sprAvatar;
    engine::ui::Picture sprBtnSkill;  ///< also the disabled picture
    engine::ui::Picture sprBtnSkillClick;
  };
  /// One base gun of the level, in switching order.
  struct Gun {
    Guns gunID = Guns::Gun_M;
    int numberBullet = 0;  ///< rounds; 10000 stands for unlimited
    std::string gunName;
    engine::ui::Picture spriteGun;
    engine::ui::Picture spriteGunPLus;
  };

  /// Rounds of an unlimited primary gun.
  static constexpr int kUnlimitedRounds = 10000;

  static inline GameScreenManager* current = nullptr;

  // ---- set per level scene ----
  std::vector<Character> characters;
  std::vector<Gun> ListGuns;
  engine::Object* positionSpawnCharacter = nullptr;
  engine::Object* mainCamera = nullptr;
  bool needFollowPlayer = true;
  engine::Object* effectHurt = nullptr;
  engine::Object* effectHeal = nullptr;
  engine::Object* effectRevive = nullptr;
  engine::ui::Text* textCoin = nullptr;
  engine::ui::Text* textGem = nullptr;
  engine::ui::Text* textGun = nullptr;
  engine::ui::Text* textNumberBullet = nullptr;
  engine::ui::Text* textNumberHP = nullptr;
  engine::ui::Text* textNumberBomb = nullptr;
  engine::ui::Text* textCoinCollected = nullptr;
  engine::ui::Image* imgButtonSwitchGun = nullptr;
  engine::Object* iconInfinity = nullptr;
  engine::ui::Image* imgBtnBomb = nullptr;
  engine::ui::Image* imgBtnHealing = nullptr;
  engine::ui::Image* imgBtnChangeGun = nullptr;
  engine::ui::Image* imgBtnSkill = nullptr;
  engine::ui::Image* imgAvatarCharacter = nullptr;
  engine::ui::Image* imgBtnLeft = nullptr;
  engine::ui::Image* imgBtnRight = nullptr;
  engine::ui::Image* imgBtnDown = nullptr;
  engine::Object* imgLeft = nullptr;
  engine::Object* imgRight = nullptr;
  engine::Object* imgDown = nullptr;
  engine::ui::Picture sprBtnBombDisable, sprBtnHealingDisable, sprBtnChangeGunDisable;
  engine::ui::Picture sprBtnLeftClick, sprBtnRightClick, sprBtnDownClick;
  engine::Object* effectBtnBomb = nullptr;
  engine::Object* imgEffectChangun = nullptr;
  engine::ui::Joystick* joystickMove = nullptr;
  engine::ui::Joystick* joystickMove2 = nullptr;
  engine::ui::Joystick* joystickFire = nullptr;
  engine::ui::Button* btnJump = nullptr;
  engine::Object* buttons = nullptr;  ///< the button-movement panel
  engine::Object* iconTarget = nullptr;
  engine::Object* panelUnlockGun = nullptr;
  /// The popup in panelUnlockGun that names an unlocked gun (may be null).
  PopupUnlockGun* popupUnlockGun = nullptr;
  /// Opens the level's loadout panel (the play-again and next-level choices
  /// go through it). Set by the scene; without one those choices open the
  /// chosen scene straight away.
  std::function<void()> openLoadout;
  engine::ui::Image* imgBtnCoinsRevive = nullptr;
  engine::ui::Image* imgBtnVideoAdsRevive = nullptr;
  engine::ui::Image* imgIconVideoAds = nullptr;

  // ---- session state ----
  int currentCharacterEquip = 1;
  std::string character;  ///< the chosen character's template
  engine::Object* playerTransform = nullptr;
  PlayerController* playerController = nullptr;
  PlayerMovement* playerMovement = nullptr;
  PlayerShooting* playerShooting = nullptr;
  ChangeWeapons* changeWeapon = nullptr;
  float totalHPPlayer = 0;
  Guns currentGun = Guns::Gun_M;
  int currentNumberBullet = 0;
  /// Guns that can be switched to now (entries of ListGuns).
  std::vector<Gun*> arrGuns;
  int currentCoint = 0;
  int coinEarned = 0;
  int numberHP = 2;
  int numberBomb = 5;
  float percentBonusCoinRank = 0;
  float percentBonusCoinModeGame = 1;
  int coinEarnedAffterBonus = 0;
  int totalCoinBonus = 0;
  float duration = 0.5f;
  int maxLevel = 0;
  float percentHPPlayerRevive = 0.5f;
  int priceRevivePlayer = 0;
  bool isReviveGem = false;
  float angle2 = 0;
  engine::Color colorBlack{0.28f, 0.28f, 0.28f, 1};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  // ---- counters ----
  void AddCoin(int numberCoin);
  void MinusGem(int gemMinus, const std::function<void()>& actionT);
  /// The heal button: one potion heals half the full health.
  void AddHealth();
  void RecoveryHP(float percentHP);
  /// Heals `numberHP` (the heal effect on the player, "AddHealth" to it).
  void AddHealth(int numberHP);
  void MinusBomb();
  /// Shows the stored coins and gems again (after spending outside the session's counters).
  void RefreshWallet();
  void AddBomb(int number);
  void AddHealthPotion(int number);

  // ---- guns ----
  void AddBulletForGun(int _gunID, int numberBull);
  void AddBulletForGun2(int _gunID, int numberBull);
  void MinusBullet(int numberBullet);
  void SaveBullet();
  void SwicthGun2();
  void SwicthGun();
  void UpdateArrGuns();
  void SetGun(int gunID);
  void ChangeGun();

  // ---- death and revive ----
  void ActiveEffectHurt();
  void SetDieAnimation();
  void RevivePlayer();
  void ReivePlayerVideoAds();
  void OnRewardedEvent(const Corehub::GameEventArgs& e);
  void ReiveNow();
  void DisableBtnCoinsRevive();
  void DisableBtnVideoAdsRevive();

  // ---- results ----
  void SetCoinBonus();
  void SetPercentBonusCoinModeGame();
  void CheckMaxLevel(int level);
  void CheckUnlockGun();
  void Increment_Points();

  // ---- touch controls ----
  void OnJoystickMove(engine::Vec2 move);
  void OnJoystickMove2(engine::Vec2 move);
  void OnJoystickMoveEnd();
  void OnJoystickMoveEnd2();
  void OnJoystickFireTouchStart();
  void OnJoystickFire(engine::Vec2 move);
  void OnJoystickFireTouchUp();
  void OnDownButtonBomb();
  void OnDownButtonSkill();
  void OnDownButtonJump();
  void FindNextTarget();
  void ActiveButton(ButtonControl button);
  void DeactiveButton(ButtonControl button);
  void ActiveJoystickMove();
  void ActiveButtonMove();
  /// The move scheme chosen in the pause dialog: stored and shown now (false
  /// the free stick, true the three move buttons).
  void SetMoveScheme(bool buttons);
  /// The stored move scheme (true: the buttons).
  static bool StoredMoveScheme();
  void ShowObject(engine::Object* obj);
  void HideObject(engine::Object* obj);

  // ---- leaving ----
  void LoadSceneHome();
  void PlayTransitionExit();
  void OnTransitionExitEnded();
  void PauseBackToHome();
  void PausePlayAgain();
  void DefeatBackToHome();
  void DefeatBackToHomeToUpgrade();
  void DefeatPlayAgain();
  void PlayAgain();
  void VictoryPlayAgain();
  void PlayContinue();
  /// True, after the notice "新的关卡即将推出!", when the level continue leads
  /// to is not in this build yet (a world to come); continue then does nothing.
  bool NextLevelComingSoon();
  void VicotyBackToHome();

  /// The stick direction in degrees, 0..360 counter-clockwise from right.
  static float StickAngle(engine::Vec2 move);
  /// What a stick direction asks for: 1 right, -1 left, 2 crouch, 0 nothing.
  static int MoveForAngle(float angle);
  static bool IsSpecialGun(int gunID);
  static bool IsPrimaryGun(int gunID);

 private:
  // The controls listened to, with their objects: a control destroyed before
  // this manager is not touched again.
  struct StickListener {
    engine::ObjectRef object;
    engine::ui::Joystick* stick;
    int start, move, end;
  };
  struct ButtonListener {
    engine::ObjectRef object;
    engine::ui::Button* button;
    int down;
  };
  void ChooseCharacter();
  void SpawnCharacter();
  void HandCameraOver();
  void AttachControls();
  void DetachControls();
  bool InLevels() const;
  void StartTutorialControls();
  void StartMusic();
  void StartCounters();
  void StartGuns();
  void EnableSwitchButton();
  void ShowBombButton(bool usable);
  void ShowGunOnSwitch(const Gun& gun);
  void ShowCounters();
  Gun* FindGun(int gunID);
  Gun* GunInHand();
  void StoreRoundsInHand();
  void AddRounds(int gunID, int rounds, bool replace);
  void StopFire();
  void PlaySwitchSound();
  void Notice(const std::string& text);
  void ProceedRevive();
  static bool MoveBlocked();
  void Move(engine::Vec2 move, bool buttonScheme);
  engine::Object* ControlOf(ButtonControl button) const;
  void PlayExitThenLoad();
  void OpenLoadout();
  void HideAds(bool banner);
  engine::Routine CountCoins();
  engine::Routine SlowMotion();
  void DropReviveBonus();
  /// The scene's wallet; its absence (with a store bound) is logged once.
  ShopManager* Wallet();

  /// The spawned character as the session drives it (its PlayerController).
  SessionCharacter* character_ = nullptr;
  bool cameraHandedOver_ = false;
  // This visit is a character trial: nothing of it is stored (rounds, used
  // potions and grenades stay the player's own). Remembered at creation, as
  // the try room's door clears GameContext::isTryRoom on the way out.
  bool trial_ = false;
  bool walletMissingLogged_ = false;
  int rewardedHandle_ = 0;
  engine::ui::Picture normalBtnBomb_, normalBtnHealing_, normalBtnChangeGun_;
  engine::ui::Picture normalBtnLeft_, normalBtnRight_, normalBtnDown_;
  std::vector<StickListener> stickListeners_;
  std::vector<ButtonListener> buttonListeners_;
};

}  // namespace game
