#pragma once
// A falling crate: once seen, each physics step it traces a line to its
// ground probe against the wall layer; while the line meets something it is
// held still, otherwise it falls freely.

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class BarrierScript : public engine::Component {
 public:
  engine::Object* groundProbe = nullptr;  ///< the point below the crate the line runs to
  bool seen = false;

  void OnBecameVisible() override { seen = true; }
  void FixedUpdate() override;

  static const FieldTable<BarrierScript>& Fields();
};

}  // namespace game
