#pragma once
// The optional remote gun file: at creation one GET of `url` (a JSON text in the
// shape of the gun data file). When it ends, a good file replaces the held gun
// records in memory (not the cache, not the live stats). The file is data only:
// a failed, empty, oversized, slow or malformed answer leaves the held records
// as they were, with a log line. One download per creation, no retry.

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class HttpFetch;
}

namespace game {

class LoadJsonDataFroUrl : public engine::Component {
 public:
  LoadJsonDataFroUrl();
  ~LoadJsonDataFroUrl() override;

  std::string url;
  /// The last downloaded body.
  std::string json;
  /// Limits of the download.
  double timeoutSeconds = 10.0;
  std::size_t maxBytes = 256 * 1024;

  void Awake() override;
  void Update() override;

  /// The download in flight (null before it starts and after it was handled).
  engine::HttpFetch* fetch() const { return fetch_.get(); }
  /// True once the download ended and was handled (well or not).
  bool finished() const { return finished_; }

 private:
  void OnDownloaded();

  std::unique_ptr<engine::HttpFetch> fetch_;
  bool finished_ = false;
};

}  // namespace game
