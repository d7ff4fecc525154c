#pragma once
// The bench's plain requests, whose answers nobody reads: sent, then waited for a frame at a time.

#include "base/routine.h"
#include "engine/http/http_client.h"

namespace Veltra::Demo {

// Ends once the request is answered; a routine dropped before that cancels the request.
base::Routine SendAndWait(engine::HttpClient& http, engine::HttpRequest request);

}  // namespace Veltra::Demo
