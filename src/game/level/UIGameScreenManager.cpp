#include "game/level/UIGameScreenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

namespace {
void SetActive(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UIGameScreenManager::Awake() {
  current = this;
  DeclareMethod("HideWarningLeft", [this] { SetActive(warningLeft, false); });
  DeclareMethod("HideWarningRight", [this] { SetActive(warningRight, false); });
}

void UIGameScreenManager::OnDestroy() {
  if (current == this) current = nullptr;
}

void UIGameScreenManager::ActiveObjGo(int direction) {
  // Which arrow, how it is turned, and which bounce plays (the other one pauses).
  struct GoArrow {
    bool right;
    float rotation;
    bool bounceX;
  };
  static constexpr GoArrow kArrows[] = {{true, 90, true},   {true, 180, false},  {true, 0, false},
                                        {false, 270, true}, {false, 180, false}, {false, 0, false}};
  if (direction < 0 || direction > 5) return;
  const GoArrow& a = kArrows[direction];
  SetActive(a.right ? objGoRight : objGoLeft, true);
  SetActive(a.right ? objGoLeft : objGoRight, false);
  if (engine::Object* arrow = a.right ? objRightArrown : objLeftArrown)
    arrow->transform().SetLocalRotation(a.rotation);
  auto& tweens = scene().tweens();
  tweens.Restart(a.bounceX ? "GO_X" : "GO_Y");
  tweens.Pause(a.bounceX ? "GO_Y" : "GO_X");
}

void UIGameScreenManager::DeactiveObjGo() {
  SetActive(objGoLeft, false);
  SetActive(objGoRight, false);
}

void UIGameScreenManager::ShowWarning(engine::Object* warning, const char* hideCall) {
  SetActive(warning, true);
  CancelInvoke(hideCall);
  Invoke(hideCall, kWarningSeconds);
}

void UIGameScreenManager::ActiveWarningLeft() { ShowWarning(warningLeft, "HideWarningLeft"); }
void UIGameScreenManager::ActiveWarningRight() { ShowWarning(warningRight, "HideWarningRight"); }

engine::Object* UIGameScreenManager::ExitDoor() {
  if (objDoorMissionComplete) return objDoorMissionComplete;
  for (const auto& o : scene().objects())
    if (o->CompareTag("MissionComplete") && !o->destroyRequested()) return objDoorMissionComplete = o.get();
  return nullptr;
}

void UIGameScreenManager::ActiveDoorMissionComplete() {
  if (engine::Object* door = ExitDoor())
    door->SetActive(true);
  else
    log().Error("UIGameScreenManager: the level has no exit door");
}

const FieldTable<UIGameScreenManager>& UIGameScreenManager::Fields() {
  using U = UIGameScreenManager;
  static const auto table = FieldTable<U>()
                                .Add("objDoorMissionComplete", &U::objDoorMissionComplete)
                                .Add("objGoLeft", &U::objGoLeft)
                                .Add("objGoRight", &U::objGoRight)
                                .Add("objLeftArrown", &U::objLeftArrown)
                                .Add("objRightArrown", &U::objRightArrown)
                                .Add("warningLeft", &U::warningLeft)
                                .Add("warningRight", &U::warningRight);
  return table;
}

}  // namespace game
