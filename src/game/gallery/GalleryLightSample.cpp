#include "game/gallery/GalleryLightSample.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Darkness.h"
#include "engine/render/LightSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/DrawLayers.h"
#include "game/art/LightArt.h"
#include "game/art/Palette.h"
#include "game/art/ShapeArt.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"
#include "game/stage/CaveLamp.h"

namespace game {

namespace {

using engine::Vec2;

// The card's clock: the soldier walks the card's width in this many seconds
// each way, fires every `kShotEvery` and a blast goes off every `kBlastEvery`.
constexpr float kWalkSeconds = 4.0f;
constexpr float kShotEvery = 0.7f;
constexpr float kBlastEvery = 2.5f;

/// Walks its object to and fro along the card's floor, showing the muzzle
/// flash and the blast on their beats (each shown anew restarts its light).
class CaveWalk : public engine::Component {
 public:
  float reach = 1.6f;
  engine::Object* flash = nullptr;
  engine::Object* blast = nullptr;

  void Update() override {
    t_ += time().deltaTime();
    const float phase = std::fmod(t_, 2 * kWalkSeconds) / kWalkSeconds;  // 0..2
    const float x = phase < 1 ? -reach + 2 * reach * phase : reach - 2 * reach * (phase - 1);
    transform().SetLocalPosition({x, transform().localPosition().y});
    const float face = phase < 1 ? 1.0f : -1.0f;
    transform().SetLocalScale({face * 0.55f, 0.55f});
    Beat(flash, shot_, kShotEvery);
    Beat(blast, boom_, kBlastEvery);
  }

 private:
  void Beat(engine::Object* o, float& left, float every) {
    left -= time().deltaTime();
    if (!o || left > 0) return;
    left += every;
    o->SetActive(false);
    o->SetActive(true);
  }
  float t_ = 0, shot_ = 0.3f, boom_ = 1.2f;
};

void LightCard(const GalleryCard& card) {
  engine::Scene& scene = card.scene;
  const Vec2 half = card.size * 0.5f;
  const float floor = -half.y + 0.5f;
  // The cave: its far wall, the floor and a ceiling of rock.
  auto& rock =
      scene.CreateObject("Cave", &card.root)
          .AddComponent<GalleryPainter>(
              [half, floor](engine::DrawList& list, const engine::DrawPlacement& at, float) {
                list.RectGradient(-half, half * 2.0f, Palette::caveSkyBottom, Palette::caveSkyTop, at);
                ShapeArt::ShadedBox(list, {-half.x, -half.y}, {half.x * 2, floor + half.y}, Palette::caveRock,
                                    at);
                ShapeArt::ShadedBox(list, {-half.x, half.y - 0.35f}, {half.x * 2, 0.35f}, Palette::caveRock,
                                    at);
              },
              half);
  rock.sortingLayer = DrawLayers::Terrain;
  // Two lanterns, one hanging, one on a post.
  for (auto [x, y, hanging] :
       {std::tuple{-1.9f, half.y - 1.1f, true}, std::tuple{1.9f, floor + 2.0f, false}}) {
    engine::Object& o = scene.CreateObject("Lamp", &card.root);
    o.transform().SetLocalPosition({x, y});
    auto& lamp = o.AddComponent<CaveLamp>();
    lamp.hanging = hanging;
    lamp.radius = 1.8f;
    lamp.sortingLayer = DrawLayers::Decor;
    lamp.Light();
  }
  // The soldier with his light, his muzzle flash ahead of him and a blast in the dark.
  engine::Object& soldier = scene.CreateObject("Soldier", &card.root);
  soldier.transform().SetLocalPosition({0, floor});
  soldier.AddComponent<engine::SpriteRenderer>(ShapeArt::Soldier({})).sortingLayer = DrawLayers::Player;
  LightArt::PlayerLight(soldier).radius = 1.9f;
  soldier.GetComponent<engine::LightSource>()->offset = {0, 0.6f};
  engine::Object& flash = scene.CreateObject("Flash", &soldier);
  flash.transform().SetLocalPosition({1.4f, 1.5f});
  LightArt::MuzzleLight(flash, 1.2f);
  engine::Object& blast = scene.CreateObject("Blast", &card.root);
  blast.transform().SetLocalPosition({0.2f, floor + 0.6f});
  LightArt::BlastLight(blast, 0.2f);
  auto& walk = soldier.AddComponent<CaveWalk>();
  walk.reach = half.x - 0.8f;
  walk.flash = &flash;
  walk.blast = &blast;
  // The darkness over the card only.
  auto& dark = scene.CreateObject("Darkness", &card.root).AddComponent<engine::Darkness>();
  dark.area = card.size;
  dark.cellSize = 0.2f;
  dark.shade = Palette::caveShade.WithAlpha(0.88f);
  dark.sortingLayer = DrawLayers::Darkness;
}

}  // namespace

void GalleryLightSample::Register(GallerySamples& samples) { samples.Add("洞穴照明 Cave light", LightCard); }

}  // namespace game
