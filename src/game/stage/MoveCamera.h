#pragma once
// The camera anchor of a boss level's intro run: the anchor (which the camera
// follows) runs right carrying the intro figure of the equipped character
// while the real player is hidden; near the run's end the boss appears, and 2
// seconds later the view is handed over: the cinematic plays, the ready screen
// shows and the real player takes the figure's place, facing back. The run
// holds while the player is dead and goes on past its stop point once
// StartMove is called (the "StartMove" message of the chase boss), until
// StopMove stops it where it is ("StopMove", the chase boss's death).

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class MoveCamera : public engine::Component {
 public:
  MoveCamera();

  float speed = 1;
  float xIntro = 5;  ///< run length
  float xBoss = 0;   ///< how far before the run's end the boss is shown
  /// Intro figures, one per character: character 1 the first, 2 the second.
  std::vector<engine::ObjectRef> playerintro;
  /// The figure (index into `playerintro`) for every other character.
  int otherCharacterFigure = 2;
  engine::ObjectRef player;       ///< the real player
  engine::ObjectRef canvasReady;  ///< the ready screen
  engine::ObjectRef boss;
  engine::ObjectRef posBoss;  ///< the boss's entry position
  engine::ObjectRef cam;      ///< the camera with the cinematic controller
  /// Plays the HUD's entry animation "UI_GAME_CREEN" (the HUD sets it).
  std::function<void()> playHudEntry;

  // Runtime state.
  float xStart = 0, xStop = 0, xSpawBoss = 0;
  bool stSpawBoss = false;  ///< the boss has been shown
  bool stmove = false;      ///< StartMove was called: run on past the stop
  bool setidle = false;     ///< the figure has stopped and turned

  void Start() override;
  void Update() override;
  /// Lets the run continue past its stop point and plays the HUD's entry animation.
  void StartMove();
  /// Stops the run where it is, for good.
  void StopMove();
  /// The figure the equipped character uses (null when none is set).
  engine::Object* Figure() const;

 private:
  void HandOver();
  static void PlayAnimation(engine::Object& figure, const char* name, bool loop);
  static void Mirror(engine::Object& figure);
};

}  // namespace game
