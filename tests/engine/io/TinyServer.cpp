/*
 * Serves canned HTTP answers on a loopback port. One thread accepts connections and gives each its
 * own thread, where Serve reads the request, records its path, asks the route for an answer and
 * sends it. The mutex guards the list of paths and the adding of client threads, while the atomic
 * stop flag ends the loops. The route runs outside the lock and may be called from several threads
 * at once, so whatever it captures must allow that and outlive the server.
 */
#include "TinyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace zn::test {

TinyServer::TinyServer(Route route) : route_(std::move(route)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free one; getsockname below finds out which it was. The thread
    // starts only after that, when port_ and listener_ are final.
    addr.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 16) != 0)
        throw std::runtime_error("the test server cannot listen");
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 50 ms limit lets the loop look at stop_ again even when nobody connects.
            if (poll(&p, 1, 50) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::lock_guard lock(mutex_);
            clients_.emplace_back([this, client] { Serve(client); });
        }
    });
}

TinyServer::~TinyServer() {
    stop_ = true;
    // The accepting thread is joined first, so no client thread can be added while the list is
    // walked. The mutex is not held here because Serve needs it to finish.
    thread_.join();
    for (auto& c : clients_) c.join();
    close(listener_);
}

std::string TinyServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> TinyServer::Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

bool TinyServer::WaitForRequests(size_t count, int timeoutMs) const {
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        if (Seen().size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void TinyServer::Serve(int client) {
    std::string request;
    char buf[4096];
    // Reads up to the blank line that ends the headers; a request body is not looked for.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{client, POLLIN, 0};
        if (stop_ || poll(&p, 1, 50) < 0) break;
        if (!(p.revents & POLLIN)) continue;
        const ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
    }
    const auto first = request.substr(0, request.find("\r\n"));
    // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, so six characters from 4 give
    // "/hello". A line without two spaces gives an empty path.
    const auto a = first.find(' '), b = first.rfind(' ');
    const std::string path = a != std::string::npos && b > a ? first.substr(a + 1, b - a - 1) : "";
    {
        // Recorded before the route and its delay, so WaitForRequests can return before the answer
        // is sent.
        std::lock_guard lock(mutex_);
        seen_.push_back(path);
    }
    const Answer answer = route_(path);
    for (int waited = 0; waited < answer.delayMs && !stop_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The extra headers are pasted in as they are, so they must bring their own line ends.
    const std::string reply = "HTTP/1.1 " + std::to_string(answer.status) +
                              " X\r\nContent-Length: " + std::to_string(answer.body.size()) +
                              "\r\nConnection: close\r\n" + answer.extraHeaders + "\r\n" + answer.body;
    size_t sent = 0;
    while (sent < reply.size()) {
        // A client may hang up early, for example on a timeout. MSG_NOSIGNAL turns that into an
        // error return instead of a SIGPIPE that would end the test program.
        const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    close(client);
}

}  // namespace zn::test
