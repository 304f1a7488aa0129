#pragma once
// Shows the intro figure of the equipped character: character 1 the first
// figure, character 2 the second; the others have none.

#include <vector>

#include "engine/core/Component.h"
#include "game/base/MapFields.h"

namespace game {

class SetPlayerIntro : public engine::Component {
 public:
  std::vector<engine::Object*> figures;  ///< the intro figures, first and second

  void Start() override;
  /// The figure index of a character number, or -1 for none.
  static int FigureOf(int characterEquip);

  static const FieldTable<SetPlayerIntro>& Fields();
};

}  // namespace game
