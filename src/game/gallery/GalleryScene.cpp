/*
 * Turns the registered samples into one scene of framed cards. Register only stores a build
 * callback under the scene's name, and Build reads the registry when the scene loads. Build first
 * makes a focus object and a camera whose rig follows it, and gives the pager that focus with the
 * page centres. It then makes one card per sample and hands the sample's builder a content object
 * inside the frame.
 */
#include "game/gallery/GalleryScene.h"

#include <string>

#include "engine/camera/CameraRig.h"
#include "engine/camera/CameraShake.h"
#include "engine/camera/ScreenTransition.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/gallery/GalleryPager.h"
#include "game/gallery/GallerySamples.h"

namespace game {

namespace {

/// A card's panel and title.
class CardFrame : public engine::Renderable {
 public:
  explicit CardFrame(std::string t) : title(std::move(t)) {}
  std::string title;
  void Draw(engine::DrawList& list) override {
    engine::DrawPlacement at = Placement();
    engine::Vec2 half = GalleryScene::kCardFrame * 0.5f;
    // Later shapes cover earlier ones, so the border plate, 0.05 wider on each side, has to come
    // first to show as a rim.
    list.RoundedRect(-half - engine::Vec2{0.05f, 0.05f}, GalleryScene::kCardFrame + engine::Vec2{0.1f, 0.1f},
                     0.3f, Palette::panelBorder, at);
    list.RoundedRect(-half, GalleryScene::kCardFrame, 0.26f, Palette::panel.WithAlpha(1), at);
    list.RoundedRect({-half.x, half.y - 0.7f}, {GalleryScene::kCardFrame.x, 0.7f}, 0.26f, Palette::panelLight,
                     at);
    list.Rect({-half.x, half.y - 0.72f}, {GalleryScene::kCardFrame.x, 0.04f}, Palette::coin.WithAlpha(0.6f),
              at);
    engine::Vec2 p = transform().position();
    list.Text(title, p + engine::Vec2{-half.x + 0.3f, half.y - 0.5f}, 0.38f, Palette::text,
              engine::TextAlign::Left, at);
  }
  engine::Bounds WorldBounds() const override {
    engine::Vec2 p = transform().position(), half = GalleryScene::kCardFrame * 0.5f;
    return {p - half, p + half};
  }
};

}  // namespace

// Slots run left to right, three in the upper row and three in the lower. Index 8 gives page 1 and
// slot 2, so x is 40 + 5.9 and y is 1.7.
engine::Vec2 GalleryScene::CardCentre(int index) {
  int page = index / kCardsPerPage, slot = index % kCardsPerPage;
  float x = (slot % 3 - 1) * (kCardFrame.x + 0.3f);
  float y = slot < 3 ? 1.7f : -2.5f;
  return {page * kPageSpacing + x, y};
}

void GalleryScene::Register(engine::Runtime& runtime) {
  // Makes the registry now if it does not exist; the name check below lets a second call pass
  // without adding the scene twice.
  GallerySamples::Of(runtime);
  if (!runtime.scenes().Has(kName))
    runtime.scenes().Add(-1, kName, [](engine::SceneLoad& load) { Build(load); });
}

void GalleryScene::Build(engine::SceneLoad& load) {
  engine::Scene& scene = load.scene();
  const auto& samples = GallerySamples::Of(scene.runtime()).samples();
  // Rounds up to whole pages: 8 samples give 13 / 6 = 2. With no samples there is still one page,
  // so the pager has a centre to show.
  int pageCount = std::max(1, static_cast<int>((samples.size() + kCardsPerPage - 1) / kCardsPerPage));

  engine::Object& focus = scene.CreateObject("Page Focus");
  scene.Build("Main Camera", nullptr, [&](engine::Object& cam) {
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 5;
    camera.background = Palette::caveSkyTop;
    auto& rig = cam.AddComponent<engine::CameraRig>();
    rig.smoothTimeX = rig.smoothTimeY = 0;
    rig.AddFollowTarget(focus);
    cam.AddComponent<engine::CameraShake>();
    auto& transition = cam.AddComponent<engine::ScreenTransition>();
    transition.exitDuration = transition.entryDuration = 0.45f;
    transition.color = Palette::ink;
    auto& pager = cam.AddComponent<GalleryPager>();
    pager.focus = focus.ref();
    for (int p = 0; p < pageCount; ++p) pager.pages.push_back({p * kPageSpacing, 0});
  });
  // The loop holds references into the registry's vector, so a sample's builder must not add
  // samples while it runs.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const GallerySample& sample = samples[i];
    engine::Vec2 centre = CardCentre(static_cast<int>(i));
    scene.Build(sample.title, nullptr, [&](engine::Object& card) {
      card.transform().SetPosition(centre);
      card.AddComponent<CardFrame>(sample.title).sortingLayer = -10;
      engine::Object& content = scene.CreateObject("Content", &card);
      // Lowering the 3.2 high content by 0.3 puts its top at 1.3, just under the title line's
      // lower edge at 1.33.
      content.transform().SetLocalPosition({0, -0.3f});
      sample.build(GalleryCard{scene, content, kCardContent});
    });
  }
}

}  // namespace game
