/*
 * Builds a JSON account of a run and writes it to disk. Write calls Make, which takes either the
 * campaign's totals or a single Level entry, then adds the loop's timing and, if there are any,
 * the sound cues. Level reads globals and current screen objects as they stand at the call, so it
 * has to run before they are reset for another level. Keys come out in the order they are
 * assigned, because ordered_json keeps insertion order.
 */
#include "game/autoplay/RunReport.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/autoplay/Campaign.h"
#include "game/autoplay/Pilot.h"
#include "game/base/LaunchSettings.h"
#include "game/level/DialogVictory.h"
#include "game/level/GameScreenManager.h"
#include "game/level/UIGameScreenManager.h"
#include "game/player/HealPlayerManager.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/ProgressKeys.h"
#include "game/progress/TimeManager.h"

namespace game {

namespace {

// When the run's sound was mixed offline (--audio-out): the tick at which each
// music clip and each effect started, so that a listener or a test can find
// them in the sound file (tick t starts at frame t × frames_per_tick).
nlohmann::ordered_json SoundCues(engine::Runtime& runtime) {
  using json = nlohmann::ordered_json;
  const engine::Audio* audio = runtime.Service<engine::Audio>();
  // The null JSON value tells Make to leave the "sound" key out altogether.
  if (!audio || !audio->offline()) return nullptr;
  constexpr long long kFramesPerTick = engine::Audio::kSampleRate / 60;
  json music = json::array(), effects = json::object();
  for (const engine::Audio::Cue& cue : audio->cues()) {
    // Integer division rounds down to the tick in which the cue began: at a sample rate of 48000 a
    // tick is 800 frames, so frame 1650 falls in tick 2.
    const long long tick = cue.frame / kFramesPerTick;
    const std::string& name = audio->NameOf(cue.clip);
    if (cue.music)
      music.push_back({{"tick", tick}, {"clip", name}});
    else
      effects[name].push_back(tick);
  }
  return {{"sample_rate", engine::Audio::kSampleRate},
          {"frames_per_tick", kFramesPerTick},
          {"music", music},
          {"effects", effects}};
}

}  // namespace

nlohmann::ordered_json RunReport::Level(engine::Runtime& runtime, int character) {
  using json = nlohmann::ordered_json;
  const engine::Scene* scene = runtime.scenes().active();
  json report;
  report["scene"] = scene ? json(scene->name()) : json(nullptr);
  report["mode"] = GameContext::numHard;
  // With no store bound, a character of 0 stays 0 in the report; with one, a missing entry counts
  // as character 1.
  if (character == 0 && CacheGame::bound())
    character = CacheGame::store().GetInt(ProgressKeys::CurrentCharacterEquip, 1);
  report["character"] = character;
  // A try room has no result dialog: leaving it by its door is how a trial is finished.
  const Pilot* pilot = runtime.Service<Pilot>();
  // Victory is settled first, so a run with both the mission complete and the player dead reports
  // "victory"; with neither it reports "timeout".
  const bool victory = GameContext::isMissionComplete || (pilot && pilot->trialEnded());
  const bool defeat = !victory && GameContext::playerDie;
  report["result"] = victory ? "victory" : (defeat ? "defeat" : "timeout");
  const UIGameScreenManager* hud = UIGameScreenManager::current;
  const GameScreenManager* session = GameScreenManager::current;
  json rank = nullptr;  // known once a result dialog has ranked the run (the intro ranks nothing)
  // A defeat needs no dialog to be ranked. A victory reads the dialog's rank only while the dialog
  // is showing, so a report taken between winning and its appearance has a null rank.
  if (defeat)
    rank = "F";
  else if (victory && hud && hud->dialogVictory && hud->dialogVictory->object().activeInHierarchy() &&
           !GameContext::isSceneIntro)
    rank = DialogVictory::RankName(hud->dialogVictory->rank);
  report["rank"] = rank;
  report["seconds"] = TimeManager::current ? json(TimeManager::current->totalSecond) : json(nullptr);
  report["coins"] = session ? json(session->coinEarned) : json(nullptr);
  report["kills"] = GameContext::totalEnemyDieInStage;
  report["health_lost"] = session ? json(HealPlayerManager::percentHealthLost) : json(nullptr);
  report["deaths"] = hud ? json(hud->coutNumberShowDialogRevive) : json(nullptr);
  return report;
}

nlohmann::ordered_json RunReport::Make(engine::Runtime& runtime, const LaunchSettings& settings,
                                       const Timing& timing) {
  using json = nlohmann::ordered_json;
  json report;
  const Pilot* pilot = runtime.Service<Pilot>();
  // A campaign's "mode" comes from the launch settings, while a single level's is the GameContext
  // number. The else branch assigns the whole object, so shared keys must be added after it.
  if (const Campaign* campaign = pilot ? pilot->campaign() : nullptr) {
    report["mode"] = settings.mode;
    report["levels"] = campaign->LevelsSoFar();
    report["purchases"] = campaign->purchases();
    report["claims"] = campaign->claims();
    report["ending"] = campaign->ending().empty() ? json("timeout") : json(campaign->ending());
    report["coins"] = CacheGame::bound() ? json(CacheGame::GetTotalCoins()) : json(nullptr);
    report["gems"] = CacheGame::bound() ? json(CacheGame::GetTotalGems()) : json(nullptr);
    // Counts 60 frames to the second of game time, however long they took to run: 5400 frames give
    // 90.0.
    report["game_seconds"] = static_cast<double>(timing.frames) / 60.0;
  } else {
    report = Level(runtime, settings.character);
  }
  report["frames"] = timing.frames;
  report["update_ms_mean"] = timing.updateMsMean;
  report["update_ms_max"] = timing.updateMsMax;
  if (json sound = SoundCues(runtime); !sound.is_null()) report["sound"] = std::move(sound);
  return report;
}

std::string RunReport::Write(engine::Runtime& runtime, const LaunchSettings& settings, const Timing& timing,
                             const std::string& path) {
  // Opening truncates, so an earlier report at this path is gone even if the writing then fails.
  std::ofstream out(path, std::ios::trunc);
  if (!out) return "cannot write the report " + path + ": " + std::strerror(errno);
  out << Make(runtime, settings, timing).dump(2) << "\n";
  // Closing flushes what is still buffered, so the check after it also catches a late failure such
  // as a full disk.
  out.close();
  if (!out) return "cannot write the report " + path;
  return {};
}

}  // namespace game
