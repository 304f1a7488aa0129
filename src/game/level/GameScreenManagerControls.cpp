/*
 * Turns stick and button input into calls on the spawned character and keeps the on-screen
 * controls matching it. Both move schemes run through Move, which converts the stick vector to an
 * angle, the angle to a direction, and then lights the arrows of the scheme in use. Movement and
 * stick aiming stop while MoveBlocked holds, but the release handlers skip that test so a held
 * control can still be let go. The rest shows or hides single controls and stores the chosen move
 * scheme.
 */
#include <cmath>

#include "engine/store/Store.h"
#include "engine/ui/Joystick.h"
#include "game/level/GameScreenManager.h"
#include "game/level/GameScreenManagerParts.h"
#include "game/level/SessionCharacter.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"

namespace game {

using namespace session_parts;

// ---- touch controls ----

float GameScreenManager::StickAngle(engine::Vec2 move) {
  // atan2 answers in -180..180, so negative angles are shifted by a full turn: a stick pulled
  // straight down (0, -1) gives -90, which becomes 270 and then means crouch.
  float angle = std::atan2(move.y, move.x) * engine::kRadToDeg;
  return angle < 0 ? angle + 360 : angle;
}

// Expects 0..360 as StickAngle returns it. Right wraps through 0, so 310 and 45 both give 1; 215
// gives -1 and 250 gives 2. The left limit of 220 and the right limit of 300 leave an 80 degree
// sector for crouching.
int GameScreenManager::MoveForAngle(float angle) {
  if (angle < 90 || angle > 300) return 1;
  if (angle > 90 && angle < 220) return -1;
  if (angle >= 220 && angle <= 300) return 2;
  return 0;  // straight up
}

bool GameScreenManager::MoveBlocked() {
  return GameContext::playerKnockBack || GameContext::isMissionComplete || GameContext::isPause;
}

void GameScreenManager::Move(engine::Vec2 move, bool buttonScheme) {
  // A centred stick points nowhere: it is not a push to the right.
  if (MoveBlocked() || move.LengthSquared() == 0) return;
  angle2 = StickAngle(move);
  int direction = MoveForAngle(angle2);
  // Straight up changes neither the character's direction nor the lit arrow; only angle2 has been
  // updated by then.
  if (direction == 0) return;
  if (character_) character_->MoveInDirection(direction);
  if (buttonScheme) {
    if (imgBtnRight) imgBtnRight->picture = direction == 1 ? sprBtnRightClick : normalBtnRight_;
    if (imgBtnLeft) imgBtnLeft->picture = direction == -1 ? sprBtnLeftClick : normalBtnLeft_;
    if (imgBtnDown) imgBtnDown->picture = direction == 2 ? sprBtnDownClick : normalBtnDown_;
  } else {
    Show(imgRight, direction == 1);
    Show(imgLeft, direction == -1);
    Show(imgDown, direction == 2);
  }
}

void GameScreenManager::OnJoystickMove(engine::Vec2 move) { Move(move, false); }

void GameScreenManager::OnJoystickMove2(engine::Vec2 move) { Move(move, true); }

void GameScreenManager::OnJoystickMoveEnd() {
  if (character_) character_->OnJoystickMoveEnd();
  Show(imgRight, false);
  Show(imgLeft, false);
  Show(imgDown, false);
}

void GameScreenManager::OnJoystickMoveEnd2() {
  if (character_ && character_->Listening()) character_->OnJoystickMoveEnd();
  if (imgBtnRight) imgBtnRight->picture = normalBtnRight_;
  if (imgBtnLeft) imgBtnLeft->picture = normalBtnLeft_;
  if (imgBtnDown) imgBtnDown->picture = normalBtnDown_;
}

void GameScreenManager::OnJoystickFireTouchStart() {
  if (character_) character_->OnJoystickFireTouchStart();
}

void GameScreenManager::OnJoystickFire(engine::Vec2 move) {
  if (MoveBlocked() || !character_) return;
  character_->OnJoystickFire(move.x, move.y);
}

void GameScreenManager::OnJoystickFireTouchUp() {
  if (character_ && character_->Listening()) character_->OnJoystickFireTouchUp();
}

void GameScreenManager::OnDownButtonBomb() {
  // Only the stock is tested here. The count goes down in MinusBomb, so a press alone does not
  // cost a grenade.
  if (numberBomb >= 1 && character_) character_->OnDownButtonBomb();
}

void GameScreenManager::OnDownButtonSkill() {
  if (character_) character_->OnDownButtonSkill2();
}

void GameScreenManager::OnDownButtonJump() {
  if (character_) character_->OnDownButtonJump();
}

void GameScreenManager::FindNextTarget() {
  if (playerTransform) playerTransform->SendMessage("FindNextTargetNow", {}, false);
}

engine::Object* GameScreenManager::ControlOf(ButtonControl button) const {
  // The controls have unrelated types, so a generic lambda reduces each to its object and passes
  // on null for one the scene did not set.
  auto of = [](auto* c) -> engine::Object* { return c ? &c->object() : nullptr; };
  switch (button) {
    case ButtonControl::Skill:
      return of(imgBtnSkill);
    case ButtonControl::Grenade:
      return of(imgBtnBomb);
    case ButtonControl::Fire:
      return of(joystickFire);
    case ButtonControl::Jump:
      return of(btnJump);
    case ButtonControl::Heal:
      return of(imgBtnHealing);
  }
  return nullptr;
}

void GameScreenManager::ActiveButton(ButtonControl button) { Show(ControlOf(button), true); }

void GameScreenManager::DeactiveButton(ButtonControl button) { Show(ControlOf(button), false); }

void GameScreenManager::ActiveJoystickMove() {
  if (joystickMove) joystickMove->object().SetActive(true);
  Show(buttons, false);
}

void GameScreenManager::ActiveButtonMove() {
  if (joystickMove) joystickMove->object().SetActive(false);
  Show(buttons, true);
}

void GameScreenManager::SetMoveScheme(bool buttons) {
  // Without a bound store the scheme still switches on screen, but StoredMoveScheme keeps
  // reporting the free stick.
  if (CacheGame::bound()) CacheGame::store().SetInt(ProgressKeys::MoveScheme, buttons ? 1 : 0);
  buttons ? ActiveButtonMove() : ActiveJoystickMove();
}

bool GameScreenManager::StoredMoveScheme() {
  return CacheGame::bound() && CacheGame::store().GetInt(ProgressKeys::MoveScheme) == 1;
}

void GameScreenManager::ShowObject(engine::Object* obj) { Show(obj, true); }

void GameScreenManager::HideObject(engine::Object* obj) { Show(obj, false); }

}  // namespace game
