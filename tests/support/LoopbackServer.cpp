/*
 * Listens on the loopback and serves one connection at a time on a background thread, which
 * records request lines for the test's thread to read under mutex_. The socket listens before that
 * thread starts, so a client can connect as soon as the constructor returns. held_ has no lock, as
 * the destructor touches it only after joining the thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace zn::test {

LoopbackServer::LoopbackServer(bool answers) : answers_(answers) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0)
        throw std::runtime_error("cannot listen on the loopback");
    // Port 0 left the choice to the system, so the bound address is read back to learn it.
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Serve looks at stop_ between polls of 20 ms, so an idle thread joins soon.
    stop_ = true;
    thread_.join();
    for (int fd : held_) ::close(fd);
    ::close(listener_);
}

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackServer::WaitFor(size_t count, std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (Requests().size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A last look counts a request that came during the final sleep, and makes a zero timeout a
    // plain check.
    return Requests().size() >= count;
}

void LoopbackServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0) continue;
        // Reads the head of the request, up to its blank line.
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd q{fd, POLLIN, 0};
            if (::poll(&q, 1, 20) <= 0) continue;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        {
            std::lock_guard lock(mutex_);
            // Recorded before the answer goes out, so a client that has its answer finds its
            // request listed. A connection closed before sending anything adds an empty line.
            requests_.push_back(head.substr(0, head.find("\r\n")));
        }
        if (!answers_) {
            held_.push_back(fd);
            continue;
        }
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        (void)!::write(fd, answer.data(), answer.size());
        ::close(fd);
    }
}

}  // namespace zn::test
