#pragma once
// The gallery's page turner, on its camera: shows one page of sample cards at
// a time, turns pages with a screen transition (on its own after a while, or
// with Left/Right, A/D, the pad's d-pad or a tap on the top or bottom bar),
// and draws the page's header.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderable.h"

namespace game {

class GalleryPager : public engine::Renderable {
 public:
  /// Page centres in world units; the camera looks at one of them.
  std::vector<engine::Vec2> pages;
  /// Seconds (real time) before the next page turns on its own; 0: never.
  float secondsPerPage = 8.0f;
  /// The object the camera rig follows; moved to the page in view.
  engine::ObjectRef focus;
  /// Height of the top and bottom tap bars on a 720-line screen (they scale with it).
  static constexpr float kBarHeight = 64.0f;
  /// The view: at least this half height, and wide enough for a page of cards.
  static constexpr float kViewHalfHeight = 5.0f;
  static constexpr float kPageHalfWidth = 9.0f;

  int page() const { return page_; }
  bool turning() const { return turning_; }
  /// Turns to `page` (wrapping around), through the exit and entry transitions.
  void TurnTo(int page);

  void Start() override;
  void Update() override;
  void Draw(engine::DrawList& list) override;
  engine::Bounds WorldBounds() const override;

 private:
  void Show(int page);
  int page_ = 0;
  bool turning_ = false;
  float shown_ = 0;  ///< real seconds the page has been in view
};

}  // namespace game
