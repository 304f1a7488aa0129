#pragma once
// The loading scene: a random backdrop and tip, the reset of the per-level
// state, and the asynchronous load of the scene the loading target names.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Picture.h"
#include "game/base/SceneNames.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class LevelLoader;

class LoadingManager : public engine::Component {
 public:
  engine::ui::Image* background = nullptr;
  engine::ui::Text* tip = nullptr;
  std::vector<engine::ui::Picture> arrSprite;
  std::vector<std::string> tips;
  LevelLoader* loader = nullptr;

  void Start() override;
};

class LoadingScene {
 public:
  static constexpr const char* kName = SceneNames::kLoadingName;
  static void Build(engine::SceneLoad& load);
  /// The tips shown while loading.
  static std::vector<std::string> Tips();
};

}  // namespace game
