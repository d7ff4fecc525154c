/*
 * Sends a request and suspends frame by frame until its callback sets a shared flag, cancelling if
 * the routine is destroyed first.
 */
#include "harness/bench_http.h"

#include <memory>
#include <utility>

#include "base/scheduler.h"

namespace Veltra::Demo {

base::Routine SendAndWait(engine::HttpClient& http, engine::HttpRequest request) {
    // Shared ownership lets the callback write the flag even after the routine's frame has gone.
    auto done = std::make_shared<bool>(false);
    const auto id = http.Send(std::move(request), [done](engine::HttpResponse) { *done = true; });
    struct Drop {
        engine::HttpClient* client;
        engine::HttpRequestId id;
        std::shared_ptr<bool> done;
        ~Drop() {
            if (!*done) {
                client->Cancel(id);
            }
        }
    } drop{&http, id, done};
    while (!*done) {
        co_await base::NextFrame{};
    }
}

}  // namespace Veltra::Demo
