#pragma once
// A tiny HTTP server on 127.0.0.1 for tests, on its own thread. Each path has a
// canned answer; "/slow" reads the request and answers nothing until the
// server stops. Only what a GET needs: one request per connection; a
// connection that closes before its request is whole gets no answer.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };

  LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  ~LocalHttpServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stopped_.notify_all();
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
    for (auto& t : handlers_) t.join();
  }

  /// What GET `path` answers.
  void Serve(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }

 private:
  void AcceptLoop() {
    for (;;) {
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      std::lock_guard lock(mutex_);
      if (stopping_) {
        ::close(client);
        return;
      }
      handlers_.emplace_back([this, client] { Handle(client); });
    }
  }

  void Handle(int client) {
    std::string path;
    if (!ReadRequestPath(client, path)) {
      // The client hung up (a fetch cancelled while connecting) or sent no
      // whole GET: there is nobody to answer.
      ::close(client);
      return;
    }
    if (path == "/slow") {
      std::unique_lock lock(mutex_);
      stopped_.wait(lock, [this] { return stopping_; });
    } else {
      Answer answer{404, "not here"};
      {
        std::lock_guard lock(mutex_);
        if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
      }
      std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                          " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + answer.body;
      for (std::size_t sent = 0; sent < reply.size();) {
        ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
    }
    ::close(client);
  }

  // Reads one request up to the end of its headers and takes the path from
  // its "GET <path> HTTP/1.1" line; false when the request is cut short or is
  // no GET.
  static bool ReadRequestPath(int client, std::string& path) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return false;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string method = "GET ";
    if (request.compare(0, method.size(), method) != 0) return false;
    const std::size_t end = request.find(' ', method.size());
    if (end == std::string::npos || end > request.find("\r\n")) return false;
    path = request.substr(method.size(), end - method.size());
    return true;
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> handlers_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, Answer> answers_;
};

}  // namespace testing_support
