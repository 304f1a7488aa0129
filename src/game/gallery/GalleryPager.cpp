/*
 * Shows one page of cards at a time by moving the object that the camera rig follows. Update
 * gathers keys, pad, taps and the page timer into a single step and hands it to TurnTo, which runs
 * Show between the exit and the entry transition. The turning_ flag is held through both halves,
 * so requests made meanwhile are dropped, not queued. Draw adds a world backdrop behind the cards
 * and a header in screen space.
 */
#include "game/gallery/GalleryPager.h"

#include <algorithm>
#include <cstdio>

#include "engine/camera/CameraRig.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"

namespace game {

void GalleryPager::Start() { Show(0); }

void GalleryPager::Show(int page) {
  if (pages.empty()) return;
  int n = static_cast<int>(pages.size());
  // The second modulo brings negative pages back into range: with 5 pages, -1 gives (-1 + 5) % 5 =
  // 4, the last page.
  page_ = ((page % n) + n) % n;
  shown_ = 0;
  // The focus has to move before the rig centers, or the rig would center on the old page.
  if (engine::Object* f = focus.get()) f->transform().SetPosition(pages[static_cast<std::size_t>(page_)]);
  if (auto* rig = GetComponent<engine::CameraRig>()) rig->CenterOnTargets();
}

void GalleryPager::TurnTo(int page) {
  if (turning_ || pages.size() < 2) return;
  auto* transition = GetComponent<engine::ScreenTransition>();
  // With no transition component the page changes at once and turning_ is never set.
  if (!transition) return Show(page);
  turning_ = true;
  // page_ keeps its old value until the exit has played; the wrap-around happens in Show, so
  // `page` may be out of range here.
  transition->PlayExit([this, transition, page] {
    Show(page);
    transition->PlayEntry([this] { turning_ = false; });
  });
}

void GalleryPager::Update() {
  const engine::Input& in = runtime().input();
  using engine::Key;
  using engine::PadButton;
  shown_ += time().unscaledDeltaTime();
  int step = 0;
  if (in.GetKeyDown(Key::Right) || in.GetKeyDown(Key::D) || in.GetPadButtonDown(PadButton::DpadRight))
    step = 1;
  if (in.GetKeyDown(Key::Left) || in.GetKeyDown(Key::A) || in.GetPadButtonDown(PadButton::DpadLeft))
    step = -1;
  // Taps on the top or bottom bar turn pages (right half forwards); taps on the
  // cards belong to the samples, and only hold off the automatic turn.
  const engine::Device& d = runtime().device();
  // The bar in real pixels: on a 1080-line screen 64 * 1080 / 720 = 96.
  float bar = kBarHeight * d.screenHeight() / 720.0f;
  for (const auto& t : in.touches()) {
    // A finger held down or sliding counts once, on the frame it lands.
    if (t.phase != engine::TouchPhase::Began) continue;
    shown_ = 0;
    if (t.position.y <= bar || t.position.y >= d.screenHeight() - bar)
      step = t.position.x >= d.screenWidth() * 0.5f ? 1 : -1;
  }
  // Narrow screens (4:3 tablets) see the whole page too: the view widens to the cards.
  if (auto* cam = GetComponent<engine::Camera>(); cam && d.screenWidth() > 0)
    cam->orthographicSize = std::max(kViewHalfHeight, kPageHalfWidth * d.screenHeight() / d.screenWidth());
  // A key or tap wins over the timer. Once the time is up this asks again each frame, but TurnTo
  // ignores it during a turn, and Show then sets shown_ back to 0.
  if (step == 0 && secondsPerPage > 0 && shown_ >= secondsPerPage) step = 1;
  if (step != 0) TurnTo(page_ + step);
}

void GalleryPager::Draw(engine::DrawList& list) {
  const engine::Device& d = runtime().device();
  float w = static_cast<float>(d.screenWidth()), h = static_cast<float>(d.screenHeight());
  float unit = h / 720.0f;  // the header is laid out for 720 lines and scales with the screen
  // The world backdrop, filling the view wherever the camera is.
  if (auto* cam = GetComponent<engine::Camera>()) {
    // The backdrop is one unit larger than the view on each side, so no gap shows at the edges.
    engine::Bounds v = cam->ViewBounds();
    engine::DrawPlacement back;
    back.layer = -1000;
    list.RectGradient(v.min - engine::Vec2{1, 1}, v.max - v.min + engine::Vec2{2, 2}, Palette::caveSkyBottom,
                      Palette::skyTop, back);
  }
  engine::DrawPlacement at;
  at.space = engine::DrawSpace::Screen;
  at.layer = 100;
  list.RectGradient({0, 0}, {w, kBarHeight * unit}, Palette::Shade(Palette::panelLight, -0.3f),
                    Palette::panel, at);
  list.Rect({0, kBarHeight * unit}, {w, 3 * unit}, Palette::coin, at);
  list.Text("Salvo Gallery · 画廊", {24 * unit, 44 * unit}, 30 * unit, Palette::text, engine::TextAlign::Left,
            at, Palette::ink, 2 * unit);
  char pageText[32];
  std::snprintf(pageText, sizeof pageText, "%d / %d", page_ + 1, static_cast<int>(pages.size()));
  list.Text(pageText, {w - 24 * unit, 44 * unit}, 28 * unit, Palette::textGold, engine::TextAlign::Right, at);
  list.Text("← →  点击顶栏或底栏翻页 · tap the top or bottom bar to turn", {w * 0.5f, h - 14 * unit},
            18 * unit, Palette::textDim, engine::TextAlign::Center, at);
}

engine::Bounds GalleryPager::WorldBounds() const {
  // The pager draws across the whole view, so its bounds are the view itself, wherever the page's
  // focus has gone.
  if (auto* cam = GetComponent<engine::Camera>()) return cam->ViewBounds();
  return Renderable::WorldBounds();
}

}  // namespace game
