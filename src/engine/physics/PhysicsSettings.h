#pragma once
/// \file PhysicsSettings.h
/// The process-wide physics settings of one Runtime: the names of the 32
/// layers (Object::layer() is the number), the collision matrix between
/// layers, and the gravity that new worlds start with. The game fills them
/// once at launch; every scene's PhysicsWorld reads them.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Runtime;
class Log;

class PhysicsSettings {
 public:
  /// Number of layers; layer numbers are 0..kLayerCount-1.
  static constexpr int kLayerCount = 32;

  /// Layer 0 is named "Default"; every pair of layers collides.
  explicit PhysicsSettings(Log& log);

  /// The settings of `runtime`, made (with the defaults) on first use.
  static PhysicsSettings& Of(Runtime& runtime);

  // ---- layer names ----
  /// Names layer `layer`. An out-of-range number or an empty name is refused
  /// with a logged error; a name already used by another layer moves to this one.
  void SetLayerName(int layer, std::string name);
  /// The name of `layer`, or "" when it has none or is out of range.
  const std::string& LayerToName(int layer) const;
  /// The number of the layer called `name`, or -1.
  int NameToLayer(std::string_view name) const;
  /// The mask of the named layers. An unknown name is logged as an error and
  /// adds nothing.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;

  // ---- collision matrix ----
  /// Whether colliders on layers `a` and `b` meet (solid contacts, triggers);
  /// symmetric. Queries do not use the matrix, only their own masks.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  /// The layers that `layer` meets.
  LayerMask CollisionMask(int layer) const;
  /// Changes with every edit of the matrix (worlds refilter their contacts then).
  std::uint32_t matrixVersion() const { return matrixVersion_; }

  // ---- gravity ----
  /// Gravity of worlds created from now on (units/s²). Default (0, -25).
  Vec2 gravity() const { return gravity_; }
  void SetGravity(Vec2 gravity) { gravity_ = gravity; }

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }

  Log& log_;
  std::array<std::string, kLayerCount> names_{};
  std::array<LayerMask, kLayerCount> matrix_{};
  std::uint32_t matrixVersion_ = 0;
  Vec2 gravity_{0.0f, -25.0f};
};

}  // namespace engine
