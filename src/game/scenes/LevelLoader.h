#pragma once
// Opens the next scene asynchronously and shows a progress bar while it loads.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class LevelLoader : public engine::Component {
 public:
  engine::Object* loadingScreen = nullptr;  ///< the progress bar's object, shown when a load starts
  engine::ui::Slider* slider = nullptr;
  engine::ui::Text* textProgress = nullptr;

  /// Loads the scene at list position `sceneIndex`.
  void LoadLevel(int sceneIndex);
  /// Loads the scene called `sceneName` (the try room).
  void LoadLevel(const std::string& sceneName);

  /// The progress text for a share `p` of 0..1: p × 100 as a decimal number
  /// with up to seven significant digits, then "%" ("20%", "11.11111%").
  static std::string ProgressText(float p);

 private:
  void Begin(std::shared_ptr<const engine::AsyncLoad> load, const std::string& what);
  engine::Routine LoadAsynchronously(std::shared_ptr<const engine::AsyncLoad> load);
  void Show(float p);
};

}  // namespace game
