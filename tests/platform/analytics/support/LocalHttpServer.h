#pragma once

// A small HTTP server on 127.0.0.1 for upload tests: one request per
// connection, answered with the status the test chooses for it, every request
// kept for the test to read. Plain sockets, one thread; stops when destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
        int status = 0;  // what it was answered with
        std::string Header(const std::string& name) const {
            const auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        }
    };
    // The status for a request, given the requests of the same "X-Analytics-Queue" before it.
    using Answer = std::function<int(const Request& request, std::size_t earlierOfItsQueue)>;

    explicit LocalHttpServer(Answer answer) : _answer(std::move(answer)) {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listener, 16);
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        _stopping = true;
        _thread.join();
        ::close(_listener);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/events"; }
    std::vector<Request> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    // Waits until done(requests) holds; false after limit.
    bool WaitFor(const std::function<bool(const std::vector<Request>&)>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done(Requests())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done(Requests());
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

    // Reads more until enough() holds; false when the connection stops or stalls.
    bool ReadUntil(int client, std::string& data, const std::function<bool()>& enough) const {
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

    void Handle(int client) {
        std::string data;
        if (!ReadUntil(client, data, [&] { return data.find("\r\n\r\n") != std::string::npos; })) return;
        const std::size_t headEnd = data.find("\r\n\r\n");
        Request request;
        std::size_t lineStart = 0;
        bool first = true;
        while (lineStart < headEnd) {
            const std::size_t lineEnd = data.find("\r\n", lineStart);
            const std::string line = data.substr(lineStart, lineEnd - lineStart);
            lineStart = lineEnd + 2;
            if (first) {
                request.method = line.substr(0, line.find(' '));
                first = false;
                continue;
            }
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            request.headers[name] = value;
        }
        const std::size_t length =
            std::stoul(request.Header("content-length").empty() ? "0" : request.Header("content-length"));
        const std::size_t bodyStart = headEnd + 4;
        if (!ReadUntil(client, data, [&] { return data.size() >= bodyStart + length; })) return;
        request.body = data.substr(bodyStart, length);
        {
            std::lock_guard lock(_mutex);
            const std::string queue = request.Header("x-analytics-queue");
            const auto earlier = static_cast<std::size_t>(
                std::count_if(_requests.begin(), _requests.end(),
                              [&](const Request& r) { return r.Header("x-analytics-queue") == queue; }));
            request.status = _answer(request, earlier);
            _requests.push_back(request);
        }
        const std::string reply = "HTTP/1.1 " + std::to_string(request.status) +
                                  " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!::write(client, reply.data(), reply.size());
    }

    Answer _answer;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
};

}  // namespace TestSupport
