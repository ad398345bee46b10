#pragma once

// A small HTTP server on 127.0.0.1 that answers every request with the
// status, body and delay the test sets, and counts the requests. Plain
// sockets, one connection at a time on its own thread; stops when destroyed.

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "support/LoopbackServer.h"

namespace TestSupport {

class ConfigHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};  // before the answer starts
        bool declareLength = true;           // false: the body ends when the connection closes
    };

    explicit ConfigHttpServer(Answer answer) : _answer(std::move(answer)) {}
    ConfigHttpServer(const ConfigHttpServer&) = delete;
    ConfigHttpServer& operator=(const ConfigHttpServer&) = delete;

    std::string Url() const { return _server.Url("/config.json"); }
    int Requests() const { return _requests; }
    void SetAnswer(Answer answer) {
        std::lock_guard lock(_mutex);
        _answer = std::move(answer);
    }

private:
    void Handle(int client) {
        std::string head;
        if (!LoopbackServer::ReadUntil(client, head,
                                       [&] { return head.find("\r\n\r\n") != std::string::npos; }))
            return;
        ++_requests;
        Answer answer;
        {
            std::lock_guard lock(_mutex);
            answer = _answer;
        }
        const auto until = std::chrono::steady_clock::now() + answer.delay;
        while (!_server.Stopping() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (_server.Stopping()) return;
        std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                            " Answer\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (answer.declareLength) reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        reply += "\r\n" + answer.body;
        // A client that stops reading (a body it refuses) ends the answer; no SIGPIPE.
        for (std::size_t sent = 0; sent < reply.size() && !_server.Stopping();) {
            const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    std::mutex _mutex;
    Answer _answer;
    std::atomic<int> _requests{0};
    LoopbackServer _server{[this](int client) { Handle(client); }};  // last: stops first
};

}  // namespace TestSupport
