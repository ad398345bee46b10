#pragma once

// A small HTTP server on 127.0.0.1 that answers every request with the
// status, body and delay the test sets, and counts the requests. Plain
// sockets, one connection at a time on its own thread; stops when destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace TestSupport {

class ConfigHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};  // before the answer starts
        bool declareLength = true;           // false: the body ends when the connection closes
    };

    explicit ConfigHttpServer(Answer answer) : _answer(std::move(answer)) {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~ConfigHttpServer() {
        _stopping = true;
        _thread.join();
        ::close(_listener);
    }
    ConfigHttpServer(const ConfigHttpServer&) = delete;
    ConfigHttpServer& operator=(const ConfigHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config.json"; }
    int Requests() const { return _requests; }
    void SetAnswer(Answer answer) {
        std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }

private:
    void Serve() {
        while (!_stopping) {
            pollfd waiting{_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            Handle(client);
            ::close(client);
        }
    }

    void Handle(int client) {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0) return;
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0) return;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        ++_requests;
        Answer answer;
        {
            std::lock_guard lock(_mutex);
            answer = _answer;
        }
        const auto until = std::chrono::steady_clock::now() + answer.delay;
        while (!_stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (_stopping) return;
        std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                            " Answer\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (answer.declareLength) reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        reply += "\r\n" + answer.body;
        // A client that stops reading (a body it refuses) ends the answer; no SIGPIPE.
        for (std::size_t sent = 0; sent < reply.size() && !_stopping;) {
            const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    std::mutex _mutex;
    Answer _answer;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _requests{0};
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

}  // namespace TestSupport
