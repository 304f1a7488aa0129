#pragma once
// What the files of GameScreenManager share: small helpers on the HUD's
// widgets. The class is written in one file per section: GameScreenManager.cpp
// (creation and start), GameScreenManagerGuns.cpp, GameScreenManagerCounters.cpp
// (counters and results), GameScreenManagerRevive.cpp (death and revive),
// GameScreenManagerControls.cpp (touch controls), GameScreenManagerLeaving.cpp.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::session_parts {

inline void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

inline void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

inline engine::ui::Button* ButtonOf(engine::ui::Image* image) {
  return image ? image->object().GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace game::session_parts
