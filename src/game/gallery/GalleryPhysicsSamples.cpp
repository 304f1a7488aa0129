/*
 * Sets up two live physics scenes inside gallery cards and draws them straight from their
 * colliders. In the first, Dropper recycles a fixed set of bodies that fall over a ramp and
 * through a counting trigger; in the second, Walker steers a character motor among solids, one of
 * them moved by Shuttle. Each card has a "Drawing" child whose painter reads the objects' present
 * state every frame. The painters hold references to objects under the same root, so these must
 * not be destroyed on their own.
 */
#include "game/gallery/GalleryPhysicsSamples.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/art/Palette.h"
#include "game/gallery/GalleryPainter.h"
#include "game/gallery/GallerySamples.h"

namespace game {

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawPlacement;
using engine::Object;
using engine::Vec2;

// The layer of the sample's one-way ledge (the game's own layers stay below it).
constexpr int kOneWayLayer = 31;

// Parented to the card's root, so `at` is in the card's units and the sample stands wherever its
// card does.
Object& Child(const GalleryCard& card, const char* name, Vec2 at) {
  Object& o = card.scene.CreateObject(name, &card.root);
  o.transform().SetLocalPosition(at);
  return o;
}

void Label(DrawList& l, const DrawPlacement& at, Vec2 local, const std::string& text, float size,
           Color color) {
  // The position is put through the card's matrix here, whereas the size is passed on as it is.
  l.Text(text, at.matrix.Apply(local), size, color, engine::TextAlign::Left, at, Palette::ink, size * 0.08f);
}

// A collider's outline in the card's units, as its object stands now.
std::vector<Vec2> BoxOutline(const Object& card, const engine::BoxCollider& box) {
  // Read from right to left: from the box's own space to the world, then from the world into the
  // card. A turned crate so comes out as a turned outline.
  engine::Affine2 toCard =
      card.transform().localToWorld().Inverse() * box.object().transform().localToWorld();
  Vec2 h = box.size() * 0.5f, c = box.offset();
  // The corners go round in order from the lower left, as the polygon and outline calls need them.
  return {toCard.Apply(c + Vec2{-h.x, -h.y}), toCard.Apply(c + Vec2{h.x, -h.y}), toCard.Apply(c + h),
          toCard.Apply(c + Vec2{-h.x, h.y})};
}

/// Lights while anything is inside its trigger.
class TriggerLamp : public engine::Component {
 public:
  // A count and not a flag: when two bodies are inside and one leaves, it falls from 2 to 1 and
  // the lamp stays lit.
  void OnTriggerEnter2D(engine::Collider&) override { ++inside; }
  void OnTriggerExit2D(engine::Collider&) override { --inside; }
  int inside = 0;
};

/// Drops the next body from the top every so often; the oldest comes back first.
class Dropper : public engine::Component {
 public:
  std::vector<engine::Rigidbody*> bodies;
  void Update() override {
    // left_ starts at 0, so the first body drops on the first update. With no bodies the method
    // ends here, before the modulo by their number.
    if ((left_ -= time().deltaTime()) > 0 || bodies.empty()) return;
    left_ = 0.7f;
    // With the sample's 8 bodies and a drop every 0.7 seconds, each one comes back after 5.6
    // seconds.
    engine::Rigidbody& body = *bodies[next_ % bodies.size()];
    // Four places in turn: -2.1, -1.75, -1.4 and -1.05.
    float x = -2.1f + 0.35f * static_cast<float>(next_ % 4);
    body.object().transform().SetLocalPosition({x, 1.4f});  // placed by the game: the body follows
    // Varied but repeatable angles: 0, 37, 74, then 111 % 90 = 21 degrees.
    body.object().transform().SetLocalRotation(static_cast<float>(next_ * 37 % 90));
    body.object().SetActive(true);  // the first round starts them
    // Both speeds are set anew, or a reused body would carry on with those of its last fall.
    body.SetVelocity({0.8f, 0.0f});
    body.SetAngularVelocity(0.0f);
    ++next_;
  }

 private:
  float left_ = 0;
  std::size_t next_ = 0;
};

/// Runs to and fro on the motor, jumps now and then, and drops through the
/// one-way ledge every other time it stands on it.
class Walker : public engine::Component {
 public:
  void Update() override {
    auto* motor = GetComponent<engine::CharacterMotor>();
    float dt = time().deltaTime();
    if (!motor || dt <= 0) return;
    const auto& state = motor->collisionState();
    // These contacts come from the previous move, so the walker turns round one frame after it
    // touches a wall.
    if (state.right) direction_ = -1;
    if (state.left) direction_ = 1;
    // The countdown is on the right of the &&, so it runs just while the walker is grounded; time
    // in the air does not shorten the wait.
    if (motor->isGrounded() && (jumpLeft_ -= dt) <= 0) {
      jumpLeft_ = 1.6f;
      // The take-off speed for a height h is sqrt(2 * g * h): with gravity 25 and 1.3 units it is
      // sqrt(65), about 8.06. The 25 must stay equal to the gravity applied below.
      velocity_.y = std::sqrt(2.0f * 25.0f * 1.3f);
      // drops_ goes up only when the walker is on the ledge. The first time 0 % 2 lets it jump,
      // the second time 1 % 2 turns the jump into a drop.
      if (onLedge_ && (drops_++ % 2)) {
        velocity_.y = 0;
        // The request is made before the move of the same frame, which is the one it is meant for.
        motor->ignoreOneWayPlatformsThisFrame = true;
      }
    }
    velocity_.x = 1.6f * direction_;
    velocity_.y -= 25.0f * dt;
    motor->move(velocity_ * dt);
    // The vertical speed is taken back from the motor after the move, so the next frame's gravity
    // adds to that figure. The sideways speed stays the walker's own.
    velocity_ = {velocity_.x, motor->velocity().y};
    Object* on = ledge.get();
    // Height alone decides, measured from centre to centre. On the stone the walker's centre is
    // near -0.8 + 0.075 + 0.3 = -0.425, below the ledge's -0.35, so riding there does not count as
    // the ledge.
    onLedge_ = motor->isGrounded() && on && transform().position().y > on->transform().position().y;
  }
  engine::ObjectRef ledge;

 private:
  Vec2 velocity_{};
  float direction_ = 1;
  float jumpLeft_ = 1.0f;
  bool onLedge_ = false;
  int drops_ = 0;
};

/// Swings its kinematic body left and right.
class Shuttle : public engine::Component {
 public:
  void FixedUpdate() override {
    t_ += time().deltaTime();
    // The speed 0.9 * cos(1.3 t) adds up to a swing of 0.9 / 1.3, about 0.69 units to either side
    // of the start, once in some 4.8 seconds.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity({0.9f * std::cos(t_ * 1.3f), 0.0f});
  }

 private:
  float t_ = 0;
};

Object& Solid(const GalleryCard& card, const char* name, Vec2 at, Vec2 size, int layer = 0) {
  Object& o = Child(card, name, at);
  o.SetLayer(layer);
  o.AddComponent<engine::BoxCollider>(size);
  return o;
}

void TumbleSample(const GalleryCard& card) {
  Vec2 half = card.size * 0.5f;
  // One open line down the left side, along the floor and up the right side; the top stays free.
  Child(card, "Floor", {0, 0})
      .AddComponent<engine::EdgeCollider>(
          std::vector<Vec2>{{-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}});
  // A concave ramp: a slope with a notch that catches what rolls down.
  std::vector<Vec2> ramp{{-half.x, -half.y}, {0.2f, -half.y}, {0.2f, -1.1f},
                         {-0.3f, -1.1f},     {-0.5f, -0.9f},  {-half.x, 0.2f}};
  Child(card, "Ramp", {0, 0}).AddComponent<engine::PolygonCollider>(ramp);
  Object& lamp = Child(card, "Lamp", {1.4f, -1.15f});
  // As a trigger it reports what enters and leaves without blocking it.
  lamp.AddComponent<engine::BoxCollider>(Vec2{1.2f, 0.9f}).SetTrigger(true);
  auto& lit = lamp.AddComponent<TriggerLamp>();

  auto& dropper = Child(card, "Dropper", {0, 0}).AddComponent<Dropper>();
  // The colliders are kept by their base type; the painter finds out below which are boxes and
  // which are circles.
  std::vector<const engine::Collider*> shapes;
  for (int i = 0; i < 8; ++i) {
    Object& body = Child(card, "Body", {0, 0});
    auto& rb = body.AddComponent<engine::Rigidbody>();
    if (i % 2)
      shapes.push_back(&body.AddComponent<engine::CircleCollider>(0.16f));
    else
      shapes.push_back(&body.AddComponent<engine::BoxCollider>(Vec2{0.3f, 0.3f}));
    body.SetActive(false);  // waits for the dropper
    dropper.bodies.push_back(&rb);
  }

  Object& root = card.root;
  // ramp, shapes and half are captured by value because they are locals of this function, while
  // the painter goes on drawing after it returns.
  Child(card, "Drawing", {0, 0})
      .AddComponent<GalleryPainter>([&root, &lit, &lamp, ramp, shapes, half](DrawList& l,
                                                                             const DrawPlacement& at, float) {
        l.Polygon(ramp, Palette::desertRock, at);
        l.Outline(ramp, 0.04f, Palette::ink, at);
        l.Line({-half.x, -half.y}, {half.x, -half.y}, 0.06f, Palette::ink, at);
        auto lampBox = BoxOutline(root, *lamp.GetComponent<engine::BoxCollider>());
        l.Polygon(lampBox,
                  lit.inside > 0 ? Palette::coin.WithAlpha(0.55f) : Palette::panelLight.WithAlpha(0.5f), at);
        l.Outline(lampBox, 0.03f, Palette::coinDark, at);
        for (const engine::Collider* c : shapes) {
          // In the first round the bodies not yet dropped are still inactive and must not be
          // drawn.
          if (!c->object().activeInHierarchy()) continue;
          if (auto* box = dynamic_cast<const engine::BoxCollider*>(c)) {
            auto outline = BoxOutline(root, *box);
            l.Polygon(outline, Palette::wood, at);
            l.Outline(outline, 0.03f, Palette::ink, at);
          } else if (auto* ball = dynamic_cast<const engine::CircleCollider*>(c)) {
            // A circle looks the same at any angle, so its centre is enough and no outline has to
            // be transformed.
            Vec2 centre = root.transform().InverseTransformPoint(ball->object().transform().position());
            l.Circle(centre, ball->radius(), Palette::steelLight, at);
            l.Ring(centre, ball->radius(), 0.03f, Palette::ink, at);
          }
        }
        Label(l, at, {0.3f, 1.2f}, "触发 " + std::to_string(lit.inside), 0.26f, Palette::text);
        Label(l, at, {0.3f, 0.85f}, "bodies · concave ramp · trigger", 0.18f, Palette::textDim);
      });
}

void MotorSample(const GalleryCard& card) {
  Vec2 half = card.size * 0.5f;
  Solid(card, "Ground", {0, -half.y + 0.1f}, {card.size.x, 0.2f});
  // The two side walls are not painted; touching them is what turns the walker round.
  Solid(card, "Left wall", {-half.x + 0.1f, 0}, {0.2f, card.size.y});
  Solid(card, "Right wall", {half.x - 0.1f, 0}, {0.2f, card.size.y});
  // The ledge has a layer of its own, so that the motor can tell it from the solid ground on layer
  // 0.
  Object& ledge = Solid(card, "Ledge", {-1.0f, -0.35f}, {1.6f, 0.12f}, kOneWayLayer);
  Object& stone = Solid(card, "Stone", {1.2f, -0.8f}, {1.0f, 0.15f});
  stone.SetTag("StoneMove");
  engine::BodyDef kinematic;
  kinematic.type = engine::BodyType::Kinematic;
  stone.AddComponent<engine::Rigidbody>(kinematic);
  stone.AddComponent<Shuttle>();

  // The walker's centre is 0.6 above the card's lower edge and its box reaches 0.3 down, so it
  // starts 0.1 above the ground's top at 0.2 and falls onto it.
  Object& walker = Child(card, "Walker", {-1.8f, -half.y + 0.6f});
  walker.AddComponent<engine::BoxCollider>(Vec2{0.3f, 0.6f});
  auto& motor = walker.AddComponent<engine::CharacterMotor>();
  // The ledge's layer belongs in both masks: here as something to stand on, in the next one as
  // something to pass through.
  motor.platformMask = engine::LayerBit(0) | engine::LayerBit(kOneWayLayer);
  motor.oneWayPlatformMask = engine::LayerBit(kOneWayLayer);
  motor.skinWidth = 0.01f;
  walker.AddComponent<Walker>().ledge = &ledge;

  Object& root = card.root;
  Child(card, "Drawing", {0, 0})
      .AddComponent<GalleryPainter>(
          [&root, &ledge, &stone, &walker, &motor, half](DrawList& l, const DrawPlacement& at, float) {
            // The same 0.2 of height as the ground's collider, whose centre is 0.1 above the lower
            // edge.
            l.Rect({-half.x, -half.y}, {2 * half.x, 0.2f}, Palette::jungleDirt, at);
            for (Object* o : {&ledge, &stone}) {
              auto outline = BoxOutline(root, *o->GetComponent<engine::BoxCollider>());
              l.Polygon(outline, o == &ledge ? Palette::jungleLeaf : Palette::steel, at);
              l.Outline(outline, 0.03f, Palette::ink, at);
            }
            auto body = BoxOutline(root, *walker.GetComponent<engine::BoxCollider>());
            l.Polygon(body, motor.isGrounded() ? Palette::siaCoat : Palette::meiiCoat, at);
            l.Outline(body, 0.03f, Palette::ink, at);
            Label(l, at, {-2.3f, 1.2f}, motor.isGrounded() ? "着地 grounded" : "空中 airborne", 0.24f,
                  Palette::text);
            Label(l, at, {-2.3f, 0.85f}, "slopes · one-way · riding", 0.18f, Palette::textDim);
          });
}

}  // namespace

void GalleryPhysicsSamples::Register(GallerySamples& samples) {
  samples.Add("Physics · 物理", TumbleSample);
  samples.Add("Character motor · 角色移动", MotorSample);
}

}  // namespace game
