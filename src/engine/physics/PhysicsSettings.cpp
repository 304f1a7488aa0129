/*
 * Holds layer names and the layer collision matrix, one instance per Runtime, created on demand
 * through Of. Names resolve to numbers and numbers to mask bits; bad input is logged or answered
 * with a neutral value. The matrix is kept symmetric, and its version number tells readers when to
 * look again.
 */
#include "engine/physics/PhysicsSettings.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

PhysicsSettings::PhysicsSettings(Log& log) : log_(log) {
  names_[0] = "Default";
  matrix_.fill(kAllLayers);
}

PhysicsSettings& PhysicsSettings::Of(Runtime& runtime) {
  if (PhysicsSettings* existing = runtime.Service<PhysicsSettings>()) return *existing;
  return runtime.SetService(std::make_unique<PhysicsSettings>(runtime.log()));
}

void PhysicsSettings::SetLayerName(int layer, std::string name) {
  if (!Valid(layer) || name.empty()) {
    log_.Error("Physics layer " + std::to_string(layer) + " cannot be named \"" + name + "\"");
    return;
  }
  // Clearing the old holder first keeps names unique, so NameToLayer has one answer. Renaming a
  // layer to its current name also works, because it is cleared and then written again.
  for (auto& other : names_)
    if (other == name) other.clear();
  names_[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& PhysicsSettings::LayerToName(int layer) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  return Valid(layer) ? names_[static_cast<std::size_t>(layer)] : kNone;
}

int PhysicsSettings::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty search would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

LayerMask PhysicsSettings::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0)
      log_.Error("Unknown physics layer: " + std::string(name));
    else
      mask |= LayerBit(layer);
  }
  return mask;
}

void PhysicsSettings::SetLayerCollision(int a, int b, bool collide) {
  if (!Valid(a) || !Valid(b)) {
    log_.Error("Physics layer collision " + std::to_string(a) + "/" + std::to_string(b) + " out of range");
    return;
  }
  // Both rows are edited to stay symmetric: switching off 3 and 5 clears bit 5 in row 3 and bit 3
  // in row 5.
  auto set = [&](int row, int column) {
    LayerMask& bits = matrix_[static_cast<std::size_t>(row)];
    bits = collide ? (bits | LayerBit(column)) : (bits & ~LayerBit(column));
  };
  set(a, b);
  set(b, a);
  ++matrixVersion_;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
  return Valid(a) && Valid(b) && (matrix_[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

LayerMask PhysicsSettings::CollisionMask(int layer) const {
  return Valid(layer) ? matrix_[static_cast<std::size_t>(layer)] : LayerMask{0};
}

}  // namespace engine
