/*
 * Starts one HTTP fetch in Awake, polls it from Update and handles the result once, on the update
 * that finds it done. A body that parses replaces SaveDataGun::gunContainer whole; any other
 * outcome leaves that container alone and logs a warning.
 */
#include "game/data/LoadJsonDataFroUrl.h"

#include "engine/core/Log.h"
#include "engine/net/HttpFetch.h"
#include "game/data/SaveDataGun.h"

namespace game {

namespace {
// A downloaded text goes to the log as it is, except control characters, which
// could otherwise drive the terminal the log is shown on.
std::string Printable(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7f) c = '?';
  return out;
}
}  // namespace

LoadJsonDataFroUrl::LoadJsonDataFroUrl() = default;
// Defined here, where HttpFetch is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
LoadJsonDataFroUrl::~LoadJsonDataFroUrl() = default;

void LoadJsonDataFroUrl::Awake() {
  if (url.empty()) {
    finished_ = true;
    return;
  }
  engine::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  request.maxBodyBytes = maxBytes;
  fetch_ = std::make_unique<engine::HttpFetch>(std::move(request));
}

void LoadJsonDataFroUrl::Update() {
  if (fetch_ && fetch_->Done()) OnDownloaded();
}

void LoadJsonDataFroUrl::OnDownloaded() {
  const engine::HttpResult& result = fetch_->result();
  finished_ = true;
  if (!result.ok()) {
    log().Warning("remote gun data from " + url + " not used: " + result.error);
  } else if (result.body.empty()) {
    log().Warning("remote gun data from " + url + " not used: the answer is empty");
  } else {
    json = result.body;
    log().Info("value: " + Printable(json));
    std::string error;
    if (auto parsed = SaveDataGun::LoadGunsFromUrl(json, error)) {
      SaveDataGun::gunContainer = std::move(*parsed);
      log().Info("number gun loaded: " + std::to_string(SaveDataGun::gunContainer.guns.size()));
    } else {
      log().Warning("remote gun data from " + url + " not used: " + error);
    }
  }
  // Dropping the fetch keeps Update from handling it again. This comes last because `result` may
  // refer into the fetch.
  fetch_.reset();
}

}  // namespace game
