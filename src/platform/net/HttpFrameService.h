#pragma once

#include "platform/engine/IFrameService.h"
#include "platform/net/IHttpTransport.h"

namespace Platform {

// Steps a transport once per engine frame, right after the frame clock advances. Registered with
// the engine for as long as it lives; the transport must outlive it.
class HttpFrameService final : public IFrameService {
public:
    explicit HttpFrameService(IHttpTransport& transport);
    ~HttpFrameService() override;
    HttpFrameService(const HttpFrameService&) = delete;
    HttpFrameService& operator=(const HttpFrameService&) = delete;

    void StepFrame() override;

private:
    IHttpTransport& transport_;
};

}  // namespace Platform
