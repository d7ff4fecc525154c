#pragma once
// A real HTTP server on 127.0.0.1 and a free port, serving from its own threads, for tests that
// talk to the network through the real client. Register routes, then Start. Include only in test
// programs that link the HTTP server library.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace testsupport {

class LoopbackServer {
public:
    // A certificate and key in PEM files: the server then speaks https.
    struct Tls {
        std::filesystem::path certificate;
        std::filesystem::path key;
    };

    LoopbackServer() : mServer(std::make_unique<httplib::Server>()) { Configure(); }
    explicit LoopbackServer(const Tls& tls)
        : mServer(std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.key.c_str())),
          mScheme("https") {
        Configure();
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Routes() { return *mServer; }

    void Start() {
        mPort = mServer->bind_to_any_port("127.0.0.1");
        if (mPort <= 0) {
            throw std::runtime_error("loopback server cannot bind");
        }
        // The socket listens from here on, so a request sent now waits in the backlog.
        mThread = std::thread([this] {
            mServer->listen_after_bind();
            mListenEnded = true;
        });
    }

    void Stop() {
        {
            std::lock_guard guard(mMutex);
            mStopping = true;
        }
        mReleased.notify_all();
        if (mThread.joinable()) {
            // A stop asked before the loop runs would be missed and the loop would never end.
            while (!mServer->is_running() && !mListenEnded) {
                std::this_thread::yield();
            }
            mServer->stop();
            mThread.join();
        }
    }

    int Port() const { return mPort; }
    // "http://127.0.0.1:PORT" followed by the path.
    std::string Url(std::string_view path = "") const {
        return mScheme + "://127.0.0.1:" + std::to_string(mPort) + std::string(path);
    }

    // Holds a handler until the server stops (at most `limit`): a route that never answers in
    // time.
    void Stall(std::chrono::seconds limit = std::chrono::seconds(30)) {
        std::unique_lock lock(mMutex);
        mReleased.wait_for(lock, limit, [this] { return mStopping; });
    }

private:
    void Configure() {
        mServer->set_keep_alive_timeout(1);
        mServer->set_read_timeout(5, 0);
    }

    std::unique_ptr<httplib::Server> mServer;
    std::string mScheme = "http";
    std::thread mThread;
    std::atomic<bool> mListenEnded = false;
    int mPort = 0;
    std::mutex mMutex;
    std::condition_variable mReleased;
    bool mStopping = false;
};

// A loopback port on which nothing listens: connecting to it is refused.
inline int UnusedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace testsupport
