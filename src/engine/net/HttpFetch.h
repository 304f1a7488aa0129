#pragma once
/// \file HttpFetch.h
/// One HTTP GET of a text on a worker thread (libcurl). The game thread starts
/// it, polls `Done()` each tick (or waits in tests) and then reads the result.
///
/// Only http and https are accepted, also for redirects (at most 3). Server
/// certificates and host names are always verified; there is no way to turn
/// that off. A transfer that takes longer than the timeout, or whose body would
/// exceed the size cap, is abandoned and reported as failed, never half-read.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// What to fetch and the limits of the transfer.
struct HttpRequest {
  std::string url;
  /// The whole transfer, connection included, must end within this time.
  double timeoutSeconds = 10.0;
  /// Bodies longer than this are refused.
  std::size_t maxBodyBytes = 1 << 20;
};

/// How a fetch ended.
struct HttpResult {
  enum class Outcome {
    Ok,           ///< a 2xx answer; `body` holds it
    HttpError,    ///< the server answered with another status (see `status`)
    TooLarge,     ///< the body would exceed `maxBodyBytes`
    Timeout,      ///< the transfer did not end in time
    Certificate,  ///< the server's certificate or name could not be verified
    BadUrl,       ///< not an http(s) address
    Failed,       ///< anything else (no connection, reset, cancelled, ...)
  };
  Outcome outcome = Outcome::Failed;
  long status = 0;
  std::string body;
  std::string error;  ///< one line for the log when not Ok
  bool ok() const { return outcome == Outcome::Ok; }
};

/// One GET in flight. Starting runs the transfer on its own thread; the
/// destructor cancels a transfer still running and waits for the thread.
class HttpFetch {
 public:
  explicit HttpFetch(HttpRequest request);
  ~HttpFetch();
  HttpFetch(const HttpFetch&) = delete;
  HttpFetch& operator=(const HttpFetch&) = delete;

  /// True once the result is ready. Safe on any thread.
  bool Done() const { return done_.load(std::memory_order_acquire); }
  /// Blocks until done or until `seconds` have passed; true when done. For
  /// tests and shutdown, never on the game thread's per-tick path.
  bool Wait(double seconds) const;
  /// The result; only meaningful once Done() is true.
  const HttpResult& result() const { return result_; }
  const HttpRequest& request() const { return request_; }

 private:
  void Run();

  HttpRequest request_;
  HttpResult result_;
  std::atomic<bool> done_{false};
  std::atomic<bool> cancel_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable finished_;
  std::thread worker_;
};

}  // namespace engine
