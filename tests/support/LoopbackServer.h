#pragma once
// A tiny web server on 127.0.0.1 at a port the system chooses, for the game's outgoing requests. It keeps the
// request line of every request it reads and answers "200 OK" with an empty body, or, when told to, never answers
// and holds the connection open until it stops.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zn::test {

class LoopbackServer {
public:
    explicit LoopbackServer(bool answers = true);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:PORT/"
    std::string Address() const;
    // The request lines seen so far ("GET /path?query HTTP/1.1").
    std::vector<std::string> Requests() const;
    // Waits until `count` requests have come, at most `timeout`; false when they did not.
    bool WaitFor(size_t count, std::chrono::milliseconds timeout) const;

private:
    void Serve();

    bool answers_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<int> held_;
};

}  // namespace zn::test
