/*
 * Builds a level's control canvas from shapes drawn in code and stores pointers to its parts in a
 * new GameScreenManager. Pictures are lists of shapes on a unit square, so the pressed and greyed
 * looks are derived from the normal one instead of being drawn again. Build makes a safe-area root
 * and then fills the manager inside the scene's build callback: cast and guns, counters, move
 * controls, fire controls, effects. The manager picks its character and attaches its listeners
 * from these fields, so they have to be filled before it wakes.
 */
#include "game/level/GameScreenControls.h"

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiFactory.h"
#include "game/art/Palette.h"
#include "game/level/GameScreenManager.h"
#include "game/player/HealthBarManager.h"

namespace game {

namespace ui = engine::ui;
using engine::Color;
using engine::Object;
using engine::Vec2;
using ui::Picture;
using ui::RectF;
using ui::Shape;

namespace {

constexpr float kInk = 5;  // outline width of the controls, canvas units
// Segments of 10 health: enough for the sturdiest character fully upgraded.
constexpr int kHealthSegments = 25;
constexpr int kEffectsLayer = 30;

// ---- pictures ----

Shape Disc(Color c) { return Shape::Oval(c).Gradient(Palette::Shade(c, 0.25f)).Outlined(Palette::ink, kInk); }

// Points and box are fractions of the unit square with y upwards; the default box covers all of
// it. The points must form a convex outline.
Shape Poly(Color c, std::vector<Vec2> points, RectF box = {{0, 0}, {1, 1}}) {
  return Shape::ConvexPolygon(c, std::move(points), box);
}

// A round button in `c` with a symbol on it.
Picture RoundButton(Color c, std::vector<Shape> symbol) {
  // The list runs from back to front: the disc, then the pale highlight, then the symbol, which
  // would be covered if it came earlier.
  std::vector<Shape> shapes{Disc(Palette::Shade(c, -0.1f))};
  shapes.push_back(Shape::Oval(Palette::highlight, {{0.2f, 0.55f}, {0.8f, 0.88f}}));
  for (Shape& s : symbol) shapes.push_back(std::move(s));
  return Picture::Of(std::move(shapes));
}

// Works on its own copy, so the caller's picture keeps its colours. Each colour becomes its
// weighted brightness, darkened, slightly blue and a little more transparent: pure red (1, 0, 0)
// has v = 0.3 and turns into (0.21, 0.21, 0.225) at 0.8 of its alpha. Outlines are left as they
// are.
Picture Greyed(Picture p) {
  for (Shape& s : p.shapes) {
    auto grey = [](Color c) {
      float v = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
      return Color{v * 0.7f, v * 0.7f, v * 0.75f, c.a * 0.8f};
    };
    // Both ends of the gradient are converted separately, so a shaded disc still looks shaded when
    // grey.
    s.fill = grey(s.fill);
    s.fillTop = grey(s.fillTop);
  }
  return p;
}

// Darkens both gradient ends by the same amount on a copy; the outline stays, so the button keeps
// its edge while held.
Picture Pressed(Picture p) {
  for (Shape& s : p.shapes) {
    s.fill = Palette::Shade(s.fill, -0.2f);
    s.fillTop = Palette::Shade(s.fillTop, -0.2f);
  }
  return p;
}

// An upward arrow: the shaft's top (0.52) reaches slightly into the head, whose base is at 0.5, so
// no gap shows between them.
Picture JumpPicture() {
  return RoundButton(Palette::buttonGreen,
                     {Poly(Palette::text, {{0.5f, 0.78f}, {0.78f, 0.5f}, {0.22f, 0.5f}}),
                      Shape::Box(Palette::text, {{0.4f, 0.24f}, {0.6f, 0.52f}})});
}

Picture GrenadePicture() {
  return RoundButton(
      Palette::buttonGrey,
      {Shape::Oval(Palette::gordonHelmet, {{0.28f, 0.18f}, {0.72f, 0.7f}}).Outlined(Palette::ink, 3),
       Shape::Box(Palette::steel, {{0.42f, 0.68f}, {0.58f, 0.8f}}),
       Shape::Box(Palette::coin, {{0.56f, 0.72f}, {0.7f, 0.76f}})});
}

Picture HealPicture() {
  return RoundButton(Palette::danger, {Shape::Box(Palette::text, {{0.42f, 0.22f}, {0.58f, 0.78f}}),
                                       Shape::Box(Palette::text, {{0.22f, 0.42f}, {0.78f, 0.58f}})});
}

// The two arrowheads sit near the right and left edges and leave the middle free for the gun's
// picture and the labels that FireControls puts on top.
Picture SwitchPicture() {
  return Picture::Of({Shape::Rounded(Palette::panel, 24).Outlined(Palette::panelBorder, kInk),
                      Poly(Palette::coin, {{0.82f, 0.18f}, {0.95f, 0.3f}, {0.82f, 0.42f}}),
                      Poly(Palette::coin, {{0.18f, 0.58f}, {0.05f, 0.7f}, {0.18f, 0.82f}})});
}

// The skill button of a character: its colour, a burst on it.
Picture SkillPicture(Color c) {
  return RoundButton(c, {Poly(Palette::coin, {{0.5f, 0.85f}, {0.62f, 0.5f}, {0.5f, 0.15f}, {0.38f, 0.5f}}),
                         Poly(Palette::coin, {{0.15f, 0.5f}, {0.5f, 0.62f}, {0.85f, 0.5f}, {0.5f, 0.38f}})});
}

// Drawn from back to front: coat, face, hair over the top of the face, and one eye right of the
// middle, which turns the face to the right.
Picture Portrait(Color coat, Color hair) {
  return Picture::Of({Shape::Rounded(Palette::panel, 20).Outlined(Palette::panelBorder, kInk),
                      Shape::Box(coat, {{0.2f, 0.0f}, {0.8f, 0.28f}}),
                      Shape::Oval(Palette::skin, {{0.22f, 0.18f}, {0.78f, 0.78f}}).Outlined(Palette::ink, 4),
                      Shape::Oval(hair, {{0.18f, 0.6f}, {0.82f, 0.9f}}),
                      Shape::Oval(Palette::ink, {{0.55f, 0.42f}, {0.63f, 0.54f}})});
}

// A gun seen from the side: stock, body and barrel, in the family's colour;
// the plus variant has a gold band and a longer barrel.
Picture GunPicture(Color c, bool plus) {
  // The barrel starts at 0.66 in both variants, so its visible length beyond the body's edge at
  // 0.7 is 0.18 for the plain gun and 0.27 for the plus.
  float barrel = plus ? 0.97f : 0.88f;
  std::vector<Shape> shapes{
      Poly(Palette::wood, {{0.04f, 0.35f}, {0.3f, 0.4f}, {0.3f, 0.62f}, {0.04f, 0.62f}}),
      Shape::Rounded(c, 6, {{0.26f, 0.36f}, {0.7f, 0.68f}})
          .Gradient(Palette::Shade(c, 0.3f))
          .Outlined(Palette::ink, 3),
      Shape::Box(Palette::gunMetal, {{0.66f, 0.5f}, {barrel, 0.6f}}),
      Poly(Palette::gunMetal, {{0.36f, 0.38f}, {0.46f, 0.38f}, {0.42f, 0.12f}, {0.34f, 0.14f}})};
  if (plus) shapes.push_back(Shape::Box(Palette::coin, {{0.44f, 0.44f}, {0.52f, 0.6f}}));
  return Picture::Of(std::move(shapes));
}

Picture Arrow(float angle) {
  // An arrow pointing right, turned by `angle` (0, 90, 180, 270) on the unit square.
  std::vector<Vec2> tip = {{0.85f, 0.5f}, {0.45f, 0.85f}, {0.45f, 0.15f}};
  // Turning about the centre (0.5, 0.5) rather than the corner keeps the arrow inside the square:
  // at 180 the tip's offset (0.35, 0) becomes (-0.35, 0), so it lands at (0.15, 0.5).
  for (Vec2& p : tip) p = Vec2{0.5f, 0.5f} + (p - Vec2{0.5f, 0.5f}).Rotated(angle);
  return Picture::Of(Poly(Palette::coin.WithAlpha(0.85f), tip));
}

// ---- building ----

template <class T>
T& At(T& element, Vec2 anchor, Vec2 position, Vec2 size) {
  // Gives back the element it was handed, so that making, placing and storing a control fit in one
  // expression.
  ui::RectOf(element.object()).Place(anchor, position, size);
  return element;
}

// The "0" is a placeholder until the manager writes the real count or name.
ui::Text& Label(Object& parent, const char* name, float size, Color color, Vec2 anchor, Vec2 at, Vec2 box) {
  ui::Text& t = At(ui::MakeText(parent, name, "0", size, color), anchor, at, box);
  t.outlineColor = Palette::ink;
  t.outlineWidth = 3;
  return t;
}

// Makes a square button whose pressed and disabled looks come from the normal picture. The binding
// lets a key or gamepad button work the same control, so the manager needs one listener for all of
// them.
ui::Button& Button(Object& parent, const char* name, Picture normal, Vec2 anchor, Vec2 at, float size,
                   ui::Action binding) {
  ui::Button& b = At(ui::MakeButton(parent, name, normal), anchor, at, {size, size});
  b.transition = ui::Button::Transition::PictureSwap;
  b.pressedPicture = Pressed(normal);
  b.disabledPicture = Greyed(normal);
  b.binding = binding;
  // A touch counts where the picture is at least half opaque, so the empty corners around a round
  // button do not press it.
  b.object().GetComponent<ui::Image>()->alphaHitTestMinimumThreshold = 0.5f;
  return b;
}

// Expects an Image on the button's object; there is no null check, so use it with buttons made by
// MakeButton.
ui::Image& ImageOf(ui::Button& b) { return *b.object().GetComponent<ui::Image>(); }

// A ring around a button, returned as an object so that the manager can show and hide it. The fill
// is fully transparent and the outline alone is visible.
Object& Glow(Object& button, Color c) {
  ui::Image& glow = ui::MakeImage(button, "Glow", Picture::Of(Shape::Oval(c.WithAlpha(0.0f))));
  glow.picture.shapes.front().outline = c.WithAlpha(0.8f);
  glow.picture.shapes.front().outlineWidth = 8;
  // The ring is larger than the button and lies over it; as a touch target it would take presses
  // meant for the button.
  glow.raycastTarget = false;
  // Reaches 8% past each edge: on a 150 unit button that is 12 units on every side.
  ui::RectOf(glow.object()).Stretch({-0.08f, -0.08f}, {1.08f, 1.08f});
  return glow.object();
}

// Builds both move schemes side by side. Build then activates the first, and the manager's Start
// changes to the buttons when the stored setting asks for them.
void MoveSticks(Object& canvas, GameScreenManager& g) {
  // The first scheme: a free stick over the lower left of the screen.
  ui::Joystick& stick = ui::MakeJoystick(canvas, "JoystickMove", ui::Joystick::Mode::Free,
                                         Picture::Of(Disc(Palette::panelLight.WithAlpha(0.55f))), {260, 260},
                                         Picture::Of(Disc(Palette::steelLight.WithAlpha(0.9f))), {120, 120});
  // The stretch sets the area where a touch can start the stick: the left 40% of the safe area and
  // its lower 62%, much more than the 260 unit disc itself.
  ui::RectOf(stick.object()).Stretch({0, 0}, {0.4f, 0.62f});
  stick.continuous = true;
  stick.deadZone = 0.2f;
  stick.binding = ui::Action::Move;
  g.joystickMove = &stick;
  // Its direction markers, over the place the thumb usually rests.
  ui::RectTransform& marks = ui::MakeElement(canvas, "Directions");
  // The markers are placed around this element's centre, 120 units out; there is none for up.
  marks.Place({0, 0}, {260, 250}, {300, 300});
  g.imgRight =
      &At(ui::MakeImage(marks.object(), "Right", Arrow(0)), {0.5f, 0.5f}, {120, 0}, {90, 90}).object();
  g.imgLeft =
      &At(ui::MakeImage(marks.object(), "Left", Arrow(180)), {0.5f, 0.5f}, {-120, 0}, {90, 90}).object();
  g.imgDown =
      &At(ui::MakeImage(marks.object(), "Down", Arrow(270)), {0.5f, 0.5f}, {0, -120}, {90, 90}).object();
  // They lie over the stick's area, so they must let touches through. They stay hidden until
  // something activates them.
  for (Object* m : {g.imgRight, g.imgLeft, g.imgDown}) {
    m->GetComponent<ui::Image>()->raycastTarget = false;
    m->SetActive(false);
  }

  // The second scheme: three buttons, read through a fixed stick laid over them.
  ui::RectTransform& panel = ui::MakeElement(canvas, "Buttons");
  panel.Place({0, 0}, {290, 190}, {520, 300});
  Picture left =
      RoundButton(Palette::buttonBlue, {Poly(Palette::text, {{0.25f, 0.5f}, {0.65f, 0.8f}, {0.65f, 0.2f}})});
  Picture right =
      RoundButton(Palette::buttonBlue, {Poly(Palette::text, {{0.75f, 0.5f}, {0.35f, 0.2f}, {0.35f, 0.8f}})});
  Picture down =
      RoundButton(Palette::buttonBlue, {Poly(Palette::text, {{0.5f, 0.25f}, {0.8f, 0.65f}, {0.2f, 0.65f}})});
  // The pictures take no touches themselves, because the pad over the panel has to receive every
  // one of them.
  auto place = [&](const char* name, const Picture& p, Vec2 at) {
    ui::Image& img = At(ui::MakeImage(panel.object(), name, p), {0.5f, 0.5f}, at, {150, 150});
    img.raycastTarget = false;
    return &img;
  };
  g.imgBtnLeft = place("BtnLeft", left, {-180, 40});
  g.imgBtnRight = place("BtnRight", right, {180, 40});
  g.imgBtnDown = place("BtnDown", down, {0, -70});
  // These are plain images, not Buttons, so nothing swaps their pictures by itself; the manager
  // keeps the pressed versions here and the normal ones from its OnEnable.
  g.sprBtnLeftClick = Pressed(left);
  g.sprBtnRightClick = Pressed(right);
  g.sprBtnDownClick = Pressed(down);
  // The pad has empty pictures, so it is invisible. It is made after the three images and
  // therefore lies above them, and it is stretched over the whole panel to turn a thumb's place
  // into a direction.
  ui::Joystick& pad = ui::MakeJoystick(panel.object(), "JoystickMove2", ui::Joystick::Mode::Fixed, Picture{},
                                       {1, 1}, Picture{}, {1, 1});
  ui::RectOf(pad.object()).Stretch();
  pad.continuous = true;
  pad.deadZone = 0.1f;
  pad.handleRange = 0.4f;
  pad.binding = ui::Action::Move;  // only the shown scheme answers the keys
  g.joystickMove2 = &pad;
  // Showing or hiding this panel takes the three pictures and the pad with it.
  g.buttons = &panel.object();
}

// Most of these controls hang from the lower right corner (anchor 1, 0), so a negative x moves
// them left into the screen. The manager mostly gets Images rather than Buttons and finds the
// Button again through ButtonOf when it attaches its listeners.
void FireControls(Object& canvas, GameScreenManager& g) {
  ui::Joystick& fire = ui::MakeJoystick(
      canvas, "JoystickFire", ui::Joystick::Mode::Fixed,
      Picture::Of({Disc(Palette::danger.WithAlpha(0.45f)),
                   Shape::Oval(Palette::fireOrange.WithAlpha(0.25f), {{0.2f, 0.2f}, {0.8f, 0.8f}})}),
      {300, 300}, Picture::Of(Disc(Palette::fireYellow)), {130, 130});
  At(fire, {1, 0}, {-470, 250}, {380, 380});
  // The stick stays on screen after release, so the player can see where to aim from.
  fire.hideWhenReleased = false;
  fire.binding = ui::Action::Fire;
  g.joystickFire = &fire;

  g.btnJump = &Button(canvas, "BtnJump", JumpPicture(), {1, 0}, {-150, 190}, 200, ui::Action::Jump);

  Picture grenade = GrenadePicture();
  ui::Button& bomb = Button(canvas, "BtnBomb", grenade, {1, 0}, {-160, 450}, 150, ui::Action::Grenade);
  g.imgBtnBomb = &ImageOf(bomb);
  // The manager sets this grey picture itself when the grenades run out, together with the
  // button's interactable flag.
  g.sprBtnBombDisable = Greyed(grenade);
  g.effectBtnBomb = &Glow(bomb.object(), Palette::coin);
  g.textNumberBomb = &Label(bomb.object(), "Count", 40, Palette::text, {1, 0}, {-10, 10}, {80, 50});

  ui::Button& skill = Button(canvas, "BtnSkill", SkillPicture(Palette::meiiCoat), {1, 0}, {-420, 560}, 150,
                             ui::Action::Skill);
  g.imgBtnSkill = &ImageOf(skill);

  Picture heal = HealPicture();
  // Healing hangs from the lower left corner instead, away from the fire controls.
  ui::Button& potion = Button(canvas, "BtnHealing", heal, {0, 0}, {650, 110}, 130, ui::Action::Heal);
  g.imgBtnHealing = &ImageOf(potion);
  g.sprBtnHealingDisable = Greyed(heal);
  g.textNumberHP = &Label(potion.object(), "Count", 38, Palette::text, {1, 0}, {-8, 8}, {80, 50});

  Picture frame = SwitchPicture();
  // Made without the Button helper, which would give a square: this one is 230 by 140. It also
  // keeps the default touch test instead of the half-opaque one.
  ui::Button& change = At(ui::MakeButton(canvas, "BtnChangeGun", frame), {1, 0}, {-730, 110}, {230, 140});
  change.binding = ui::Action::SwitchGun;
  change.transition = ui::Button::Transition::PictureSwap;
  change.pressedPicture = Pressed(frame);
  change.disabledPicture = Greyed(frame);
  g.imgBtnChangeGun = &ImageOf(change);
  g.sprBtnChangeGunDisable = Greyed(frame);
  g.imgEffectChangun = &Glow(change.object(), Palette::coin);
  // It starts without a picture, and takes no touches so that a press on the gun reaches the
  // button beneath.
  ui::Image& gun = At(ui::MakeImage(change.object(), "Gun"), {0.5f, 0.55f}, {0, 0}, {170, 90});
  gun.raycastTarget = false;
  g.imgButtonSwitchGun = &gun;
  g.textGun = &Label(change.object(), "Name", 30, Palette::textGold, {0, 1}, {40, -22}, {70, 40});
  g.textNumberBullet = &Label(change.object(), "Rounds", 30, Palette::text, {0.5f, 0}, {30, 20}, {120, 40});
  // The sign sits almost exactly where the round count does, so the two overlap if both are shown;
  // one has to be hidden while the other is visible.
  ui::Text& infinity = Label(change.object(), "Infinity", 44, Palette::text, {0.5f, 0}, {30, 22}, {120, 44});
  infinity.text = "∞";
  g.iconInfinity = &infinity.object();
}

// Everything here hangs from the upper left corner (anchor 0, 1), so a negative y moves down. The
// icons take no touches.
void Counters(Object& canvas, GameScreenManager& g) {
  // The portrait is empty until the manager has chosen its character and sets the picture.
  ui::Image& avatar = At(ui::MakeImage(canvas, "Avatar"), {0, 1}, {100, -100}, {140, 140});
  avatar.raycastTarget = false;
  g.imgAvatarCharacter = &avatar;
  ui::RectTransform& bar = ui::MakeElement(canvas, "HealthBar");
  bar.Place({0, 1}, {540, -70}, {700, 38});
  // 25 segments of 10 hold up to 250 health.
  HealthBarManager::Make(bar.object(), kHealthSegments);
  ui::Image& coin =
      At(ui::MakeImage(canvas, "CoinIcon", Picture::Of(Disc(Palette::coin))), {0, 1}, {215, -130}, {44, 44});
  coin.raycastTarget = false;
  g.textCoin = &Label(canvas, "Coins", 36, Palette::textGold, {0, 1}, {320, -130}, {160, 44});
  ui::Image& gem =
      At(ui::MakeImage(
             canvas, "GemIcon",
             Picture::Of(Poly(Palette::gem, {{0.5f, 0}, {1, 0.6f}, {0.75f, 1}, {0.25f, 1}, {0, 0.6f}}))),
         {0, 1}, {445, -130}, {40, 40});
  gem.raycastTarget = false;
  g.textGem = &Label(canvas, "Gems", 36, Palette::gem, {0, 1}, {540, -130}, {150, 44});
}

// A red rim over the whole screen, shown for a moment at each hit.
Object& HurtOverlay(Object& canvas) {
  Color red = Palette::danger.WithAlpha(0.55f);
  ui::Image& rim = ui::MakeImage(
      canvas, "EffectHurt",
      Picture::Of({Shape::Box(red, {{0, 0}, {1, 0.06f}}), Shape::Box(red, {{0, 0.94f}, {1, 1}}),
                   Shape::Box(red, {{0, 0}, {0.04f, 1}}), Shape::Box(red, {{0.96f, 0}, {1, 1}})}));
  // Covers the whole screen, so as a touch target it would block the controls for as long as it
  // shows.
  rim.raycastTarget = false;
  ui::RectOf(rim.object()).Stretch();
  rim.object().SetActive(false);
  return rim.object();
}

// A one-shot effect in the world, not on the canvas. With no steady rate, all its particles come
// from the single burst at time 0, and it is left inactive until someone shows it.
Object& Burst(engine::Scene& scene, const char* name, Color from, Color to, int count) {
  engine::EmitterDef def;
  def.duration = 0.6f;
  def.looping = false;
  def.rate = 0;
  def.bursts = {{0, count}};
  // Equal to the burst's size, so that no particle of it is dropped.
  def.maxParticles = count;
  def.lifetimeMin = 0.5f;
  def.lifetimeMax = 0.9f;
  def.speedMin = 0.6f;
  def.speedMax = 1.8f;
  def.direction = 90;
  def.spread = 120;
  def.emitRadius = 0.5f;
  // A positive y pulls the sparks upwards, so they rise while they shrink and fade.
  def.gravity = {0, 1.2f};
  def.sizeStart = 0.22f;
  def.sizeEnd = 0.04f;
  def.colorStart = from;
  def.colorEnd = to.WithAlpha(0);
  def.shape = engine::ParticleShape::Spark;
  Object& o = scene.CreateObject(name);
  o.AddComponent<engine::ParticleEmitter>(def).sortingLayer = kEffectsLayer;
  o.SetActive(false);
  return o;
}

// Fills the two lists the manager searches by id. A character or gun missing here cannot be chosen
// in the level, whatever the saved game says.
void CastAndGuns(GameScreenManager& g) {
  using Id = GameScreenManager::CharacterID;
  struct Who {
    Id id;
    const char* name;
    Color coat, hair;
  };
  const Who cast[] = {{Id::Meii, "Meii", Palette::meiiCoat, Palette::meiiHair},
                      {Id::Gordon, "Gordon", Palette::gordonCoat, Palette::gordonHelmet},
                      {Id::Sia, "Sia", Palette::siaCoat, Palette::siaHair}};
  for (const Who& w : cast) {
    Picture skill = SkillPicture(w.coat);
    // The name is also the template the manager instantiates, so it must match a template the
    // scene knows.
    g.characters.push_back({w.id, w.name, Portrait(w.coat, w.hair), skill, Pressed(skill)});
  }
  using Guns = GameScreenManager::Guns;
  struct Kind {
    Guns id;
    const char* name;
    Color colour;
  };
  // The order in which the switch button cycles them.
  const Kind guns[] = {{Guns::Gun_M, "M", Palette::steel},   {Guns::Gun_S, "S", Palette::fireOrange},
                       {Guns::Gun_F, "F", Palette::fireRed}, {Guns::Gun_C, "C", Palette::gordonCoat},
                       {Guns::Gun_L, "L", Palette::laser},   {Guns::Gun_H, "H", Palette::alienSkin}};
  // Each gun gets its plain and its plus picture up front.
  for (const Kind& k : guns)
    g.ListGuns.push_back({k.id, 0, k.name, GunPicture(k.colour, false), GunPicture(k.colour, true)});
}

}  // namespace

// Relies on scene.Build running the callback before it returns: the manager is handed out through
// a local pointer that is dereferenced at the end.
GameScreenManager& GameScreenControls::Build(engine::Scene& scene, engine::Object* spawnPoint) {
  ui::Canvas& canvas = ui::MakeCanvas(scene, "Controls", kSortingLayer);
  ui::RectTransform& safe = ui::MakeElement(canvas.object(), "SafeArea");
  safe.Stretch();
  safe.object().AddComponent<ui::SafeArea>();
  // Controls go under the safe-area element, clear of notches and rounded corners; the hurt
  // overlay goes on the canvas itself so that the rim reaches the real screen edges.
  Object& root = safe.object();
  GameScreenManager* manager = nullptr;
  scene.Build("GameScreenManager", nullptr, [&](Object& o) {
    auto& g = o.AddComponent<GameScreenManager>();
    g.positionSpawnCharacter = spawnPoint;
    CastAndGuns(g);
    Counters(root, g);
    MoveSticks(root, g);
    FireControls(root, g);
    g.effectHurt = &HurtOverlay(canvas.object());
    g.effectHeal = &Burst(scene, "EffectHeal", Palette::health, Palette::Shade(Palette::health, 0.4f), 24);
    g.effectRevive = &Burst(scene, "EffectRevive", Palette::coin, Palette::fireCore, 40);
    // Needs both move schemes to exist, so it comes after MoveSticks.
    g.ActiveJoystickMove();
    manager = &g;
  });
  return *manager;
}

}  // namespace game
