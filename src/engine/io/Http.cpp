/*
 * Hands GET requests to one curl thread and brings the outcome back through a shared HttpRequest.
 * Start wraps the request in a Transfer: a file address is answered on the calling thread before
 * Start returns, while other addresses go into the Client's queue. The client's thread takes them
 * from there, lets curl run them and ends each with Finish, which stores the result first and sets
 * the done flag last. Readers go through IsDone and so see no half-written result. The client's
 * mutex guards the queue and the stop flag; between set-up and clean-up, other threads touch the
 * multi handle only to wake it.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace zn {
namespace {

// Addresses in the log lose their query: it may carry ids that are nobody's business.
std::string ForLog(const std::string& url) { return url.substr(0, url.find('?')); }

// One request under way. curl keeps raw pointers to this object and to its error buffer, so it
// must stay at one address until the easy handle is cleaned up; that is why it travels in a
// unique_ptr.
struct Transfer {
    std::shared_ptr<HttpRequest> request;
    HttpOptions options;
    bool quiet = false;  // fire and forget
    CURL* easy = nullptr;
    std::vector<uint8_t> body;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};
};

void Report(const HttpRequest& r, bool quiet) {
    if (r.Succeeded()) return;
    if (quiet)
        Log::Info("web request {} went unanswered: {}", ForLog(r.Url()), r.Error());
    else
        Log::Warn("web request {} failed: {}", ForLog(r.Url()), r.Error());
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before the bytes are stored: with maxBytes 10 and 8 bytes held, a piece of 2 still
    // fits and a piece of 3 ends the transfer.
    if (t->body.size() + n > t->options.maxBytes) {
        // curl itself only reports a write error for this, so the flag lets End give the real
        // reason.
        t->tooLong = true;
        return 0;  // makes the transfer fail
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

// One background thread drives every transfer through a curl multi handle.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because Run uses the multi handle at once.
        thread_ = std::thread([this] { Run(); });
    }
    ~Client() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        // Without the wakeup the thread could sleep in its poll for up to a second before it sees
        // stop_. The join must come before the clean-up, as Run still takes its handles out of
        // multi_.
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Add(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(t));
            // Raised under the lock, before the thread can take the transfer, so the count cannot
            // be lowered first.
            ++pending_;
        }
        curl_multi_wakeup(multi_);
    }
    int Pending() const { return pending_.load(); }

private:
    void Run() {
        std::vector<std::unique_ptr<Transfer>> running;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                while (!incoming_.empty()) {
                    auto t = std::move(incoming_.front());
                    incoming_.pop_front();
                    // When Start returns false it has already finished the request, and the
                    // Transfer is dropped here.
                    if (Start(*t)) running.push_back(std::move(t));
                }
            }
            int still = 0;
            curl_multi_perform(multi_, &still);
            while (CURLMsg* msg = curl_multi_info_read(multi_, &still)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it =
                    std::find_if(running.begin(), running.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
                if (it == running.end()) continue;
                // The result is passed by value because curl's message is no longer valid once End
                // removes the handle.
                End(**it, msg->data.result);
                running.erase(it);
            }
            // Sleeps until a socket has work, a wakeup comes or a second passes. A wakeup sent
            // just before the poll still ends it, so a transfer queued in that gap does not wait.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Running and still queued requests are both finished at shutdown; otherwise a thread
        // blocked in Wait would hang.
        for (auto& t : running) {
            curl_multi_remove_handle(multi_, t->easy);
            curl_easy_cleanup(t->easy);
            t->request->Finish(0, {}, "the program quit first");
        }
        std::lock_guard lock(mutex_);
        for (auto& t : incoming_) t->request->Finish(0, {}, "the program quit first");
    }

    bool Start(Transfer& t) {
        t.easy = curl_easy_init();
        if (!t.easy) {
            Done(t, 0, "no transfer could be made");
            return false;
        }
        // Seconds to milliseconds, 2.5 giving 2500. The lower bound matters: curl takes a total
        // timeout of 0 as no limit, so 0 becomes 1 ms instead.
        const auto ms = [](float s) { return static_cast<long>(std::clamp(s, 0.001f, 3600.f) * 1000); };
        CURL* e = t.easy;
        curl_easy_setopt(e, CURLOPT_URL, t.request->Url().c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same protocols, so a web server cannot point a request at a
        // local file.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms(t.options.timeoutSeconds));
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms(t.options.connectTimeoutSeconds));
        // Keeps curl from using signals for its timeouts, which does not go with several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Zintel");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            curl_easy_cleanup(e);
            Done(t, 0, "the transfer could not be started");
            return false;
        }
        return true;
    }

    void End(Transfer& t, CURLcode result) {
        long status = 0;
        // The status has to be read while the handle exists, and the handle must leave the multi
        // handle before it is cleaned up.
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        std::string error;
        if (t.tooLong)
            error = "the answer is longer than allowed";
        else if (result != CURLE_OK)
            error = t.error[0] ? t.error : curl_easy_strerror(result);
        // A transfer can break after its status arrived, such as a 200 cut off halfway; the status
        // then goes back to 0 so that it does not look answered.
        if (!error.empty()) status = 0;
        Done(t, static_cast<int>(status), std::move(error));
    }

    void Done(Transfer& t, int status, std::string error) {
        t.request->Finish(status, std::move(t.body), std::move(error));
        if (t.quiet) Report(*t.request, true);
        // Lowered after Finish, so Pending may count a request for a moment after it is done.
        --pending_;
    }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::deque<std::unique_ptr<Transfer>> incoming_;
    std::atomic<int> pending_{0};
    bool stop_ = false;
};

Client& TheClient() {
    static Client client;
    return client;
}

int FromHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "file://" addresses: only files inside the content folder or the game's writable folder, after symbolic links
// are followed.
void ReadShippedFile(Transfer& t) {
    std::string_view rest = std::string_view(t.request->Url()).substr(7);
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    std::string path;
    bool ok = rest.starts_with("/");
    for (size_t i = 0; ok && i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // "%41" gives hi 4 and lo 1, hence 65, the letter A. A cut-off or non-hex escape leaves lo
        // at -1 and is refused, as is "%00", since a zero byte would end the path early for the
        // system.
        const int hi = i + 2 < rest.size() ? FromHex(rest[i + 1]) : -1, lo = hi >= 0 ? FromHex(rest[i + 2]) : -1;
        ok = lo >= 0 && (hi || lo);
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    std::error_code ec;
    const auto file = ok ? std::filesystem::weakly_canonical(path, ec) : std::filesystem::path();
    auto within = [&](const std::filesystem::path& folder) {
        std::error_code rootError;
        if (folder.empty()) return false;
        // Compares whole path parts, not text: for the folder /g/content, /g/content/a.png gives
        // "a.png", while /g/content2/a.png gives "../content2/a.png" and is outside.
        const auto inside = file.lexically_relative(std::filesystem::weakly_canonical(folder, rootError));
        return !rootError && !inside.empty() && *inside.begin() != "..";
    };
    if (!ok || ec || !(within(Paths::Content()) || within(Paths::User()))) {
        t.request->Finish(403, {}, "only the game's own files can be read by address");
    } else if (std::ifstream in(file, std::ios::binary); !in || std::filesystem::is_directory(file)) {
        t.request->Finish(404, {}, "no such shipped file");
    } else {
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        t.request->Finish(200, std::move(bytes), {});
    }
}

std::shared_ptr<HttpRequest> Start(std::string url, HttpOptions options, bool quiet) {
    auto request = std::make_shared<HttpRequest>(std::move(url), quiet);
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->options = options;
    t->quiet = quiet;
    if (request->Url().starts_with("file://"))
        ReadShippedFile(*t);
    else
        TheClient().Add(std::move(t));
    return request;
}

}  // namespace

bool HttpRequest::IsDone() const {
    // Pairs with the release store in Finish: whoever sees true also sees the status, body and
    // error written before it.
    if (!done_.load(std::memory_order_acquire)) return false;
    // The exchange lets one thread write the line. It also ends the recursion, as Report asks
    // Succeeded, which calls IsDone again.
    if (!quiet_ && !reported_.exchange(true)) Report(*this, false);
    return true;
}

bool HttpRequest::Succeeded() const { return IsDone() && error_.empty() && status_ >= 200 && status_ < 300; }
int HttpRequest::Status() const { return IsDone() ? status_ : 0; }

const std::vector<uint8_t>& HttpRequest::Body() const {
    static const std::vector<uint8_t> none;
    return IsDone() ? body_ : none;
}

std::string HttpRequest::Text() const {
    const auto& b = Body();
    return std::string(b.begin(), b.end());
}

const std::string& HttpRequest::Error() const {
    static const std::string none;
    return IsDone() ? error_ : none;
}

void HttpRequest::Wait() const {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return IsDone(); });
}

void HttpRequest::Finish(int status, std::vector<uint8_t> body, std::string error) {
    status_ = status;
    body_ = std::move(body);
    // An answer such as 404 is no transport error, so its text is made here; the status itself is
    // kept.
    if (error.empty() && (status < 200 || status >= 300)) error = "status " + std::to_string(status);
    error_ = std::move(error);
    {
        // The flag is set under the mutex, or a waiter that had just tested it and not yet gone to
        // sleep would miss the notify.
        std::lock_guard lock(mutex_);
        done_.store(true, std::memory_order_release);
    }
    cv_.notify_all();
}

std::shared_ptr<HttpRequest> Http::Get(std::string url, HttpOptions options) {
    return Start(std::move(url), options, false);
}

void Http::Send(std::string url, HttpOptions options) { Start(std::move(url), options, true); }

std::string Http::Escape(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, as isalnum is undefined for negative values and the shift must give an index from
    // 0 to 15. A space, 0x20, becomes "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Http::ContentUrl(std::string_view relativePath) {
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(Paths::Content(), ec);
    std::string url = "file://";
    // Escaped one character at a time so that the slashes stay; ReadShippedFile undoes the
    // encoding.
    for (unsigned char c : (root / std::string(relativePath)).generic_string()) {
        if (c == '/')
            url += '/';
        else
            url += Escape(std::string_view(reinterpret_cast<const char*>(&c), 1));
    }
    return url;
}

// File addresses are not counted, being done before Get returns. The first call may also start the
// client and its thread.
int Http::Pending() { return TheClient().Pending(); }

}  // namespace zn
