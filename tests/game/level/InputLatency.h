#pragma once
// Counts, in fixed ticks, how long a finger on a level's touch controls takes
// to show in the simulation: the fire stick (a shot spawned), the jump button
// (the character rising) and the move stick (the first step). The tick in
// which the touch is handled is the earliest possible: it counts as 0. Used
// by the controls' test and by the level benchmark; both drive a real level
// session with its real HUD.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Pools.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/level/GameScreenManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progress/GameContext.h"

namespace testing_support {

class InputLatency {
 public:
  /// More ticks than any control may take: the count when nothing happened.
  static constexpr int kGiveUp = 30;

  InputLatency(engine::Runtime& runtime, game::GameScreenManager& session)
      : runtime_(runtime), session_(session) {}

  /// A finger lands on the fire stick's centre (automatic fire).
  int FireStick() {
    const int shots = Shots();
    return Measure(Centre(session_.joystickFire->object()), {}, [&] { return Shots() > shots; });
  }
  /// A finger lands on the jump button.
  int JumpButton() {
    const float y = Player().transform().position().y;
    return Measure(Centre(session_.btnJump->object()), {},
                   [&] { return Player().transform().position().y > y + 1e-4f; });
  }
  /// A finger lands on the move stick, which centres itself under it, and
  /// slides right in the next tick: counted from the tick the slide is handled.
  int MoveStick() {
    const engine::Vec2 at = Centre(session_.joystickMove->object());
    runtime_.input().TouchDown(kFinger, at);
    runtime_.Tick();
    const float x = Player().transform().position().x;
    return Measure(at, at + engine::Vec2{kSlidePixels, 0},
                   [&] { return Player().transform().position().x > x + 1e-4f; });
  }

  /// Ticks until the character stands still on the ground, shooting over.
  void Settle() {
    auto* motor = Player().GetComponent<engine::CharacterMotor>();
    for (int i = 0; i < 240; ++i) {
      const bool still = motor && motor->isGrounded() && !session_.playerMovement->needUpdate &&
                         !game::GameContext::isShooting;
      if (still && i >= kQuietTicks) return;
      runtime_.Tick();
    }
  }

 private:
  static constexpr int kFinger = 5;
  static constexpr float kSlidePixels = 120;
  static constexpr int kQuietTicks = 45;  // past the fire stick's half-second wind-down

  engine::Object& Player() { return *session_.playerTransform; }

  /// Where `control`'s centre is on the screen (pixels).
  static engine::Vec2 Centre(engine::Object& control) {
    engine::ui::RectTransform& rect = engine::ui::RectOf(control);
    return rect.canvas()->CanvasToScreen(rect.CanvasBounds().center());
  }

  int Shots() {
    static constexpr std::string_view kPlayerShots[] = {"Bullet M",      "Bullet H",      "Bullet H Plus",
                                                        "Bullet S",      "Bullet S Plus", "Bullet L",
                                                        "Bullet L Plus", "Bullet C",      "Bullet C Plus"};
    engine::PoolService& pools = runtime_.scenes().active()->pools();
    int spawned = 0;
    for (std::string_view shot : kPlayerShots) spawned += pools.CountSpawned("ObjectPool", shot);
    return spawned;
  }

  /// The finger lands at `at` (or, when `slideTo` is set, the finger already
  /// down slides there); returns the ticks after the one that handles it until
  /// `happened` holds, then lifts the finger.
  int Measure(engine::Vec2 at, std::optional<engine::Vec2> slideTo, const std::function<bool()>& happened) {
    engine::Input& input = runtime_.input();
    if (slideTo)
      input.TouchMove(kFinger, *slideTo);
    else
      input.TouchDown(kFinger, at);
    int ticks = 0;
    for (; ticks < kGiveUp; ++ticks) {
      runtime_.Tick();
      if (happened()) break;
    }
    input.TouchUp(kFinger, slideTo.value_or(at));
    runtime_.Tick();
    return ticks;
  }

  engine::Runtime& runtime_;
  game::GameScreenManager& session_;
};

}  // namespace testing_support
