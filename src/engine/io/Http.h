#pragma once
// Web GET requests, run on one background thread so that play never waits for the network. Certificates are
// always checked, and every request has a time limit. A request is an AsyncRequest: a routine can wait for it,
// other code polls IsDone. "file://" addresses read shipped files inside the content folder and nothing else.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace zn {

struct HttpOptions {
    float timeoutSeconds = 30;  // the whole request
    float connectTimeoutSeconds = 10;
    size_t maxBytes = 256u << 20;  // a longer answer fails rather than filling memory
};

class HttpRequest : public AsyncRequest {
public:
    explicit HttpRequest(std::string url, bool quiet = false) : url_(std::move(url)), quiet_(quiet) {}

    // The first look at a failed request, on the caller's thread, writes its one log line.
    bool IsDone() const override;
    // Done with an answer whose status is 2xx.
    bool Succeeded() const;
    // The answer's status; 0 until done and when no answer came.
    int Status() const;
    // Empty until done.
    const std::vector<uint8_t>& Body() const;
    std::string Text() const;
    // Why it failed: the transport's error, or the status; empty on success.
    const std::string& Error() const;
    const std::string& Url() const { return url_; }
    // Blocks until done; for start-up code and tools, never the frame.
    void Wait() const;

    // Completes it; called by the client only.
    void Finish(int status, std::vector<uint8_t> body, std::string error);

private:
    std::string url_;
    bool quiet_;  // fire and forget: the failure is noted from the network thread, as nobody looks
    std::atomic<bool> done_{false};
    mutable std::atomic<bool> reported_{false};
    int status_ = 0;
    std::vector<uint8_t> body_;
    std::string error_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
};

class Http {
public:
    // Starts a GET; a failure (transport error or a status other than 2xx) logs one line and shows in the request.
    static std::shared_ptr<HttpRequest> Get(std::string url, HttpOptions options = {});
    // Fire and forget: nobody reads the answer, a failure only leaves a note in the log.
    static void Send(std::string url, HttpOptions options = {});
    // Percent-encodes a value for a query string (letters, digits and "-._~" stay).
    static std::string Escape(std::string_view text);
    // The "file://" address of a shipped file, by its path inside the content folder.
    static std::string ContentUrl(std::string_view relativePath);
    // Requests started and not yet done.
    static int Pending();
};

}  // namespace zn
