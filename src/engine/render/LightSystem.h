#pragma once
/// \file LightSystem.h
/// The lights of a scene that are switched on (LightSource lists and unlists
/// itself), for the Darkness to read when it draws. A scene gets the system
/// with its first light; it does nothing on the tick.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class LightSource;

class LightSystem : public SceneSystem {
 public:
  LightSystem() = default;
  ~LightSystem() override;

  void List(LightSource& light);
  void Unlist(LightSource& light);
  /// The lights switched on now, in no promised order.
  std::span<LightSource* const> lights() const { return {lights_.data(), lights_.size()}; }

 private:
  std::vector<LightSource*> lights_;
};

}  // namespace engine
