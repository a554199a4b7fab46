#pragma once
// A small web server on 127.0.0.1 for the tests: a thread with a socket, canned answers by path.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zn::test {

class TinyServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string extraHeaders;
        int delayMs = 0;
    };
    using Route = std::function<Answer(const std::string& path)>;

    explicit TinyServer(Route route);
    ~TinyServer();

    std::string Url(const std::string& path) const;
    // Request paths seen so far (with their query).
    std::vector<std::string> Seen() const;
    bool WaitForRequests(size_t count, int timeoutMs = 5000) const;

private:
    void Serve(int client);
    Route route_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> clients_;
    mutable std::mutex mutex_;
    std::vector<std::string> seen_;
};

}  // namespace zn::test
