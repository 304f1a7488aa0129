#include "game/level/HudControls.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/UiFactory.h"
#include "game/art/HudArt.h"
#include "game/art/Palette.h"
#include "game/home/ControlLayout.h"
#include "game/level/ControlsFade.h"
#include "game/level/GameScreenManager.h"
#include "game/level/HealthBarManager.h"
#include "game/level/PadControls.h"
#include "game/level/UIGameScreenManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;
using State = HudArt::State;

// Health bar segments: 10 health each, enough for the sturdiest upgraded character.
constexpr int kHealthSegments = 22;

// ---- where things sit (canvas units from the safe area's corners) ----
// Top left: portrait and health bar; top middle: clock; top right: wallet and pause.
constexpr Vec2 kAvatarAt{95, -95};
constexpr float kAvatarSize = 150;
constexpr Vec2 kHealthAt{185, -62};
constexpr Vec2 kHealthSize{560, 40};
constexpr Vec2 kStageAt{190, -118};
constexpr Vec2 kClockAt{0, -62};
constexpr Vec2 kPauseAt{-85, -80};
constexpr float kPauseSize = 118;
constexpr Vec2 kGemsAt{-310, -64};
constexpr Vec2 kCoinsAt{-580, -64};
constexpr Vec2 kPillSize{250, 76};
// The controls' places, sizes and opacities come from the player's layout
// (ControlLayout); these are their parts' sizes at 100 %.
// The move stick: its landing area around its base's resting place.
constexpr Vec2 kMoveArea{960, 840};
constexpr float kMoveBase = 280;
constexpr float kMoveKnob = 130;
constexpr float kMarkerSize = 62;
constexpr float kMarkerOut = 178;
// The second scheme's three buttons, in their panel (the move control's footprint).
constexpr Vec2 kButtonsCentre{275, 205};
constexpr Vec2 kLeftAt{110, 245};
constexpr Vec2 kRightAt{440, 245};
constexpr Vec2 kDownAt{275, 92};
constexpr float kSideSize = 175;
constexpr float kDownSize = 150;
// The fire stick's touch area around its base.
constexpr float kFireArea = 440;
constexpr float kFireKnob = 140;

using Item = ControlLayout::Item;

ui::RectTransform& At(Object& o, Vec2 anchor, Vec2 position, Vec2 size) {
  return ui::RectOf(o).Place(anchor, position, size);
}

ui::Text& Label(Object& parent, const char* name, const std::string& text, float size, engine::Color color) {
  ui::Text& label = ui::MakeText(parent, name, text, size, color);
  label.outlineColor = Palette::ink;
  label.outlineWidth = size * 0.08f;
  return label;
}

// A small dark pill with a number in it, at a button's lower right.
ui::Text& CountBadge(Object& button, const char* name) {
  ui::Image& badge = ui::MakeImage(
      button, std::string(name) + "Badge",
      ui::Picture::Of(ui::Shape::Rounded(Palette::ink.WithAlpha(0.8f), 20).Outlined(Palette::coin, 3)));
  badge.raycastTarget = false;
  At(badge.object(), {0.82f, 0.12f}, {0, 0}, {74, 44});
  ui::Text& count = Label(badge.object(), name, "0", 34, Palette::text);
  ui::RectOf(count.object()).Stretch();
  return count;
}

// A glow ring around a control that says it is ready to use.
Object& Glow(Object& button, float size) {
  ui::Image& ring = ui::MakeImage(
      button, "Glow",
      ui::Picture::Of(ui::Shape::Oval({0, 0, 0, 0}).Outlined(Palette::coin.WithAlpha(0.85f), 7)));
  ring.raycastTarget = false;
  At(ring.object(), {0.5f, 0.5f}, {0, 0}, {size, size});
  return ring.object();
}

// The pie that sweeps back while a control cools down, with its seconds.
ui::Image& CooldownOverlay(Object& button, ui::Text*& seconds) {
  ui::Image& pie =
      ui::MakeImage(button, "Cooldown", ui::Picture::Of(ui::Shape::Oval(Palette::ink.WithAlpha(0.62f))));
  pie.raycastTarget = false;
  pie.fillMethod = ui::Image::FillMethod::Radial360;
  ui::RectOf(pie.object()).Stretch({0.05f, 0.05f}, {0.95f, 0.95f});
  seconds = &Label(pie.object(), "Seconds", "", 58, Palette::text);
  ui::RectOf(seconds->object()).Stretch();
  pie.object().SetActive(false);
  return pie;
}

// Puts `control` where the player's layout keeps `item`: its centre from its
// corner of the safe area, its size (a scale about the centre) and its
// opacity (a group over the control, which the fades multiply).
void PlaceControl(Object& control, const ControlLayout& layout, Item item, Vec2 size) {
  const ControlLayout::Place& p = layout[item];
  ui::RectOf(control).Place(p.corner, p.at, size);
  control.transform().SetLocalScale({p.scale, p.scale});
  auto* group = control.GetComponent<ui::Group>();
  (group ? *group : control.AddComponent<ui::Group>()).alpha = p.opacity;
}

// A round control button: its pictures for the normal, pressed and disabled states.
ui::Button& RoundControl(Object& parent, const char* name, engine::Color fill, const HudArt::Shapes& icon,
                         const ControlLayout& layout, Item item, ui::Action binding) {
  ui::Button& button = ui::MakeButton(parent, name, HudArt::RoundButton(fill, icon, State::Normal));
  PlaceControl(button.object(), layout, item, ControlLayout::SpecOf(item).size);
  button.transition = ui::Button::Transition::PictureSwap;
  button.pressedPicture = HudArt::RoundButton(fill, icon, State::Pressed);
  button.disabledPicture = HudArt::RoundButton(fill, icon, State::Disabled);
  button.binding = binding;
  button.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  return button;
}

const char* ModeWord() {
  switch (GameContext::numHard) {
    case 2:
      return "困难";
    case 3:
      return "地狱";
    default:
      return "普通";
  }
}

// ---- the top bar ----

void BuildWallet(Object& top, const char* name, const HudArt::Picture& icon, Vec2 at, ui::Text*& label) {
  ui::Image& pill = ui::MakeImage(
      top, name,
      ui::Picture::Of(
          ui::Shape::Rounded(Palette::ink.WithAlpha(0.6f), 36).Outlined(Palette::panelBorder, 4)));
  pill.raycastTarget = false;
  At(pill.object(), {1, 1}, at, kPillSize);
  ui::Image& mark = ui::MakeImage(pill.object(), "Icon", icon);
  mark.raycastTarget = false;
  At(mark.object(), {0, 0.5f}, {42, 0}, {60, 60});
  label = &Label(pill.object(), "Amount", "0", 44, Palette::text);
  label->alignment = engine::TextAlign::Left;
  ui::RectOf(label->object()).Stretch({0.34f, 0}, {0.96f, 1});
}

Object& BuildTop(Object& safe, GameScreenManager& session, UIGameScreenManager& hud) {
  Object& top = ui::MakeElement(safe, "Top").Stretch().object();

  ui::Image& avatar = ui::MakeImage(top, "Avatar", HudArt::Avatar(1));
  avatar.raycastTarget = false;
  At(avatar.object(), {0, 1}, kAvatarAt, {kAvatarSize, kAvatarSize});
  session.imgAvatarCharacter = &avatar;

  ui::RectTransform& health = ui::MakeElement(top, "HealthBar");
  health.Place({0, 1}, kHealthAt, kHealthSize, {0, 0.5f});
  HealthBarManager::Make(health.object(), kHealthSegments);
  ui::Text& stage = Label(top, "Stage", top.scene().name() + "  " + ModeWord(), 34, Palette::textDim);
  stage.alignment = engine::TextAlign::Left;
  ui::RectOf(stage.object()).Place({0, 1}, kStageAt, {520, 44}, {0, 0.5f});

  ui::RectTransform& clock = ui::MakeElement(top, "Clock");
  clock.Place({0.5f, 1}, kClockAt, {230, 70});
  ui::Image& dial = ui::MakeImage(clock.object(), "Dial", HudArt::Clock());
  dial.raycastTarget = false;
  At(dial.object(), {0, 0.5f}, {30, 0}, {52, 52});
  hud.textTime = &Label(clock.object(), "Time", "0:00", 52, Palette::text);
  hud.textTime->alignment = engine::TextAlign::Left;
  ui::RectOf(hud.textTime->object()).Stretch({0.3f, 0}, {1, 1});

  BuildWallet(top, "Coins", HudArt::Coin(), kCoinsAt, session.textCoin);
  BuildWallet(top, "Gems", HudArt::Gem(), kGemsAt, session.textGem);

  ui::Button& pause = ui::MakeButton(
      top, "Pause", HudArt::RoundButton(Palette::buttonBlue, HudArt::PauseIcon(), State::Normal));
  At(pause.object(), {1, 1}, kPauseAt, {kPauseSize, kPauseSize});
  pause.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  pause.onClick.AddListener([&hud] { hud.ShowDialogPause(); });
  return top;
}

// ---- bottom left: the two move schemes ----

void BuildMoveStick(Object& controls, GameScreenManager& session, const ControlLayout& layout) {
  ui::Joystick& stick =
      ui::MakeJoystick(controls, "JoystickMove", ui::Joystick::Mode::Free, HudArt::MoveStickBase(),
                       {kMoveBase, kMoveBase}, HudArt::MoveStickKnob(), {kMoveKnob, kMoveKnob});
  // The thumb may land anywhere around the base's resting place.
  PlaceControl(stick.object(), layout, Item::Move, kMoveArea);
  stick.hideWhenReleased = false;  // the resting base shows where to put the thumb
  stick.binding = ui::Action::Move;
  // A held stick keeps reporting: after a knock-back, a landing or a skill
  // stopped the character, the same held direction moves it on again.
  stick.continuous = true;
  Object& base = *stick.background.get();
  ui::RectOf(base).Place({0.5f, 0.5f}, {0, 0}, {kMoveBase, kMoveBase});
  auto marker = [&](const char* name, int dx, int dy) {
    ui::Image& m = ui::MakeImage(base, name, HudArt::Chevron(dx, dy));
    m.raycastTarget = false;
    At(m.object(), {0.5f, 0.5f}, Vec2{static_cast<float>(dx), static_cast<float>(dy)} * kMarkerOut,
       {kMarkerSize, kMarkerSize});
    m.object().SetActive(false);
    return &m.object();
  };
  session.imgLeft = marker("MarkLeft", -1, 0);
  session.imgRight = marker("MarkRight", 1, 0);
  session.imgDown = marker("MarkDown", 0, -1);
  session.joystickMove = &stick;
}

void BuildMoveButtons(Object& controls, GameScreenManager& session, const ControlLayout& layout) {
  ui::RectTransform& panel = ui::MakeElement(controls, "ButtonsMove");
  PlaceControl(panel.object(), layout, Item::Move, ControlLayout::SpecOf(Item::Move).size);
  // A stick under the three buttons: where the thumb is from its centre picks the button.
  ui::Joystick& stick = ui::MakeJoystick(panel.object(), "JoystickMove2", ui::Joystick::Mode::Fixed, {},
                                         {220, 220}, {}, {10, 10});
  ui::RectOf(stick.object()).Stretch();
  ui::RectOf(*stick.background.get()).Place({0, 0}, kButtonsCentre, {220, 220});
  stick.background->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
  stick.handle->GetComponent<ui::Image>()->color = {0, 0, 0, 0};
  stick.deadZone = 0.2f;
  stick.binding = ui::Action::Move;
  stick.continuous = true;  // a held button keeps moving, as the move stick does
  auto button = [&](const char* name, int dx, int dy, Vec2 at, float size, engine::ui::Picture& pressed) {
    ui::Image& image =
        ui::MakeImage(panel.object(), name,
                      HudArt::RoundButton(Palette::panelLight, HudArt::ArrowIcon(dx, dy), State::Normal));
    image.raycastTarget = false;  // the stick below takes the touch
    At(image.object(), {0, 0}, at, {size, size});
    pressed = HudArt::RoundButton(Palette::buttonBlue, HudArt::ArrowIcon(dx, dy), State::Pressed);
    return &image;
  };
  session.imgBtnLeft = button("BtnLeft", -1, 0, kLeftAt, kSideSize, session.sprBtnLeftClick);
  session.imgBtnRight = button("BtnRight", 1, 0, kRightAt, kSideSize, session.sprBtnRightClick);
  session.imgBtnDown = button("BtnDown", 0, -1, kDownAt, kDownSize, session.sprBtnDownClick);
  session.joystickMove2 = &stick;
  session.buttons = &panel.object();
  panel.object().SetActive(false);  // the move stick is the first scheme
}

// ---- bottom right: fire and actions ----

void BuildFireStick(Object& controls, GameScreenManager& session, const ControlLayout& layout) {
  ui::Joystick& stick = ui::MakeJoystick(controls, "JoystickFire", ui::Joystick::Mode::Fixed,
                                         HudArt::FireStickBase(), ControlLayout::SpecOf(Item::Fire).size,
                                         HudArt::FireStickKnob(), {kFireKnob, kFireKnob});
  PlaceControl(stick.object(), layout, Item::Fire, {kFireArea, kFireArea});
  stick.binding = ui::Action::Fire;
  stick.continuous = true;  // a held aim keeps reporting, so firing keeps its direction
  session.joystickFire = &stick;
}

void BuildActions(Object& controls, GameScreenManager& session, UIGameScreenManager& hud,
                  const ControlLayout& layout) {
  ui::Button& jump = RoundControl(controls, "BtnJump", Palette::buttonGreen, HudArt::JumpIcon(), layout,
                                  Item::Jump, ui::Action::Jump);
  session.btnJump = &jump;

  ui::Button& bomb = RoundControl(controls, "BtnBomb", Palette::gordonCoat, HudArt::GrenadeIcon(), layout,
                                  Item::Grenade, ui::Action::Grenade);
  session.imgBtnBomb = bomb.targetGraphic;
  session.sprBtnBombDisable = *bomb.disabledPicture;
  session.effectBtnBomb = &Glow(bomb.object(), ControlLayout::SpecOf(Item::Grenade).size.x + 26);
  session.textNumberBomb = &CountBadge(bomb.object(), "CountBomb");
  hud.imgCooldownBomb = &CooldownOverlay(bomb.object(), hud.textTimeCooldownBomb);

  // The skill's pictures are the character's; GameScreenManager puts them on.
  ui::Button& skill = ui::MakeButton(controls, "BtnSkill", HudArt::SkillButton(1, State::Normal));
  PlaceControl(skill.object(), layout, Item::Skill, ControlLayout::SpecOf(Item::Skill).size);
  skill.binding = ui::Action::Skill;
  skill.targetGraphic->alphaHitTestMinimumThreshold = 0.5f;
  session.imgBtnSkill = skill.targetGraphic;
  hud.imgCooldownSkill2 = &CooldownOverlay(skill.object(), hud.textTimeCooldownSkill2);

  ui::Button& heal = RoundControl(controls, "BtnHealing", Palette::danger, HudArt::PotionIcon(), layout,
                                  Item::Heal, ui::Action::Heal);
  session.imgBtnHealing = heal.targetGraphic;
  session.sprBtnHealingDisable = *heal.disabledPicture;
  heal.disabledPicture.reset();  // an empty heal button still takes touches (it uses nothing)
  session.textNumberHP = &CountBadge(heal.object(), "CountHP");
}

void BuildSwitchGun(Object& controls, GameScreenManager& session, const ControlLayout& layout) {
  ui::Button& button = ui::MakeButton(controls, "BtnChangeGun", HudArt::SwitchButton(State::Normal));
  PlaceControl(button.object(), layout, Item::SwitchGun, ControlLayout::SpecOf(Item::SwitchGun).size);
  button.transition = ui::Button::Transition::PictureSwap;
  button.pressedPicture = HudArt::SwitchButton(State::Pressed);
  button.disabledPicture = HudArt::SwitchButton(State::Disabled);
  button.binding = ui::Action::SwitchGun;
  session.imgBtnChangeGun = button.targetGraphic;
  session.sprBtnChangeGunDisable = *button.disabledPicture;

  ui::Image& glow = ui::MakeImage(
      button.object(), "Glow",
      ui::Picture::Of(ui::Shape::Rounded({0, 0, 0, 0}, 32).Outlined(Palette::coin.WithAlpha(0.85f), 6)));
  glow.raycastTarget = false;
  ui::RectOf(glow.object()).Stretch({0, 0}, {1, 1}, -10);
  session.imgEffectChangun = &glow.object();

  ui::Image& gun = ui::MakeImage(button.object(), "Gun", HudArt::Gun(1, false));
  gun.raycastTarget = false;
  At(gun.object(), {0.42f, 0.55f}, {0, 0}, {170, 85});
  session.imgButtonSwitchGun = &gun;
  ui::Text& name = Label(button.object(), "GunName", "M", 40, Palette::textGold);
  At(name.object(), {0.1f, 0.8f}, {0, 0}, {60, 50});
  session.textGun = &name;
  ui::Text& rounds = Label(button.object(), "Rounds", "0", 34, Palette::text);
  rounds.alignment = engine::TextAlign::Right;
  At(rounds.object(), {0.92f, 0.2f}, {-50, 0}, {110, 44});
  session.textNumberBullet = &rounds;
  ui::Image& infinity = ui::MakeImage(button.object(), "Infinity", HudArt::Infinity());
  infinity.raycastTarget = false;
  At(infinity.object(), {0.84f, 0.2f}, {0, 0}, {62, 32});
  session.iconInfinity = &infinity.object();
}

// The player's layout, when it fits this screen's safe area; else the default.
ControlLayout StoredLayout(Object& safe) {
  if (!CacheGame::bound()) return ControlLayout::Default();
  ControlLayout layout = ControlLayout::Load(CacheGame::store(), &safe.scene().log());
  const Vec2 area = ui::RectOf(safe).size();
  if (area.x <= 0 || area.y <= 0) return layout;  // no screen yet
  if (std::string why = layout.Check(area); !why.empty()) {
    safe.scene().log().Warning("The control layout does not fit this screen (" + why +
                               "); the default layout is used");
    return ControlLayout::Default();
  }
  return layout;
}

}  // namespace

HudControls::Parts HudControls::Build(Object& safe, GameScreenManager& session, UIGameScreenManager& hud) {
  Parts parts;
  parts.top = &BuildTop(safe, session, hud);
  Object& controls = ui::MakeElement(safe, "Controls").Stretch().object();
  parts.controls = &controls;
  const ControlLayout layout = StoredLayout(safe);
  // Sticks first: the buttons drawn after them lie on top and take their own touches.
  BuildMoveStick(controls, session, layout);
  BuildMoveButtons(controls, session, layout);
  BuildFireStick(controls, session, layout);
  BuildActions(controls, session, hud, layout);
  BuildSwitchGun(controls, session, layout);
  // The controls on the right lie over the fight ahead: they fade out of its
  // way, from the opacity the player gave each.
  auto& fade = controls.AddComponent<ControlsFade>();
  const std::pair<const char*, Item> kFaded[] = {{"JoystickFire", Item::Fire},
                                                 {"BtnJump", Item::Jump},
                                                 {"BtnBomb", Item::Grenade},
                                                 {"BtnSkill", Item::Skill},
                                                 {"BtnHealing", Item::Heal}};
  for (const auto& [name, item] : kFaded)
    if (Object* control = controls.Find(name)) fade.Add(*control, layout[item].opacity);
  PadControls::Build(safe, controls);
  return parts;
}

}  // namespace game
