#pragma once

namespace Corvane::Network::Service {

// The full-screen loading overlay shown while a request is in flight.
class ILoadingOverlay {
public:
    virtual ~ILoadingOverlay() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Corvane::Network::Service
