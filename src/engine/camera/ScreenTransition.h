#pragma once
/// \file ScreenTransition.h
/// Entry and exit screen transitions, drawn over everything in screen space:
/// the exit covers the screen (a closing circle or a fade to the colour), the
/// entry reveals it again; each tells its listeners when it has ended (the
/// level opens the loading scene after the exit, the HUD runs its entry after
/// the entry). After an exit the screen stays covered until an entry plays.
/// Runs on real time, so it plays while the game is paused.

#include <functional>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/render/Renderable.h"

namespace engine {

enum class TransitionStyle : std::uint8_t {
  CircleWipe,  ///< a circle around the focus point closes (exit) or opens (entry)
  Fade,        ///< the colour fades in (exit) or out (entry)
};

class ScreenTransition : public Renderable {
 public:
  ScreenTransition();

  TransitionStyle style = TransitionStyle::CircleWipe;
  Color color = Color::Hex(0x0b0e14);
  float entryDuration = 0.6f;  ///< seconds
  float exitDuration = 0.6f;
  Ease entryEase = Ease::InOutQuad;
  Ease exitEase = Ease::InOutQuad;
  /// The circle's centre as a fraction of the screen (0,0 top-left).
  Vec2 focus{0.5f, 0.5f};
  /// The sorting layer of the overlay: above every screen-space canvas.
  static constexpr int kOverlayLayer = 1 << 24;

  /// Reveals the screen; `onEnded` (and then the entry listeners) runs when done.
  /// Starts from covered, whatever was on screen.
  void PlayEntry(std::function<void()> onEnded = {});
  /// Covers the screen; `onEnded` and the exit listeners run when it is covered.
  void PlayExit(std::function<void()> onEnded = {});
  /// Covers the screen at once (a scene that starts dark until its entry).
  void Cover();
  bool isPlaying() const { return playing_; }
  /// 0 revealed … 1 covered.
  float coverage() const { return coverage_; }
  std::vector<std::function<void()>> onEntryEnded;
  std::vector<std::function<void()>> onExitEnded;

  /// Advances by `seconds` of real time (LateUpdate does it every tick).
  void Advance(float seconds);
  void LateUpdate() override;
  void Draw(DrawList& list) override;
  /// The whole view (an overlay is always in sight).
  Bounds WorldBounds() const override;

 private:
  void Begin(bool exit, std::function<void()> onEnded);
  bool playing_ = false;
  bool exit_ = false;
  float elapsed_ = 0;
  float coverage_ = 0;
  std::function<void()> onEnded_;
};

}  // namespace engine
