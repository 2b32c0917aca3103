#pragma once

#include <memory>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpRequestData.h"

namespace Platform {

// Sends exchanges and completes their handles as it is stepped, once per frame, on the main thread.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    virtual std::shared_ptr<HttpRequest> Send(HttpRequestData data) = 0;
    // One frame's worth of work; never blocks.
    virtual void Step() = 0;
};

}  // namespace Platform
