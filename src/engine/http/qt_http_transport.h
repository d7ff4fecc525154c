#pragma once
// The transport on Qt Network. It lives on the thread that makes it (the main thread), whose
// event loop drives it. Certificates are always checked; http and https only; at most a few
// redirects, never from https down to http. Unless the caller sets Accept-Encoding, the client
// asks for compression itself and the answer's body arrives decoded, without Content-Encoding.

#include <memory>

#include "engine/http/http_transport.h"

namespace engine {

std::unique_ptr<HttpTransport> MakeQtHttpTransport();

}  // namespace engine
