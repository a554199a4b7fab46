// A TLS server on 127.0.0.1 with a certificate nobody vouches for: a request to it must fail.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/io/Http.h"
#include "support/LogWatch.h"

// Handed to posix_spawnp so that the server process gets the same environment as the test.
extern char** environ;

using namespace zn;
namespace fs = std::filesystem;

namespace {

bool HaveOpenssl() { return std::system("openssl version >/dev/null 2>&1") == 0; }

// Binding to port 0 lets the system choose a free port, which getsockname then reads back. The
// socket is closed again so that openssl can bind the number. Returns 0 if either call fails.
int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(s);
    return port;
}

// Probes by opening a connection and closing it at once; no TLS is spoken, so this only shows that
// something is listening.
bool Accepts(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

// A self-signed certificate made for this run and a TLS server answering with it; stopped when it goes.
class SelfSignedServer {
public:
    SelfSignedServer() {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char dirTemplate[] = "/tmp/zn-tls-XXXXXX";
        // Leaving early here or after a failed openssl run keeps pid_ at -1, which makes Ready
        // false and lets the test skip.
        if (!mkdtemp(dirTemplate)) return;
        dir_ = dirTemplate;
        const std::string key = (dir_ / "key.pem").string(), cert = (dir_ / "cert.pem").string();
        const std::string make =
            "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
            "subjectAltName=IP:127.0.0.1 -keyout " +
            key + " -out " + cert + " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) return;
        port_ = FreePort();
        const std::string accept = std::to_string(port_);
        std::vector<std::string> args = {"openssl", "s_server", "-quiet", "-www", "-accept",
                                         accept,    "-cert",    cert,     "-key", key};
        std::vector<char*> argv;
        // argv points into the strings of args, so args must stay unchanged and alive until the
        // spawn.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "openssl", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // Waits up to about five seconds for the port to answer, since the process exists before
        // it listens.
        for (int i = 0; i < 100 && pid_ > 0 && !Accepts(port_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~SelfSignedServer() {
        // The guard matters: kill with -1 would signal every process the user may signal. The wait
        // reaps the child before its key and certificate are deleted.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        // With an error code remove_all reports failures there, so a leftover file does not throw
        // out of the destructor.
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    bool Ready() const { return pid_ > 0 && Accepts(port_); }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    fs::path dir_;
    int port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace

TEST(Https, AnUntrustedCertificateFailsTheRequestWithOneLogLine) {
    if (!HaveOpenssl()) GTEST_SKIP() << "no openssl command to make a certificate and serve it";
    SelfSignedServer server;
    if (!server.Ready()) GTEST_SKIP() << "the openssl command could not start a TLS server";
    test::LogWatch watch;
    watch.Expect("failed");
    auto r = Http::Get(server.Url());
    r->Wait();
    EXPECT_TRUE(r->IsDone());
    EXPECT_FALSE(r->Succeeded());
    // The handshake fails before any HTTP is exchanged, so there is no status to report. The error
    // text must name the certificate, which tells this failure apart from a refused connection.
    EXPECT_EQ(r->Status(), 0);
    EXPECT_NE(r->Error().find("certificate"), std::string::npos) << r->Error();
    EXPECT_TRUE(r->Body().empty());
    EXPECT_EQ(watch.Lines().size(), 1u);
}
