#pragma once

namespace Platform {

// Outside work pumped once per frame, right after the frame clock advances (HTTP transfers,
// asset loading). The engine does not own services; whoever adds one removes it before it dies.
class IFrameService {
public:
    virtual ~IFrameService() = default;
    virtual void StepFrame() = 0;
};

}  // namespace Platform
