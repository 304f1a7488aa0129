// One GET on a worker thread against a local server: good answers, HTTP errors,
// the size cap, the timeout, refused addresses, and certificate checking
// against a TLS server with a self-signed certificate.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <future>
#include <memory>

#include "engine/net/HttpFetch.h"
#include "engine/net/LocalHttpServer.h"

using engine::HttpFetch;
using engine::HttpRequest;
using engine::HttpResult;
using testing_support::LocalHttpServer;

namespace {

HttpResult Fetch(HttpRequest request) {
  HttpFetch fetch(std::move(request));
  EXPECT_TRUE(fetch.Wait(30)) << "the fetch never ended";
  EXPECT_TRUE(fetch.Done());
  return fetch.result();
}

TEST(HttpFetchTest, OutcomesOfOneGet) {
  LocalHttpServer server;
  server.Serve("/guns.json", {200, R"({"guns":[]})"});
  server.Serve("/gone", {404, "no such file"});
  server.Serve("/broken", {500, "oops"});
  server.Serve("/big", {200, std::string(5000, 'x')});
  server.Serve("/exact", {200, std::string(4096, 'y')});
  struct Case {
    std::string url;
    HttpResult::Outcome outcome;
    long status;
    std::size_t bodySize;
  } cases[] = {
      {server.Url("/guns.json"), HttpResult::Outcome::Ok, 200, 11},
      {server.Url("/gone"), HttpResult::Outcome::HttpError, 404, 0},
      {server.Url("/broken"), HttpResult::Outcome::HttpError, 500, 0},
      {server.Url("/big"), HttpResult::Outcome::TooLarge, 200, 0},
      {server.Url("/exact"), HttpResult::Outcome::Ok, 200, 4096},
      {"file:///etc/passwd", HttpResult::Outcome::BadUrl, 0, 0},
      {"ftp://127.0.0.1/x", HttpResult::Outcome::BadUrl, 0, 0},
      {"http://127.0.0.1:1/", HttpResult::Outcome::Failed, 0, 0},
  };
  for (const auto& c : cases) {
    HttpResult r = Fetch({c.url, 10.0, 4096});
    EXPECT_EQ(r.outcome, c.outcome) << c.url << ": " << r.error;
    if (c.status) {
      EXPECT_EQ(r.status, c.status) << c.url;
    }
    EXPECT_EQ(r.body.size(), c.bodySize) << c.url;
    EXPECT_EQ(r.ok(), r.error.empty()) << c.url << ": only failures explain themselves";
  }
}

TEST(HttpFetchTest, ASlowServerRunsIntoTheTimeout) {
  LocalHttpServer server;
  HttpResult r = Fetch({server.Url("/slow"), 0.3, 4096});
  EXPECT_EQ(r.outcome, HttpResult::Outcome::Timeout) << r.error;
  EXPECT_TRUE(r.body.empty());
}

TEST(HttpFetchTest, DestroyingAFetchInFlightCancelsIt) {
  LocalHttpServer server;
  auto fetch = std::make_unique<HttpFetch>(HttpRequest{server.Url("/slow"), 600.0, 4096});
  // The server never answers: a destructor that waited the request out would
  // hold on for its ten minutes. Cancelling returns at once; the bound is a
  // tenth of the timeout, so a loaded machine does not fail it. (The thread is
  // not leaked: the sanitizer build would report it.)
  auto destroyed = std::async(std::launch::async, [&fetch] { fetch.reset(); });
  EXPECT_EQ(destroyed.wait_for(std::chrono::seconds(60)), std::future_status::ready)
      << "destroying the fetch waited for the request instead of cancelling it";
}

// A fetch destroyed while connecting may hang up before its request has left:
// the server sees a connection that closes with nothing, or part of a request
// line, on it. It must drop such a connection and go on serving.
TEST(HttpFetchTest, ConnectionsClosedBeforeTheirRequestIsWholeGetNoAnswer) {
  LocalHttpServer server;
  server.Serve("/guns.json", {200, R"({"guns":[]})"});
  const std::string cutRequests[] = {"", "GE", "GET ", "GET /guns.json", "GET /guns.json HTTP/1.1\r\n"};
  for (const std::string& sent : cutRequests) {
    int client = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(server.port()));
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::send(client, sent.data(), sent.size(), MSG_NOSIGNAL), static_cast<ssize_t>(sent.size()));
    ::shutdown(client, SHUT_WR);
    char reply[64];
    EXPECT_EQ(::recv(client, reply, sizeof reply, 0), 0) << "answered the cut request \"" << sent << '"';
    ::close(client);
    HttpResult r = Fetch({server.Url("/guns.json"), 10.0, 4096});
    EXPECT_EQ(r.outcome, HttpResult::Outcome::Ok) << "after \"" << sent << "\": " << r.error;
    EXPECT_EQ(r.body, R"({"guns":[]})");
  }
}

// ---- a TLS server whose certificate nobody vouches for ----

struct SelfSignedTls {
  SelfSignedTls() {
    key = EVP_RSA_gen(2048);
    cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx, cert);
    SSL_CTX_use_PrivateKey(ctx, key);
  }
  ~SelfSignedTls() {
    SSL_CTX_free(ctx);
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  SSL_CTX* ctx = nullptr;
};

TEST(HttpFetchTest, ServerCertificatesAreVerified) {
  SelfSignedTls tls;
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  socklen_t length = sizeof address;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::atomic<bool> handshakeFinished{false};
  std::thread server([&] {
    int client = ::accept(listener, nullptr, nullptr);
    if (client < 0) return;
    SSL* ssl = SSL_new(tls.ctx);
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) {
      handshakeFinished = true;
      const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"guns\":[]}";
      SSL_write(ssl, reply, sizeof reply - 1);
      SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    ::close(client);
  });
  HttpResult r =
      Fetch({"https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/guns.json", 10.0, 4096});
  server.join();
  ::close(listener);
  EXPECT_EQ(r.outcome, HttpResult::Outcome::Certificate) << r.error;
  EXPECT_TRUE(r.body.empty());
  EXPECT_FALSE(handshakeFinished) << "the client must give up during the handshake";
}

}  // namespace
