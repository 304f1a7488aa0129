#pragma once
// The splash screen: the game's title over its sky, the start-screen music,
// and after the presentation the way on to the loading scene (and home).

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace game {

/// The splash scene's own component.
class SplashScreen : public engine::Component {
 public:
  /// Seconds of real time the presentation lasts.
  float presentationSeconds = 2.5f;

  void Start() override;
  /// Sets the loading target to the home scene and opens "Loading".
  void LoadScenesHome();

 private:
  engine::Routine Present();
};

class SplashScene {
 public:
  static constexpr const char* kName = "Splash";
  static void Build(engine::SceneLoad& load);
};

}  // namespace game
