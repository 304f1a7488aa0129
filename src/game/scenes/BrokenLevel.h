#pragma once
// What happens when a level's map cannot be built. A level opened on its own
// (salvo --scene) ends the run: the failure line goes to the application,
// which prints it and exits with 1. A level reached through the game's own
// flow shows the notice and goes back home through the loading scene; while no
// home scene is registered, the refusal panel stays up instead.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace game {

class BrokenLevel : public engine::Component {
 public:
  /// The notice shown over the game when a level cannot be opened.
  static constexpr const char* kNotice = "关卡数据损坏，无法进入";
  /// Real seconds the notice shows before the way back home.
  static constexpr float kSecondsBeforeHome = 2.0f;

  /// The scene the run was started on and, once it failed to build, why.
  struct Launch {
    std::string scene;
    std::string failure;
  };

  /// Remembers that the run starts on `scene` (salvo --scene).
  static void StartOn(engine::Runtime& runtime, const std::string& scene);
  /// The line that ends the run, or "" while there is none.
  static std::string Failure(engine::Runtime& runtime);
  /// A level built: a later failure of it is one of the game's own flow.
  static void Built(engine::Runtime& runtime);
  /// `level` (a scene name) could not be built into `scene` for `why`.
  static void Report(engine::Scene& scene, const std::string& level, const std::string& why);

  void Start() override;

 private:
  engine::Routine BackHome();
};

}  // namespace game
