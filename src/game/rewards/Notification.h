#pragma once
// The on-screen notice: one short text over any screen that fades in, stays
// two seconds and fades out, on real time so that it also runs while a level
// is halted. The first Notification made becomes `mInstance` and lives for
// the whole run (Ensure builds it in the persistent scene); any later one
// removes its own object at creation.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
class Runtime;
class Scene;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class Notification : public engine::Component {
 public:
  static inline Notification* mInstance = nullptr;

  engine::ui::Text* lblNotification = nullptr;
  /// The backdrop; its object is the part of the notice that shows and hides.
  engine::ui::Image* imgFade = nullptr;

  /// Real seconds the notice stays before fading, and the fade-out that follows.
  static constexpr float kShowSeconds = 2.0f;
  static constexpr float kFadeSeconds = 1.0f;
  /// Real seconds of the "NOTIFY" tween (fade and pop in).
  static constexpr float kTweenSeconds = 0.25f;

  /// The live notice; when none is registered, the first one found in `scene`.
  static Notification* Instance(engine::Scene* scene = nullptr);
  /// The live notice, built in the persistent scene (on its own top canvas)
  /// when there is none. Also routes the progress facade's notices to it.
  static Notification& Ensure(engine::Runtime& runtime);

  /// Shows `text`: a notice already up takes the new text and starts its
  /// three seconds again.
  void ShowNotification(const std::string& text);
  void ShowMessenger(const std::string& text) { ShowNotification(text); }

  /// True while the backdrop is shown.
  bool isShowing() const;
  /// The text shown (or last shown).
  const std::string& text() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine HideAfterDelay();
  void MakeTween();
  bool tweenMade_ = false;
};

}  // namespace game
