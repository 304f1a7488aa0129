/*
 * Brings up the data side of a launch in dependency order: store, resources, file check, facade
 * binding, then the components that use them. The store and the resources become services of the
 * runtime, while CacheGame is given only a pointer to the store, so a component on the persistent
 * scene cuts that link at shutdown. Two entry points work apart from this path: one prints a store
 * opened read-only without a runtime, the other puts process-wide values back to their start.
 */
#include "game/data/ProgressSetup.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "game/data/DataFiles.h"
#include "game/data/LoadDataManager.h"
#include "game/data/LoadJsonDataFroUrl.h"
#include "game/data/SaveDataAmmo.h"
#include "game/data/SaveDataEnemy.h"
#include "game/data/SaveDataGun.h"
#include "game/data/SaveDataPlayer.h"
#include "game/progress/CacheGame.h"
#include "game/progress/GameContext.h"
#include "game/progress/GunConfig.h"
#include "game/progress/StoredDateTime.h"
#include "game/services/corehub/CorehubTicker.h"
#include "game/services/corehub/GameEntry.h"

namespace game {

namespace {

// Unbinds the facade from the store when the runtime that owns the store shuts
// down (scenes go before services).
class ProgressBinding : public engine::Component {
 public:
  explicit ProgressBinding(engine::Store& store) : store_(store) {}
  void OnDestroy() override {
    // The address check keeps this component from unbinding a facade that has since been bound to
    // another store.
    if (CacheGame::bound() && &CacheGame::store() == &store_) CacheGame::Unbind();
  }

 private:
  engine::Store& store_;
};

// The development ad service reports videos as watched unless the environment
// says SALVO_DEV_ADS=fail, so that the failure paths can be played.
void ConfigureAds(engine::Runtime& runtime) {
  Corehub::AdComponent& ads = Corehub::GameEntry::Ad();
  ads.SetLog(&runtime.log());
  const char* mode = std::getenv("SALVO_DEV_ADS");
  bool fail = mode && std::string(mode) == "fail";
  ads.SetRewardedResult(fail ? Corehub::AdComponent::RewardedResult::Failed
                             : Corehub::AdComponent::RewardedResult::Watched);
}

double ShortestFloat(float f) {
  char text[32];
  // Without a precision, to_chars writes the shortest decimal text that reads back as the same
  // float. So 0.1f is dumped as 0.1, where plain widening to double would give
  // 0.10000000149011612. The size less one leaves room for the terminator.
  auto [end, ec] = std::to_chars(text, text + sizeof text - 1, f);
  *end = '\0';
  return ec == std::errc() ? std::strtod(text, nullptr) : f;
}

}  // namespace

std::string ProgressSetup::Open(engine::Runtime& runtime, const std::string& dataDir,
                                const std::string& assetsDir, const std::string& remoteGunsUrl) {
  std::string error;
  std::unique_ptr<engine::Store> opened = engine::Store::Open(dataDir, runtime.log(), error);
  if (!opened) return error;
  opened->AttachTo(runtime.device());
  engine::Store& store = runtime.SetService(std::move(opened));
  engine::Resources& resources = runtime.SetService(std::make_unique<engine::Resources>(assetsDir));
  // Checked before the facade is bound, so a broken data file ends the start with CacheGame still
  // as it was.
  if (std::string fault = CheckAllDataFiles(resources); !fault.empty()) return fault;
  StoredDateTime::UpgradeWallClockValues(store, runtime.log());
  CacheGame::Bind({&store, &runtime.clock(), {}});
  ConfigureAds(runtime);

  engine::Scene& persistent = runtime.scenes().persistent();
  // The store must be bound by now, because the loader applies the stored step counters at
  // creation and those are read through CacheGame.
  persistent.Build("Progress", nullptr, [&](engine::Object& o) {
    o.AddComponent<ProgressBinding>(store);
    o.AddComponent<Corehub::CorehubTicker>();
    o.AddComponent<LoadDataManager>();
  });
  if (!remoteGunsUrl.empty())
    persistent.Build("RemoteGunData", nullptr,
                     [&](engine::Object& o) { o.AddComponent<LoadJsonDataFroUrl>().url = remoteGunsUrl; });
  return {};
}

int ProgressSetup::DumpStore(const std::string& dataDir, std::FILE* out, std::FILE* err) {
  engine::Log log;
  log.SetConsoleEnabled(false);
  std::string error;
  engine::StoreOpenOptions options;
  options.readOnly = true;
  std::unique_ptr<engine::Store> store = engine::Store::Open(dataDir, log, error, options);
  if (!store) {
    std::fprintf(err, "salvo: %s\n", error.c_str());
    return 1;
  }
  // The ordered variant keeps keys in the order the store lists them; the plain json type would
  // sort them.
  nlohmann::ordered_json all = nlohmann::ordered_json::object();
  for (const engine::Store::Entry& e : store->Entries()) {
    switch (e.type) {
      case engine::Store::ValueType::Int:
        all[e.key] = e.intValue;
        break;
      case engine::Store::ValueType::Float:
        all[e.key] = ShortestFloat(e.floatValue);
        break;
      case engine::Store::ValueType::Text:
        all[e.key] = e.textValue;
        break;
    }
  }
  // Invalid UTF-8 in a stored text comes out as the replacement character; with the default
  // handler dump would throw.
  std::string text = all.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::fprintf(out, "%s\n", text.c_str());
  return 0;
}

void ProgressSetup::ResetProcessState() {
  CacheGame::Unbind();
  SaveDataGun::gunContainer = {};
  SaveDataPlayer::playerContainer = {};
  SaveDataEnemy::enemyContainer = {};
  SaveDataAmmo::ammoDataContainer = {};
  GunConfig::SetPlaceholders();
  GameContext::SetInitialValues();
  Corehub::GameEntry::Reset();
}

}  // namespace game
