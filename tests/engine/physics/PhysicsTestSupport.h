#pragma once
// Small builders shared by the physics tests: objects with a body of a given
// kind and a collider, and a component that writes down every contact.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

/// How an object takes part: with a body of one of the three kinds, or with none.
enum class Kind { Dynamic, Kinematic, Static, Bodyless };

inline const char* KindName(Kind k) {
  switch (k) {
    case Kind::Dynamic:
      return "Dynamic";
    case Kind::Kinematic:
      return "Kinematic";
    case Kind::Static:
      return "Static";
    case Kind::Bodyless:
      return "Bodyless";
  }
  return "?";
}

inline engine::BodyType BodyTypeOf(Kind k) {
  return k == Kind::Dynamic     ? engine::BodyType::Dynamic
         : k == Kind::Kinematic ? engine::BodyType::Kinematic
                                : engine::BodyType::Static;
}

/// Builds `name` at `at` with a body of `kind` (dynamic bodies float: gravity
/// scale 0) and whatever `shape` adds.
inline engine::Object& Place(engine::Scene& scene, std::string name, engine::Vec2 at, Kind kind,
                             const std::function<void(engine::Object&)>& shape) {
  return scene.Build(std::move(name), nullptr, [&](engine::Object& o) {
    o.transform().SetPosition(at);
    if (kind != Kind::Bodyless) {
      engine::BodyDef def;
      def.type = BodyTypeOf(kind);
      def.gravityScale = 0.0f;
      o.AddComponent<engine::Rigidbody>(def);
    }
    shape(o);
  });
}

/// A box collider builder for Place.
inline std::function<void(engine::Object&)> Box(engine::Vec2 size, bool trigger, engine::Vec2 offset = {}) {
  return [=](engine::Object& o) { o.AddComponent<engine::BoxCollider>(size, offset).SetTrigger(trigger); };
}

/// Writes "<own object> <event> <other object>" into a shared journal.
class ContactLog : public engine::Component {
 public:
  explicit ContactLog(std::vector<std::string>& journal) : journal_(journal) {}
  void OnTriggerEnter2D(engine::Collider& other) override { Note("enter", other); }
  void OnTriggerStay2D(engine::Collider& other) override { Note("stay", other); }
  void OnTriggerExit2D(engine::Collider& other) override { Note("exit", other); }
  void OnCollisionEnter2D(engine::Collider& other) override { Note("hit", other); }

 private:
  void Note(const char* what, engine::Collider& other) {
    journal_.push_back(object().name() + " " + what + " " + other.object().name());
  }
  std::vector<std::string>& journal_;
};

/// The journal without its "stay" lines (for tests about beginnings and ends).
inline std::vector<std::string> WithoutStays(const std::vector<std::string>& journal) {
  std::vector<std::string> out;
  for (const auto& line : journal)
    if (line.find(" stay ") == std::string::npos) out.push_back(line);
  return out;
}

}  // namespace physics_test
