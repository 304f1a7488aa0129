#pragma once
// One page of the home screen's level map: five level buttons of one world
// (the fifth a boss level), the map picture, the lock over a closed page and
// its decorations. It shows which levels are open in the selected difficulty
// mode and turns a tap on a level into the choice of that level, after which
// the loadout opens. A level whose scene is not in this build yet is shown
// locked, and a tap on it says new levels are coming.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
class Image;
}

namespace game {

class LevelManager : public engine::Component {
 public:
  // ---- set per map page ----
  int mapIndex = 1;  ///< 1, 2 or 3: the page of levels 1–5, 6–10, 11–15
  engine::ui::Image* imgMap = nullptr;
  engine::ui::Picture sprMapActive, sprMapHard, sprMapHell, sprMapDisable;
  /// The five level buttons (each an image with a button); btn5 is the boss level.
  engine::Object* btn1 = nullptr;
  engine::Object* btn2 = nullptr;
  engine::Object* btn3 = nullptr;
  engine::Object* btn4 = nullptr;
  engine::Object* btn5 = nullptr;
  engine::ui::Picture sprBtnSelectLevelActive, sprBtnSelectLevelDisable;
  engine::ui::Picture sprBtnSelectLevelBossActive, sprBtnSelectLevelBossDisable;
  engine::Object* objLock = nullptr;
  std::vector<engine::Object*> decors;

  /// The notice for a level that is not there yet.
  static constexpr const char* kComingSoon = "新的关卡即将推出!";

  void Start() override { CheckActiveMap(); }

  /// Refreshes the page for the selected mode's best level.
  void CheckActiveMap();
  /// Opens the page: decorations shown, map picture by mode, lock hidden.
  void ActiveLevel();
  /// Locks the page: decorations hidden, the locked map picture, lock shown.
  void DisableLevel();
  void ActiveButton(engine::Object* btn);
  void DisableButton(engine::Object* btn);
  void ActiveButtonBoss(engine::Object* btn);
  void DisableButtonBoss(engine::Object* btn);
  /// The player chose `level` (each button passes its own number).
  void SelectLevel(int level);

  /// The level of button `place` (1..5) on this page.
  int LevelAt(int place) const { return (mapIndex - 1) * 5 + place; }
  /// True when the scene of `level` (1..15) is in this build.
  bool LevelBuilt(int level) const;
  /// True when the page is open (its lock hidden).
  bool isOpen() const { return open_; }

 private:
  std::array<engine::Object*, 5> Buttons() const { return {btn1, btn2, btn3, btn4, btn5}; }
  void SetButton(engine::Object* btn, bool open, bool boss);
  bool open_ = false;
};

}  // namespace game
