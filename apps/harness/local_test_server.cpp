#include "apps/harness/local_test_server.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "engine/resources/assets.h"

namespace harness {

namespace {

constexpr int kPictureWidth = 512;
constexpr int kPictureHeight = 320;
constexpr int kJpegQuality = 85;

// Our own landscape drawing as a JPEG.
std::string DrawPicture() {
    // A missing drawing gives an empty string, and "/texture.jpg" then answers with an empty body.
    const auto svg = engine::ReadAsset("art/harness/test_texture.svg");
    if (!svg) {
        return {};
    }
    QSvgRenderer renderer(QByteArray(svg->data(), static_cast<qsizetype>(svg->size())));
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the white fill comes before the drawing, which
    // need not cover every pixel.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", kJpegQuality);
    // The explicit length matters: JPEG data contains zero bytes, at which a plain C string would
    // end.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

// The picture and sound handlers capture this, so the object must stay where it is; its unique_ptr
// and declared destructor already rule out copying and moving.
LocalTestServer::LocalTestServer()
    : mServer(std::make_unique<standins::StandinServer>()),
      mPicture(DrawPicture()),
      mSound(engine::ReadAsset("standins/harness/audioclip.mp3").value_or("")) {
    mServer->AddHost(kHost);
    const auto payload = [](const standins::StandinRequest& request) {
        if (request.method == "POST" || request.method == "PUT") {
            return standins::StandinReply::Json(request.body.empty() ? "{}" : request.body);
        }
        // "/test?hello=hi" answers {"hello":"hi"}; without the parameter the value is an empty
        // string. DELETE takes this path as well as GET.
        const std::string hello = request.Param("hello").value_or("");
        return standins::StandinReply::Json(R"({"hello":")" + hello + R"("})");
    };
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        mServer->Route(method, "/test", payload);
    }
    mServer->Route("GET", "/texture.jpg", [this](const standins::StandinRequest&) {
        standins::StandinReply reply;
        reply.body = mPicture;
        reply.contentType = "image/jpeg";
        return reply;
    });
    mServer->Route("GET", "/audioclip.mp3", [this](const standins::StandinRequest&) {
        standins::StandinReply reply;
        reply.body = mSound;
        reply.contentType = "audio/mpeg";
        return reply;
    });
    // Any non-empty body counts as an order: it isn't parsed, and the reply carries the same order
    // id each time.
    mServer->Route("POST", "/wx/payment/order", [](const standins::StandinRequest& request) {
        if (request.body.empty()) {
            return standins::StandinReply::BadRequest("no order");
        }
        return standins::StandinReply::Json(
            R"({"errCode":0,"errMsg":"","data":{"orderId":"devbox-order-1"}})");
    });
}

// Members are destroyed in reverse order, so both byte strings go before mServer. Stopping here
// comes while the strings that the handlers read still exist.
LocalTestServer::~LocalTestServer() {
    mServer->Stop();
}

void LocalTestServer::Start() {
    mServer->Start();
}

void LocalTestServer::MapInto(engine::HostMap& hosts) const {
    mServer->MapInto(hosts);
}

std::string LocalTestServer::BaseUrl() {
    return std::string("https://") + kHost;
}

std::vector<standins::RecordedRequest> LocalTestServer::RequestsTo(const std::string& path) const {
    std::vector<standins::RecordedRequest> found;
    for (auto& request : mServer->Requests()) {
        // The path must match exactly, and the matches are copied in the order in which the server
        // lists them.
        if (request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

}  // namespace harness
