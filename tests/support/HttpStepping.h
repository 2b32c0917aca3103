#pragma once

#include "platform/net/CurlHttpTransport.h"
#include "platform/net/HttpRequest.h"

namespace TestSupport {

// Steps the transport one frame at a time until the request is done, at most `maxFrames` frames.
// Between frames it waits up to `frameWaitMs` for socket activity instead of spinning.
bool StepUntilDone(Platform::CurlHttpTransport& transport, const Platform::HttpRequest& request,
                   int maxFrames = 2000, int frameWaitMs = 10);

}  // namespace TestSupport
