#pragma once

#include <functional>

#include "platform/net/CurlHttpTransport.h"
#include "platform/net/HttpRequest.h"

namespace TestSupport {

// How long a request to a test's own development server may take before the game gives up on it:
// far beyond what a loaded machine takes to answer, so that no answer's pace decides a test; a server
// that never answers is still ended by the test's own limit.
inline constexpr int ServerAnswerSeconds = 120;

// Steps the transport one step at a time until the request is done, at most `maxFrames` steps. Between
// steps it waits for socket activity (or the transfer's own timer) instead of spinning: a step is an
// event of the exchange, not a slice of wall time, so a slow answer takes no more of them.
bool StepUntilDone(Platform::CurlHttpTransport& transport, const Platform::HttpRequest& request,
                   int maxFrames = 2000);

// One frame of the engine, then every exchange in flight waited for until it ends (answered, failed,
// or timed out by its own request time-out), so that an answer lands on the frame after its request
// however slow the machine or the server is.
void StepFrameAndSettle(Platform::CurlHttpTransport& transport);

// Frames (each settled as above) until `done` holds, at most `maxFrames`.
bool RunFramesUntil(Platform::CurlHttpTransport& transport, const std::function<bool()>& done, int maxFrames = 1000);

}  // namespace TestSupport
