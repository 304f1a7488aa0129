/*
 * Drives a boss level's intro from the anchor's x position. Start turns the run's length and the
 * boss's lead into fixed x lines, and Update moves the anchor, shows the boss at one line and
 * settles the figure at the other. HandOver is queued by name from Update, so the constructor has
 * to declare it first. StartMove and StopMove arrive as messages and override the stop line,
 * sharing stmove, xStop and setidle with Update.
 */
#include "game/stage/MoveCamera.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/camera/CameraCinematics.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {
constexpr float kHandOverDelay = 2.0f;  // seconds from the boss showing to the hand-over
}

MoveCamera::MoveCamera() {
  Receive("StartMove", &MoveCamera::StartMove);
  Receive("StopMove", &MoveCamera::StopMove);
  DeclareMethod("HandOver", [this] { HandOver(); });
}

engine::Object* MoveCamera::Figure() const {
  // Without a bound store the character counts as 1. Characters 1 and 2 map to indices 0 and 1,
  // while character 5, say, takes otherCharacterFigure. The choice is read afresh on each call, so
  // Start, Update and HandOver act on the same figure only while the equipped character stays the
  // same.
  int character = CacheGame::bound() ? CacheGame::store().GetInt(ProgressKeys::CurrentCharacterEquip, 1) : 1;
  int index = character == 1 || character == 2 ? character - 1 : otherCharacterFigure;
  if (index < 0 || index >= static_cast<int>(playerintro.size())) return nullptr;
  return playerintro[static_cast<std::size_t>(index)].get();
}

void MoveCamera::PlayAnimation(engine::Object& figure, const char* name, bool loop) {
  auto* anim = figure.GetComponentInChildren<engine::SkeletonAnimation>();
  if (anim && anim->state()) anim->state()->SetAnimation(0, name, loop);
}

void MoveCamera::Mirror(engine::Object& figure) {
  if (auto* anim = figure.GetComponentInChildren<engine::SkeletonAnimation>())
    return anim->SetFlipX(!anim->flipX());
  engine::Vec2 s = figure.transform().localScale();
  figure.transform().SetLocalScale({-s.x, s.y});
}

void MoveCamera::Start() {
  xStart = transform().position().x;
  // With a start at 10, xIntro 5 and xBoss 2, the run stops at 15 and the boss shows at 13.
  xStop = xStart + xIntro;
  xSpawBoss = xStop - xBoss;
  for (auto& f : playerintro)
    if (f) f->SetActive(false);
  if (engine::Object* figure = Figure()) {
    figure->SetActive(true);
    PlayAnimation(*figure, "run", true);
  }
  if (player) player->SetActive(false);
}

void MoveCamera::Update() {
  float x = transform().position().x;
  if (x < xStop || stmove) {
    if (!GameContext::playerDie) transform().Translate({speed * time().deltaTime(), 0});
    // Tested after the step, so even with xBoss 0 the step that crosses xStop still shows the
    // boss. The flag keeps this to one time.
    if (!stSpawBoss && transform().position().x >= xSpawBoss) {
      stSpawBoss = true;
      if (boss) {
        if (posBoss) boss->transform().SetPosition(posBoss->transform().position());
        boss->SetActive(true);
      }
      Invoke("HandOver", kHandOverDelay);
    }
    return;
  }
  if (setidle) return;
  setidle = true;
  if (engine::Object* figure = Figure()) {
    PlayAnimation(*figure, "idle", false);
    Mirror(*figure);
  }
}

void MoveCamera::HandOver() {
  engine::CameraCinematics* cinematics = cam ? cam->GetComponent<engine::CameraCinematics>() : nullptr;
  if (cinematics) cinematics->Play();
  if (canvasReady) canvasReady->SetActive(true);
  engine::Object* figure = Figure();
  if (player && figure) player->transform().SetPosition(figure->transform().position());
  if (figure) figure->SetActive(false);
  if (!player) return;
  if (cinematics) cinematics->RemoveCinematicTarget(*player.get());
  player->SetActive(true);
  // The player's movement turns it (and its skeleton) to face back.
  player->SendMessage("SetFlipPlayer", true, false);
}

void MoveCamera::StartMove() {
  stmove = true;
  if (playHudEntry) playHudEntry();
}

}  // namespace game

namespace game {

void MoveCamera::StopMove() {
  stmove = false;
  xStop = transform().position().x;
  setidle = true;  // no intro figure turns round at this stop
}

}  // namespace game
