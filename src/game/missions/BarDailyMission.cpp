/*
 * Fills the claims bar with one named tween per step, built once in Awake and restarted by Play. A
 * running tween reads from_ and to_ on each update, so Play sets both before the restart, and
 * OnEvent settles the bar on the end value. Awake must run before Play.
 */
#include "game/missions/BarDailyMission.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "game/missions/DailyMissionManager.h"

namespace game {

namespace {
constexpr const char* kAnimations[] = {"bar25", "bar50", "bar100"};
constexpr const char* kEvents[] = {"end25", "end50", "end100"};
}  // namespace

float BarDailyMission::ShareOf(int claims) {
  switch (claims) {
    case 1:
      return 0.25f;
    case 2:
      return 0.5f;
    case 3:
      return 1.0f;
    default:
      return 0.0f;
  }
}

void BarDailyMission::Awake() {
  for (int i = 0; i < 3; ++i) {
    const std::string event = kEvents[i];
    scene()
        .tweens()
        .AddNamed(
            object(), kAnimations[i], kFillSeconds,
            [this](float t) {
              if (fill) fill->fillAmount = from_ + (to_ - from_) * t;
            },
            engine::Ease::OutQuad)
        .SetRealTime()
        .OnComplete([this, event] { OnEvent(event); });
  }
}

void BarDailyMission::Show(int claims) {
  from_ = to_ = ShareOf(claims);
  if (fill) fill->fillAmount = to_;
}

void BarDailyMission::Play(int claims) {
  if (claims < 1 || claims > 3) return Show(claims);
  // Starts from what is drawn now, so a second claim runs from 0.25 to 0.5.
  from_ = fill ? fill->fillAmount : 0;
  to_ = ShareOf(claims);
  scene().tweens().Find(kAnimations[claims - 1], &object()).Restart();
}

void BarDailyMission::OnEvent(const std::string& name) {
  from_ = to_;
  if (fill) fill->fillAmount = to_;
  // GetGemDaily checks the claims itself, so replaying the animation cannot pay the bonus twice.
  if (name == "end100" && DailyMissionManager::current) DailyMissionManager::current->GetGemDaily();
}

}  // namespace game
