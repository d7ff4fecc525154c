#pragma once
// A developer's local test server for the bench's legacy screen, on loopback: "/test" answers
// GET, POST, PUT and DELETE with a small JSON payload, "/texture.jpg" and "/audioclip.mp3" hand
// out our own picture and sound, and "/wx/payment/order" takes a test order. Every request is
// kept for reading back.

#include <memory>
#include <string>
#include <vector>

#include "standins/standin_server.h"

namespace engine {
class HostMap;
}

namespace harness {

class LocalTestServer {
public:
    static constexpr const char* kHost = "devbox.example.test";

    // Draws the picture and reads the sound; call on the main thread, after the application.
    LocalTestServer();
    ~LocalTestServer();

    void Start();
    void MapInto(engine::HostMap& hosts) const;
    // The address the bench's legacy screen uses.
    static std::string BaseUrl();

    standins::StandinServer& Server() { return *mServer; }
    std::vector<standins::RecordedRequest> RequestsTo(const std::string& path) const;
    const std::string& Picture() const { return mPicture; }
    const std::string& Sound() const { return mSound; }

private:
    std::unique_ptr<standins::StandinServer> mServer;
    std::string mPicture;
    std::string mSound;
};

}  // namespace harness
