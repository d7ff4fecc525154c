#pragma once
// The SDK's one HTTP utility: every request to the publisher's services goes through it. It sends
// GET, POST, PUT and DELETE, compresses bodies of 1000 bytes and more, decompresses replies, feeds
// the "Date" header of every reply to the network clock, can sign requests and verify signed
// replies, and ends each request in one HttpResponse<T>.
//
// Two forms. A routine form (Get, Post, ...) returns the request as a routine without starting
// it: the caller runs it on a host of its own (or awaits it from a routine or task), and
// `onComplete` runs once at its end. An awaitable form (GetAsync, ...) starts the same routine on
// the SDK's routine host at once and yields the record; it never fails and never times out
// (without a host it completes at once with a "Network error: " record).
//
// T is std::string (the reply text) or a record read from JSON; a .cpp that asks for a record
// includes sdk/http/http_json.h. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/routine.h"
#include "base/task.h"
#include "engine/audio/audio_clip.h"
#include "engine/http/http_types.h"
#include "engine/resources/image_data.h"
#include "sdk/http/http_response.h"
#include "sdk/http/uri.h"

namespace Veltra {

// Header name to value, sent in this order.
using HttpHeaders = engine::HttpHeaders;

// Reads reply text into T; defined for JSON records in sdk/http/http_json.h.
template <class T>
struct HttpConvert;

namespace http_detail {

struct Call {
    Uri uri;
    std::string method;
    HttpHeaders headers;
    std::optional<std::string> body;
    bool gzip = true;
    int timeout = -1;
    bool signatureRequired = false;
    std::optional<std::string> secretKey;
};

// What the exchange with the server ends with, before the reply is converted.
struct Exchange {
    std::int64_t statusCode = 0;
    std::optional<std::string> statusMsg;
    std::optional<HttpError> error;
    std::optional<std::string> text;  // the reply read as text
    bool convert = false;             // bytes arrived and could be read: convert them
    engine::HttpResponse reply;
};

// Sends the request and reads its reply (everything up to the conversion).
base::Routine Send(Call call, std::shared_ptr<Exchange> out);
// Sends a built request and waits for its answer; a routine stopped before then drops it.
base::Routine Transfer(engine::HttpRequest request, std::shared_ptr<engine::HttpResponse> out);
// The record of a request that could not start because the SDK has no routine host.
template <class T>
HttpResponse<T> NoHost() {
    HttpResponse<T> response;
    response.error = HttpError{"Network error: the SDK has no routine host"};
    return response;
}

// For a signed request: false when the reply must be verified and fails.
bool ReplyVerifies(const Exchange& exchange, const std::optional<std::string>& secretKey);
void CheckMethod(std::string_view method);

template <class T>
void Convert(const Exchange& exchange, HttpResponse<T>& response, bool signatureRequired,
             const std::optional<std::string>& secretKey) {
    const std::string shown = exchange.text.value_or("");
    if (signatureRequired && !ReplyVerifies(exchange, secretKey)) {
        response.error = HttpError{"Response verification failed: " + shown};
        return;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        response.data = exchange.text;
    } else {
        std::optional<T> value;
        if (exchange.text) {
            value = HttpConvert<T>::Read(*exchange.text);
        }
        if (!value) {
            response.error = HttpError{"Bad response from server: " + shown};
            return;
        }
        response.data = std::move(value);
    }
}

}  // namespace http_detail

class Http {
public:
    template <class T>
    using Callback = std::function<void(HttpResponse<T>)>;

    // Smallest body, in UTF-8 bytes, that is compressed.
    static constexpr std::size_t MinContentLengthForGzip = 1000;
    // "Content-Type: application/json", for JSON requests.
    static const HttpHeaders& HeadersJson();

    // The request core; the routine forms below delegate to it. `timeout` is in whole seconds;
    // -1 leaves the client's setting (no time-out), and 0 also means none.
    template <class T>
    static base::Routine RequestCoroutine(Uri uri, std::string method, HttpHeaders headers = {},
                                          std::optional<std::string> body = {},
                                          Callback<T> onComplete = {}, bool gzip = true,
                                          int timeout = -1, bool signatureRequired = false,
                                          std::optional<std::string> secretKey = {}) {
        http_detail::CheckMethod(method);
        return Run<T>(http_detail::Call{std::move(uri), std::move(method), std::move(headers),
                                        std::move(body), gzip, timeout, signatureRequired,
                                        std::move(secretKey)},
                      std::move(onComplete));
    }

    template <class T>
    static base::Routine Get(Uri uri, HttpHeaders headers = {}, Callback<T> onComplete = {},
                             bool gzip = true, int timeout = -1, bool signatureRequired = false,
                             std::optional<std::string> secretKey = {}) {
        return RequestCoroutine<T>(std::move(uri), "GET", std::move(headers), std::nullopt,
                                   std::move(onComplete), gzip, timeout, signatureRequired,
                                   std::move(secretKey));
    }
    template <class T>
    static base::Routine Post(Uri uri, HttpHeaders headers = {},
                              std::optional<std::string> body = {}, Callback<T> onComplete = {},
                              bool gzip = true, int timeout = -1, bool signatureRequired = false,
                              std::optional<std::string> secretKey = {}) {
        return RequestCoroutine<T>(std::move(uri), "POST", std::move(headers), std::move(body),
                                   std::move(onComplete), gzip, timeout, signatureRequired,
                                   std::move(secretKey));
    }
    template <class T>
    static base::Routine Put(Uri uri, HttpHeaders headers = {},
                             std::optional<std::string> body = {}, Callback<T> onComplete = {},
                             bool gzip = true, int timeout = -1, bool signatureRequired = false,
                             std::optional<std::string> secretKey = {}) {
        return RequestCoroutine<T>(std::move(uri), "PUT", std::move(headers), std::move(body),
                                   std::move(onComplete), gzip, timeout, signatureRequired,
                                   std::move(secretKey));
    }
    // Never signed.
    template <class T>
    static base::Routine Delete(Uri uri, HttpHeaders headers = {}, Callback<T> onComplete = {},
                                bool gzip = true, int timeout = -1) {
        return RequestCoroutine<T>(std::move(uri), "DELETE", std::move(headers), std::nullopt,
                                   std::move(onComplete), gzip, timeout);
    }

    // Runs the core on the SDK's routine host at once, without a time-out, and yields its record.
    template <class T>
    static base::Task<HttpResponse<T>> RequestAsync(Uri uri, std::string method,
                                                    HttpHeaders headers = {},
                                                    std::optional<std::string> body = {},
                                                    bool gzip = true,
                                                    bool signatureRequired = false,
                                                    std::optional<std::string> secretKey = {}) {
        base::TaskSource<HttpResponse<T>> source;
        const bool started = StartOnHost(RequestCoroutine<T>(
            std::move(uri), std::move(method), std::move(headers), std::move(body),
            [source](HttpResponse<T> response) mutable {
                source.TrySetResult(std::move(response));
            },
            gzip, -1, signatureRequired, std::move(secretKey)));
        if (!started) {
            source.TrySetResult(http_detail::NoHost<T>());
        }
        return source.GetTask();
    }
    template <class T>
    static base::Task<HttpResponse<T>> GetAsync(Uri uri, HttpHeaders headers = {}, bool gzip = true,
                                                bool signatureRequired = false,
                                                std::optional<std::string> secretKey = {}) {
        return RequestAsync<T>(std::move(uri), "GET", std::move(headers), std::nullopt, gzip,
                               signatureRequired, std::move(secretKey));
    }
    template <class T>
    static base::Task<HttpResponse<T>> PostAsync(Uri uri, HttpHeaders headers = {},
                                                 std::optional<std::string> body = {},
                                                 bool gzip = true, bool signatureRequired = false,
                                                 std::optional<std::string> secretKey = {}) {
        return RequestAsync<T>(std::move(uri), "POST", std::move(headers), std::move(body), gzip,
                               signatureRequired, std::move(secretKey));
    }
    template <class T>
    static base::Task<HttpResponse<T>> PutAsync(Uri uri, HttpHeaders headers = {},
                                                std::optional<std::string> body = {},
                                                bool gzip = true, bool signatureRequired = false,
                                                std::optional<std::string> secretKey = {}) {
        return RequestAsync<T>(std::move(uri), "PUT", std::move(headers), std::move(body), gzip,
                               signatureRequired, std::move(secretKey));
    }
    template <class T>
    static base::Task<HttpResponse<T>> DeleteAsync(Uri uri, HttpHeaders headers = {},
                                                   bool gzip = true) {
        return RequestAsync<T>(std::move(uri), "DELETE", std::move(headers), std::nullopt, gzip);
    }

    // Pictures and sounds: a GET whose reply is decoded (the sound's format is read from its
    // bytes), with no time-out, compression, signing or network-clock update. Anything but a
    // decoded success is the error "<status> - <the client's text>"; statusCode and statusMsg
    // stay unfilled.
    static base::Routine GetTexture2D(Uri uri, HttpHeaders headers = {},
                                      Callback<engine::ImageData> onComplete = {});
    static base::Task<HttpResponse<engine::ImageData>> GetTexture2DAsync(Uri uri,
                                                                         HttpHeaders headers = {});
    static base::Routine GetAudioClip(Uri uri, HttpHeaders headers = {},
                                      Callback<engine::AudioClipPtr> onComplete = {});
    static base::Task<HttpResponse<engine::AudioClipPtr>> GetAudioClipAsync(
        Uri uri, HttpHeaders headers = {});

    // "?a=1&b=x%20y" gives a -> 1, b -> "x y"; a text without the leading "?" gives nothing.
    static std::map<std::string, std::string> ParseQueryString(std::string_view query);

    // Logging switches; no request reads them.
    static void EnableLogging();
    static void DisableLogging();
    static bool LoggingEnabled();

    // Starts a routine on the SDK's routine host; false, and the routine dropped, without one.
    static bool StartOnHost(base::Routine routine);

private:
    template <class T>
    static base::Routine Run(http_detail::Call call, Callback<T> onComplete) {
        const bool signatureRequired = call.signatureRequired;
        const std::optional<std::string> secretKey = call.secretKey;
        auto exchange = std::make_shared<http_detail::Exchange>();
        // The check counts the coroutine frame's own copy of the parameter, which nothing reads
        // after the move.
        // NOLINTNEXTLINE(bugprone-use-after-move)
        co_await http_detail::Send(std::move(call), exchange);
        HttpResponse<T> response;
        response.statusCode = exchange->statusCode;
        response.statusMsg = exchange->statusMsg;
        response.error = exchange->error;
        if (exchange->convert) {
            http_detail::Convert(*exchange, response, signatureRequired, secretKey);
        }
        if (onComplete) {
            onComplete(std::move(response));
        }
    }
};

}  // namespace Veltra
