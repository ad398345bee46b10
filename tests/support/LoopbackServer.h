#pragma once

// The socket side of the small HTTP servers tests start on 127.0.0.1: a
// listener on a free port and one thread that takes one connection at a
// time and hands it to the test's handler. Stops when destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace TestSupport {

class LoopbackServer {
public:
    using Handler = std::function<void(int client)>;

    explicit LoopbackServer(Handler handle) : _handle(std::move(handle)) {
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
    ~LoopbackServer() {
        _stopping = true;
        _thread.join();
        ::close(_listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    bool Stopping() const { return _stopping; }

    // Reads more from a client until enough() holds; false when it stops or stalls.
    static bool ReadUntil(int client, std::string& data, const std::function<bool()>& enough) {
        char buffer[4096];
        while (!enough()) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0) return false;
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0) return false;
            data.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }

private:
    void Serve() {
        while (!_stopping) {
            pollfd waiting{_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            _handle(client);
            ::close(client);
        }
    }

    Handler _handle;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

}  // namespace TestSupport
