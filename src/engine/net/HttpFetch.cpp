/*
 * Performs one HTTP request on a thread of its own and keeps the outcome for the owner. The
 * constructor starts Run, which checks the address, drives libcurl through a blocking transfer and
 * sorts the way it ended into an outcome. Run then publishes the result under the mutex and wakes
 * any thread in Wait. The destructor raises cancel_, which the progress callback polls, and joins
 * the thread.
 */
#include "engine/net/HttpFetch.h"

#include <curl/curl.h>

#include <chrono>

namespace engine {

namespace {

// libcurl's global set-up must happen once before any handle is made and is
// not thread-safe itself: a function-local static does it exactly once.
void EnsureCurl() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)ready;
}

// The state the libcurl callbacks share with Run. It lives on Run's stack, which is enough because
// curl_easy_perform returns only when the transfer is over.
struct Transfer {
  std::string body;
  std::size_t cap = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  // A body of exactly cap bytes passes: with cap 1000 and 900 held, a chunk of 100 fits and one of
  // 101 aborts.
  if (t->body.size() + n > t->cap) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

// A nonzero return makes libcurl abort, which Run reports as Failed.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

bool IsHttpUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

HttpFetch::HttpFetch(HttpRequest request) : request_(std::move(request)) {
  EnsureCurl();
  worker_ = std::thread([this] { Run(); });
}

HttpFetch::~HttpFetch() {
  // Must come before the join, which would otherwise wait until the transfer ended or timed out by
  // itself.
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

bool HttpFetch::Wait(double seconds) const {
  std::unique_lock lock(mutex_);
  // The predicate covers a fetch that finished before the call as well as spurious wake-ups; when
  // time runs out its value is returned.
  return finished_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return Done(); });
}

void HttpFetch::Run() {
  HttpResult r;
  if (!IsHttpUrl(request_.url)) {
    r.outcome = HttpResult::Outcome::BadUrl;
    r.error = "not an http or https address: " + request_.url;
  } else if (CURL* curl = curl_easy_init()) {
    Transfer t;
    t.cap = request_.maxBodyBytes;
    t.cancel = &cancel_;
    char message[CURL_ERROR_SIZE] = {};
    const long timeoutMs = static_cast<long>(request_.timeoutSeconds * 1000.0);
    curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so their targets need the same limit to http and https.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // This refuses a body whose announced length is too large; OnBody's cap catches one that
    // announces none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals cannot be used off the main thread
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // libcurl calls the progress function only with this set to 0, and cancelling depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "salvo");
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    const std::string detail = message[0] ? message : curl_easy_strerror(code);
    // Tested first because an abort from OnBody comes back as a write error, which would otherwise
    // end up as Failed.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      r.outcome = HttpResult::Outcome::TooLarge;
      r.error = "the answer is larger than " + std::to_string(request_.maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      r.outcome = HttpResult::Outcome::Timeout;
      r.error = "no complete answer within " + std::to_string(timeoutMs) + " ms";
    } else if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
               code == CURLE_SSL_ISSUER_ERROR) {
      r.outcome = HttpResult::Outcome::Certificate;
      r.error = "the server's certificate was refused: " + detail;
    } else if (code != CURLE_OK) {
      r.outcome = HttpResult::Outcome::Failed;
      r.error = detail;
    } else if (r.status < 200 || r.status > 299) {
      r.outcome = HttpResult::Outcome::HttpError;
      r.error = "the server answered " + std::to_string(r.status);
    } else {
      r.outcome = HttpResult::Outcome::Ok;
      r.body = std::move(t.body);
    }
    curl_easy_cleanup(curl);
  } else {
    r.error = "the HTTP client could not start";
  }
  {
    // Setting done_ under the mutex keeps Wait from missing the notification between its check and
    // its sleep. result_ is written first, so the release store publishes it complete.
    std::lock_guard lock(mutex_);
    result_ = std::move(r);
    done_.store(true, std::memory_order_release);
  }
  finished_.notify_all();
}

}  // namespace engine
