/*
 * Downloads pictures and sounds and hands them over decoded, either to a callback or through a
 * task. Both kinds run through the Media coroutine, which differs only in the decoder and the word
 * used in its error text. The task forms wrap the callback forms: OnHost builds the routine with a
 * callback that completes the task, then starts it on the host.
 */
#include <fmt/format.h>

#include <cstddef>
#include <span>

#include "sdk/http/http.h"

namespace Veltra {

namespace {

// The span only points into `body`, so the reply must outlive every use of it. In Media the
// coroutine holds the reply through the decoding.
std::span<const std::byte> BytesOf(const std::string& body) {
    return std::as_bytes(std::span(body.data(), body.size()));
}

// The media GET: sent as it is, answered with what the decoder makes of a successful reply.
template <class T, class Decode>
base::Routine Media(Uri uri, HttpHeaders headers, Http::Callback<T> onComplete, Decode decode,
                    std::string what) {
    engine::HttpRequest request;
    request.url = uri.Text();
    request.headers = std::move(headers);
    auto reply = std::make_shared<engine::HttpResponse>();
    // The check counts the coroutine frame's own copy of the parameter, which nothing reads
    // after the move.
    // NOLINTNEXTLINE(bugprone-use-after-move)
    co_await http_detail::Transfer(std::move(request), reply);
    HttpResponse<T> response;
    // A failed reply is never given to the decoder. The status goes into the error text only;
    // `statusCode` keeps its default 0 on each path.
    if (!reply->Ok()) {
        response.error = HttpError{fmt::format("{} - {}", reply->status, reply->errorText)};
    } else if (auto value = decode(*reply)) {
        response.data = std::move(*value);
    } else {
        response.error =
            HttpError{fmt::format("{} - the {} cannot be decoded", reply->status, what)};
    }
    if (onComplete) {
        onComplete(std::move(response));
    }
}

template <class T>
base::Task<HttpResponse<T>> OnHost(const std::function<base::Routine(Http::Callback<T>)>& make) {
    // The callback keeps its own copy of the source, as this function returns before the reply
    // arrives. `make` is called right here, so the callers' lambdas may capture their parameters
    // by reference.
    base::TaskSource<HttpResponse<T>> source;
    const bool started = Http::StartOnHost(make(
        [source](HttpResponse<T> response) mutable { source.TrySetResult(std::move(response)); }));
    if (!started) {
        // Without a host the routine never runs its callback, so the task is completed here;
        // otherwise whoever awaits it would wait forever.
        source.TrySetResult(http_detail::NoHost<T>());
    }
    return source.GetTask();
}

}  // namespace

base::Routine Http::GetTexture2D(Uri uri, HttpHeaders headers,
                                 Callback<engine::ImageData> onComplete) {
    return Media<engine::ImageData>(
        std::move(uri), std::move(headers), std::move(onComplete),
        [](const engine::HttpResponse& reply) { return engine::DecodeImage(BytesOf(reply.body)); },
        "picture");
}

base::Task<HttpResponse<engine::ImageData>> Http::GetTexture2DAsync(Uri uri, HttpHeaders headers) {
    return OnHost<engine::ImageData>([&](Callback<engine::ImageData> done) {
        return GetTexture2D(std::move(uri), std::move(headers), std::move(done));
    });
}

base::Routine Http::GetAudioClip(Uri uri, HttpHeaders headers,
                                 Callback<engine::AudioClipPtr> onComplete) {
    // The name has to be copied before `uri` is moved into Media below.
    const std::string name = uri.Text();
    return Media<engine::AudioClipPtr>(
        std::move(uri), std::move(headers), std::move(onComplete),
        [name](const engine::HttpResponse& reply) -> std::optional<engine::AudioClipPtr> {
            auto clip = engine::AudioClip::Decode(name, BytesOf(reply.body));
            // A null clip becomes an empty optional, so Media reports a decoding error instead of
            // passing on a null pointer as data.
            return clip ? std::optional(std::move(clip)) : std::nullopt;
        },
        "sound");
}

base::Task<HttpResponse<engine::AudioClipPtr>> Http::GetAudioClipAsync(Uri uri,
                                                                       HttpHeaders headers) {
    return OnHost<engine::AudioClipPtr>([&](Callback<engine::AudioClipPtr> done) {
        return GetAudioClip(std::move(uri), std::move(headers), std::move(done));
    });
}

}  // namespace Veltra
