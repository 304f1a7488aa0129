#include "game/level/LevelHud.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Group.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiFactory.h"
#include "game/art/DrawLayers.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/home/LoadoutManager.h"
#include "game/home/LoadoutPanel.h"
#include "game/home/MusicManager.h"
#include "game/home/SoundManager.h"
#include "game/level/FadeText.h"
#include "game/level/GameScreenManager.h"
#include "game/level/HudControls.h"
#include "game/level/HudDialogs.h"
#include "game/level/LevelLayout.h"
#include "game/level/SimulateDeltatTime.h"
#include "game/level/UIGameScreenManager.h"
#include "game/missions/MissionBook.h"
#include "game/progress/TimeManager.h"
#include "game/shop/MiniShopPanel.h"
#include "game/shop/MiniShopUIManager.h"
#include "game/shop/ShopManager.h"
#include "game/stage/MoveCamera.h"

namespace game {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;

namespace {

// Over the world and the boss bars, under the notices.
constexpr int kHudLayer = DrawLayers::Hud;
// The entry animation: real seconds, and how far the top bar and the
// controls come from (canvas units).
constexpr float kEntrySeconds = 0.5f;
constexpr float kTopTravel = 240;
constexpr float kControlsTravel = 360;
// Where the effects of healing and reviving draw, among the world's layers.
constexpr int kEffectsLayer = DrawLayers::Effects;

// An arrow pointing down in its picture, with the word GO. The HUD turns it
// counter-clockwise: 90 degrees points it right, 180 up, 270 left.
Object& MakeGoArrow(Object& canvas, const char* name, Vec2 anchor, Object*& arrowOut) {
  ui::RectTransform& holder = ui::MakeElement(canvas, name);
  holder.Place(anchor, {0, 0}, {220, 220});
  // The arrow is concave where head meets shaft: drawn as two convex parts.
  ui::Shape head =
      ui::Shape::ConvexPolygon(Palette::coin, {{0.5f, 0}, {0, 0.55f}, {1, 0.55f}}).Outlined(Palette::ink, 6);
  ui::Shape shaft = ui::Shape::Box(Palette::coin, {{0.3f, 0.5f}, {0.7f, 0.98f}}).Outlined(Palette::ink, 6);
  ui::Image& image = ui::MakeImage(holder.object(), "Arrow", ui::Picture::Of({shaft, head}));
  ui::RectOf(image.object()).Place({0.5f, 0.62f}, {0, 0}, {140, 140});
  arrowOut = &image.object();
  ui::Text& go = ui::MakeText(holder.object(), "GO", "GO!", 64, Palette::coin);
  go.outlineColor = Palette::ink;
  go.outlineWidth = 5;
  ui::RectOf(go.object()).Place({0.5f, 0.12f}, {0, 0}, {220, 80});
  holder.object().SetActive(false);
  return holder.object();
}

Object& MakeWarning(Object& canvas, const char* name, Vec2 anchor) {
  ui::RectTransform& holder = ui::MakeElement(canvas, name);
  holder.Place(anchor, {0, 0}, {180, 180});
  ui::Shape sign =
      ui::Shape::ConvexPolygon(Palette::danger, {{0.5f, 1}, {1, 0}, {0, 0}}).Outlined(Palette::ink, 8);
  ui::RectOf(ui::MakeImage(holder.object(), "Sign", ui::Picture::Of(sign)).object()).Stretch();
  ui::Text& mark = ui::MakeText(holder.object(), "Mark", "!", 110, Palette::text);
  ui::RectOf(mark.object()).Stretch({0, 0.05f}, {1, 0.8f});
  holder.object().SetActive(false);
  return holder.object();
}

void BuildGoArrows(Object& root, UIGameScreenManager& hud) {
  // High enough to clear the controls below them at every screen width.
  hud.objGoRight = &MakeGoArrow(root, "GoRight", {0.88f, 0.7f}, hud.objRightArrown);
  hud.objGoLeft = &MakeGoArrow(root, "GoLeft", {0.12f, 0.7f}, hud.objLeftArrown);
  hud.warningLeft = &MakeWarning(root, "WarningLeft", {0.06f, 0.6f});
  hud.warningRight = &MakeWarning(root, "WarningRight", {0.94f, 0.6f});
  // The bounces: sideways ("GO_X") and up and down ("GO_Y"), looping back and forth.
  auto& tweens = root.scene().tweens();
  for (Object* go : {hud.objGoLeft, hud.objGoRight}) {
    Vec2 at = go->transform().localPosition();
    tweens.AddNamedMove(*go, "GO_X", at, at + Vec2{40, 0}, 0.45f, engine::Ease::InOutSine).SetLoops(-1, true);
    tweens.AddNamedMove(*go, "GO_Y", at, at + Vec2{0, 40}, 0.45f, engine::Ease::InOutSine).SetLoops(-1, true);
  }
}

// The ready banner of the level's start, the 3-2-1 label, and the fade under the dialogs.
void BuildOverlays(Object& root, UIGameScreenManager& hud) {
  ui::Text& ready = ui::MakeText(root, "EffectReady", "准备战斗！", 120, Palette::text);
  ready.outlineColor = Palette::ink;
  ready.outlineWidth = 9;
  ui::RectOf(ready.object()).Place({0.5f, 0.62f}, {0, 0}, {1400, 170});
  ready.object().AddComponent<FadeText>();
  ready.object().SetActive(false);
  hud.effectReady = &ready.object();

  ui::Image& fade = ui::MakeImage(root, "Fade", {}, Palette::ink.WithAlpha(0.62f));
  ui::RectOf(fade.object()).Stretch();
  fade.object().SetActive(false);
  hud.fade = &fade.object();

  ui::Text& count = ui::MakeText(root, "TextNumberReady", "3", 260, Palette::textGold);
  count.outlineColor = Palette::ink;
  count.outlineWidth = 14;
  ui::RectOf(count.object()).Place({0.5f, 0.55f}, {0, 0}, {600, 320});
  count.object().SetActive(false);
  hud.textNumberReady = &count;
}

// The entry animation "UI_GAME_CREEN": the top bar drops in, the controls rise,
// everything fades up; played backwards it hides the HUD (and its controls
// stop taking touches).
void BuildEntryAnimation(Object& root, Object& safe, const HudControls::Parts& parts) {
  auto& group = safe.AddComponent<ui::Group>();
  Object* top = parts.top;
  Object* controls = parts.controls;
  Vec2 topRest = top->transform().localPosition(), controlsRest = controls->transform().localPosition();
  auto apply = [&group, top, controls, topRest, controlsRest](float t) {
    top->transform().SetLocalPosition(topRest + Vec2{0, kTopTravel * (1 - t)});
    controls->transform().SetLocalPosition(controlsRest - Vec2{0, kControlsTravel * (1 - t)});
    group.alpha = t < 0 ? 0 : t > 1 ? 1 : t;
    group.blocksRaycasts = t > 0.5f;
    group.interactable = t > 0.99f;
  };
  apply(0);  // hidden until the level's entry shows it
  root.scene()
      .tweens()
      .AddNamed(root, UIGameScreenManager::kHudAnimation, kEntrySeconds, apply, engine::Ease::OutCubic)
      .SetRealTime();
}

// The heal and revive effects (in the world, on the player), kept moving on
// real time. (The automatic aim's target marker is the character's own.)
void BuildWorldEffects(engine::Scene& scene, GameScreenManager& session) {
  auto effect = [&scene](const char* name, engine::EmitterDef def) {
    Object& o = scene.CreateObject(name);
    o.AddComponent<engine::ParticleEmitter>(std::move(def)).sortingLayer = kEffectsLayer;
    o.AddComponent<SimulateDeltatTime>();
    o.SetActive(false);
    return &o;
  };
  engine::EmitterDef heal;
  heal.duration = 0.8f;
  heal.looping = false;
  heal.rate = 40;
  heal.bursts = {{0, 14}};
  heal.emitRadius = 0.45f;
  heal.speedMin = 0.8f;
  heal.speedMax = 1.8f;
  heal.spread = 40;
  heal.sizeStart = 0.22f;
  heal.colorStart = Palette::health;
  heal.colorEnd = Palette::health.WithAlpha(0);
  heal.shape = engine::ParticleShape::Square;
  heal.spinMin = -180;
  heal.spinMax = 180;
  session.effectHeal = effect("EffectHeal", heal);

  engine::EmitterDef revive;
  revive.duration = 1.0f;
  revive.looping = false;
  revive.rate = 0;
  revive.bursts = {{0, 48}};
  revive.spread = 360;
  revive.speedMin = 2.5f;
  revive.speedMax = 5;
  revive.drag = 2.5f;
  revive.sizeStart = 0.3f;
  revive.colorStart = Palette::fireCore;
  revive.colorEnd = Palette::coin.WithAlpha(0);
  revive.shape = engine::ParticleShape::Spark;
  session.effectRevive = effect("EffectRevive", revive);
}

void ConfigureSession(GameScreenManager& session, const LevelLayout& layout, Object* mainCamera) {
  using CharacterID = GameScreenManager::CharacterID;
  for (int n = 1; n <= 3; ++n)
    session.characters.push_back({static_cast<CharacterID>(n), LevelHud::kCharacterTemplates[n - 1],
                                  HudArt::Avatar(n), HudArt::SkillButton(n, HudArt::State::Normal),
                                  HudArt::SkillButton(n, HudArt::State::Pressed)});
  using Guns = GameScreenManager::Guns;
  const struct {
    Guns id;
    const char* name;
  } guns[] = {{Guns::Gun_M, "M"}, {Guns::Gun_S, "S"}, {Guns::Gun_F, "F"},
              {Guns::Gun_C, "C"}, {Guns::Gun_L, "L"}, {Guns::Gun_H, "H"}};
  for (const auto& g : guns) {
    int id = static_cast<int>(g.id);
    session.ListGuns.push_back({g.id, 0, g.name, HudArt::Gun(id, false), HudArt::Gun(id, true)});
  }
  session.positionSpawnCharacter = layout.playerSpawn;
  session.mainCamera = mainCamera;
}

// A boss level's intro run shows the HUD itself once it hands the view over.
void HandEntryToIntroRun(engine::Scene& scene, UIGameScreenManager& hud) {
  for (MoveCamera* run : scene.FindObjectsOfType<MoveCamera>(true)) {
    hud.playEntryAnimation = false;
    run->playHudEntry = [&hud] { hud.ShowHUD(); };
  }
}

// The loadout over the dialogs: the replay and next-level choices open it,
// its play button leaves through the loading scene.
void BuildLoadout(Object& root, GameScreenManager& session) {
  Object& safe = ui::MakeElement(root, "LoadoutSafe").Stretch().object();
  safe.AddComponent<ui::SafeArea>();
  LoadoutPanel::Options options;
  options.onLeave = [&session] { session.LoadSceneHome(); };
  LoadoutManager& loadout = LoadoutPanel::Build(safe, options);
  ShopManager::ServeLoadout(loadout);
  session.openLoadout = [&loadout] { loadout.OpenLoadout(); };
  loadout.levelSession.addHealthPotion = [&session](int n) { session.AddHealthPotion(n); };
  loadout.levelSession.addBomb = [&session](int n) { session.AddBomb(n); };
  loadout.levelSession.refreshWallet = [&session] { session.RefreshWallet(); };
  loadout.levelSession.playTransitionExit = [&session] { session.PlayTransitionExit(); };
}

// The mini shop over the HUD's dialogs, reaching this session and HUD.
void BuildMiniShop(Object& root, GameScreenManager& session, UIGameScreenManager& hud) {
  MiniShopUIManager& shop = MiniShopPanel::Build(root);
  MiniShopUIManager::LevelSession& s = shop.levelSession;
  s.saveBullet = [&session] { session.SaveBullet(); };
  s.recoveryHP = [&session](float share) { session.RecoveryHP(share); };
  s.addBulletForGun2 = [&session](int gunID, int rounds) { session.AddBulletForGun2(gunID, rounds); };
  s.startDelayReady = [&hud] { hud.StartDelayReady(); };
  s.isShowingDialogRevive = [&hud] { return hud.isShowDialogRevive; };
  s.startCounter = [&hud] { hud.StartCounter(); };
  s.checkIsShowingDialogRevive = [&hud] { hud.CheckIsShowingDialogRevive(); };
}

bool HasCharacters(engine::Scene& scene) {
  for (const char* name : LevelHud::kCharacterTemplates)
    if (!scene.runtime().templates().Has(name)) return false;
  return true;
}

// The canvas with everything on it, wired into `session`.
UIGameScreenManager& BuildCanvas(engine::Scene& scene, GameScreenManager& session, const LevelLayout& layout,
                                 Object* mainCamera) {
  ui::Canvas& canvas = ui::MakeCanvas(scene, "HUD", kHudLayer);
  Object& root = canvas.object();
  UIGameScreenManager& hud = root.AddComponent<UIGameScreenManager>();
  root.AddComponent<TimeManager>();

  ui::Image& hurt = ui::MakeImage(root, "EffectHurt", HudArt::HurtEdges());
  hurt.raycastTarget = false;
  ui::RectOf(hurt.object()).Stretch();
  hurt.object().SetActive(false);
  session.effectHurt = &hurt.object();

  Object& safe = ui::MakeElement(root, "Safe").Stretch().object();
  safe.AddComponent<ui::SafeArea>();
  HudControls::Parts parts = HudControls::Build(safe, session, hud);
  BuildGoArrows(root, hud);
  BuildOverlays(root, hud);
  HudDialogs::Build(root, hud, session);
  BuildEntryAnimation(root, safe, parts);
  BuildWorldEffects(scene, session);
  ConfigureSession(session, layout, mainCamera);
  HandEntryToIntroRun(scene, hud);
  return hud;
}

}  // namespace

UIGameScreenManager& LevelHud::Build(engine::Scene& scene, const LevelLayout& layout, Object* mainCamera) {
  Object& audio = scene.CreateObject("Audio");
  audio.AddComponent<MusicManager>();
  audio.AddComponent<SoundManager>();
  // Kills, wins and bosses of the level count for the missions and achievements.
  MissionBook::Build(scene);
  if (!HasCharacters(scene)) {
    scene.log().Warning("LevelHud: no character templates; the level runs without its player");
    GameScreenManager unused;  // never added to the scene: the HUD is only shown
    return BuildCanvas(scene, unused, layout, mainCamera);
  }
  UIGameScreenManager* hud = nullptr;
  // The session wakes once the HUD it drives is complete (its fields all set).
  scene.Build("GameScreenManager", nullptr, [&](Object& holder) {
    ShopManager& wallet = holder.AddComponent<ShopManager>();
    GameScreenManager& session = holder.AddComponent<GameScreenManager>();
    wallet.refreshCounters = [&session] { session.RefreshWallet(); };
    hud = &BuildCanvas(scene, session, layout, mainCamera);
    BuildMiniShop(hud->object(), session, *hud);
    BuildLoadout(hud->object(), session);
  });
  return *hud;
}

}  // namespace game
