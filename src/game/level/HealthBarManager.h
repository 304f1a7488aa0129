#pragma once
// The HUD's segmented health bar: segments of 10 health each, as many shown
// as the character's full health reaches, all in one colour that tells how
// much of the whole is left (blue, yellow, red).

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Picture.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
}

namespace game {

class Bar;

class HealthBarManager : public engine::Component {
 public:
  static inline HealthBarManager* current = nullptr;

  /// In order of increasing Health.
  std::vector<Bar*> bars;
  engine::ui::Picture sprBlue;
  engine::ui::Picture sprYellow;
  engine::ui::Picture sprRed;
  /// How many segments the character uses.
  int maxIndex = 0;
  float totalHealth = 0;

  void Awake() override { current = this; }
  void OnDestroy() override;

  void SetBar(float total);
  void TakeHealthBar(float health);
  void HealBar(float health);
  /// How full the bar looks: the filled share of the segments shown, 0..1
  /// (1 before the bar is set up).
  float ShownShare() const;
  /// The colour picture for a share `ratio` of the whole health.
  void CheckColor(engine::ui::Image& image, float ratio) const;

  /// Builds the bar under a HUD element: `segments` segments of 10 health
  /// (10, 20, ...) in a row filling `parent`'s rectangle, in the game's style.
  static HealthBarManager& Make(engine::Object& parent, int segments);

 private:
  template <class Step>
  void Follow(float health, Step step);
};

}  // namespace game
