/*
 * Reads one request from each accepted connection: the head up to the blank line, then as much
 * body as Content-Length asks for. The answer callback then picks the status, and the request is
 * stored before the reply is written. A client that has seen its answer can therefore count on
 * finding the request in Requests(). A mutex guards the stored list, and the test only gets copies
 * of it.
 */
#pragma once

// A small HTTP server on 127.0.0.1 for upload tests: one request per
// connection, answered with the status the test chooses for it, every request
// kept for the test to read. Plain sockets, one thread; stops when destroyed.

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

#include "support/LoopbackServer.h"

namespace TestSupport {

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
        int status = 0;  // what it was answered with
        // The name must be given in lower case. A missing header and an empty one look the same.
        std::string Header(const std::string& name) const {
            const auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        }
    };
    // The status for a request, given the requests of the same "X-Analytics-Queue" before it.
    using Answer = std::function<int(const Request& request, std::size_t earlierOfItsQueue)>;

    explicit LocalHttpServer(Answer answer) : _answer(std::move(answer)) {}
    // The handler in _server holds this, so a copied or moved server would leave it pointing at
    // the wrong object.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url() const { return _server.Url("/events"); }
    std::vector<Request> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    // Waits until done(requests) holds; false after limit.
    bool WaitFor(const std::function<bool(const std::vector<Request>&)>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            // The condition works on a copy with the lock released, so it may be slow without
            // holding up the server.
            if (done(Requests())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // One last look, for a request that came in during the final sleep.
        return done(Requests());
    }

private:
    void Handle(int client) {
        std::string data;
        // Reading may run past the blank line, so data can already hold part of the body. If the
        // head never completes, the connection gets no reply.
        if (!LoopbackServer::ReadUntil(client, data,
                                       [&] { return data.find("\r\n\r\n") != std::string::npos; }))
            return;
        const std::size_t headEnd = data.find("\r\n\r\n");
        Request request;
        std::size_t lineStart = 0;
        bool first = true;
        while (lineStart < headEnd) {
            // Always found: the last header line ends at headEnd itself, where the blank-line
            // marker begins.
            const std::size_t lineEnd = data.find("\r\n", lineStart);
            const std::string line = data.substr(lineStart, lineEnd - lineStart);
            lineStart = lineEnd + 2;
            if (first) {
                // From "POST /events HTTP/1.1" this keeps "POST"; the path is not recorded.
                request.method = line.substr(0, line.find(' '));
                first = false;
                continue;
            }
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            // HTTP header names ignore case, so lower case gives each name a single key whatever
            // the client sends.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            std::string value = line.substr(colon + 1);
            // A value made only of spaces gives npos here, which erases all of it.
            value.erase(0, value.find_first_not_of(' '));
            request.headers[name] = value;
        }
        // No Content-Length counts as an empty body.
        const std::size_t length =
            std::stoul(request.Header("content-length").empty() ? "0" : request.Header("content-length"));
        const std::size_t bodyStart = headEnd + 4;
        if (!LoopbackServer::ReadUntil(client, data, [&] { return data.size() >= bodyStart + length; }))
            return;
        request.body = data.substr(bodyStart, length);
        {
            std::lock_guard lock(_mutex);
            const std::string queue = request.Header("x-analytics-queue");
            // Counted before this request is stored, so the first one of a queue sees 0 and the
            // second sees 1.
            const auto earlier = static_cast<std::size_t>(
                std::count_if(_requests.begin(), _requests.end(),
                              [&](const Request& r) { return r.Header("x-analytics-queue") == queue; }));
            // Runs with the mutex held, so an answer must not call Requests() or WaitFor() on this
            // server.
            request.status = _answer(request, earlier);
            _requests.push_back(request);
        }
        // The zero length tells the client that no body follows, and "close" that it needs a new
        // connection for its next request.
        const std::string reply = "HTTP/1.1 " + std::to_string(request.status) +
                                  " Answer\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!::write(client, reply.data(), reply.size());
    }

    Answer _answer;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    // Being last also means it starts last: a connection can reach Handle only once the members it
    // uses exist.
    LoopbackServer _server{[this](int client) { Handle(client); }};  // last: stops first
};

}  // namespace TestSupport
