/*
 * Switches on the intro figure that matches the saved character number and switches off the
 * others, taking character 1 when no store is bound.
 */
#include "game/level/SetPlayerIntro.h"

#include "engine/core/Object.h"
#include "engine/store/Store.h"
#include "game/progress/CacheGame.h"
#include "game/progress/ProgressKeys.h"

namespace game {

int SetPlayerIntro::FigureOf(int characterEquip) {
  return characterEquip == 1 ? 0 : (characterEquip == 2 ? 1 : -1);
}

void SetPlayerIntro::Start() {
  int equipped = CacheGame::bound() ? CacheGame::store().GetInt(ProgressKeys::CurrentCharacterEquip, 1) : 1;
  int shown = FigureOf(equipped);
  // For character 3 `shown` is -1, which equals no index, so all figures end up hidden.
  for (std::size_t i = 0; i < figures.size(); ++i)
    if (figures[i]) figures[i]->SetActive(static_cast<int>(i) == shown);
}

const FieldTable<SetPlayerIntro>& SetPlayerIntro::Fields() {
  static const auto table = FieldTable<SetPlayerIntro>().Add("figures", &SetPlayerIntro::figures);
  return table;
}

}  // namespace game
