#pragma once
// The stress scene's physics hosted the way a conventional engine hosts it,
// for comparison: every collider the scene simulates — terrain, bodies,
// triggers, bullets, hurt boxes, markers — as a fixture of a Box2D body of
// its own in a separate b2World (triggers as sensors), body-less moving
// colliders on kinematic bodies, Rigidbody colliders on bodies of their kind.
// Before each step the mirror follows the scene: a collider seen for the
// first time gets its body, one switched off (a pooled instance returned)
// has its body disabled until it comes back, and every body is placed where
// its collider's object is, dynamic ones with their velocity, as an engine
// that owns the transforms writes them into the physics each frame. So the
// mirror is built in the same run from the same collider list and stepped
// with the same moves. Only Step is the figure; following the scene is not.

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bench_support {

class ConventionalWorld {
 public:
  explicit ConventionalWorld(engine::Vec2 gravity) : world_(b2Vec2(gravity.x, gravity.y)) {}
  ConventionalWorld(const ConventionalWorld&) = delete;
  ConventionalWorld& operator=(const ConventionalWorld&) = delete;

  /// Brings the mirror up to date with what `scene` simulates now.
  void Follow(const engine::Scene& scene) {
    ++generation_;
    for (const auto& object : scene.objects()) {
      if (!object->activeInHierarchy()) continue;
      for (const auto& component : object->components())
        if (auto* collider = dynamic_cast<const engine::Collider*>(component.get());
            collider && collider->isSimulated())
          Place(*collider);
    }
    for (auto& [collider, mirror] : mirrors_)
      if (mirror.generation != generation_ && mirror.body->IsEnabled()) mirror.body->SetEnabled(false);
  }

  /// One step of the mirror as the engine steps its own world; milliseconds.
  double Step(float seconds) {
    auto start = std::chrono::steady_clock::now();
    world_.Step(seconds, 8, 3);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  int bodies() const { return world_.GetBodyCount(); }
  int sensors() const { return sensors_; }

 private:
  struct Mirror {
    b2Body* body = nullptr;
    unsigned generation = 0;
  };

  void Place(const engine::Collider& collider) {
    Mirror& mirror = mirrors_[&collider];
    if (!mirror.body) mirror.body = Make(collider);
    mirror.generation = generation_;
    if (!mirror.body->IsEnabled()) mirror.body->SetEnabled(true);
    const engine::Transform& t = collider.object().transform();
    const engine::Vec2 p = t.position();
    const float angle = t.rotation() * b2_pi / 180.0f;
    const b2Transform& now = mirror.body->GetTransform();
    if (now.p.x != p.x || now.p.y != p.y || now.q.GetAngle() != angle)
      mirror.body->SetTransform(b2Vec2(p.x, p.y), angle);
    if (mirror.body->GetType() == b2_dynamicBody)
      if (const engine::Rigidbody* rb = collider.attachedRigidbody()) {
        const engine::Vec2 v = rb->velocity();
        mirror.body->SetLinearVelocity(b2Vec2(v.x, v.y));
      }
  }

  b2Body* Make(const engine::Collider& collider) {
    b2BodyDef def;
    const engine::Rigidbody* rb = collider.attachedRigidbody();
    if (rb)
      def.type = rb->bodyType() == engine::BodyType::Dynamic     ? b2_dynamicBody
                 : rb->bodyType() == engine::BodyType::Kinematic ? b2_kinematicBody
                                                                 : b2_staticBody;
    else
      def.type = collider.isTrigger() ? b2_kinematicBody : b2_staticBody;  // triggers move with their objects
    def.fixedRotation = true;
    b2Body* body = world_.CreateBody(&def);
    engine::ColliderShape shape;
    collider.DescribeShape(shape);
    const engine::Vec2 scale = collider.object().transform().lossyScale();
    auto scaled = [&](engine::Vec2 p) { return b2Vec2(p.x * scale.x, p.y * scale.y); };
    b2FixtureDef fixture;
    fixture.isSensor = collider.isTrigger();
    fixture.density = 1;
    sensors_ += fixture.isSensor ? 1 : 0;
    using Kind = engine::ColliderShape::Kind;
    if (shape.kind == Kind::Circle) {
      b2CircleShape circle;
      circle.m_p = scaled(shape.center);
      circle.m_radius = std::max(0.01f, shape.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
      fixture.shape = &circle;
      body->CreateFixture(&fixture);
    } else if (shape.kind == Kind::Polygon && shape.points.size() >= 3 &&
               shape.points.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) {
      std::vector<b2Vec2> points;
      for (engine::Vec2 p : shape.points) points.push_back(scaled(p));
      b2PolygonShape polygon;
      polygon.Set(points.data(), static_cast<int>(points.size()));  // the convex hull
      fixture.shape = &polygon;
      body->CreateFixture(&fixture);
    } else if (shape.points.size() >= 2) {
      // Terrain outlines and chains: as a chain, the conventional host of long outlines.
      std::vector<b2Vec2> points;
      for (engine::Vec2 p : shape.points) points.push_back(scaled(p));
      b2ChainShape chain;
      if (shape.kind == Kind::Polyline || points.size() < 3)
        chain.CreateChain(points.data(), static_cast<int>(points.size()), points.front(), points.back());
      else
        chain.CreateLoop(points.data(), static_cast<int>(points.size()));
      fixture.shape = &chain;
      body->CreateFixture(&fixture);
    }
    return body;
  }

  b2World world_;
  std::unordered_map<const engine::Collider*, Mirror> mirrors_;
  unsigned generation_ = 0;
  int sensors_ = 0;
};

}  // namespace bench_support
