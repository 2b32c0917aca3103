#pragma once

#include <string>

namespace Corvane::Network::Service {

// The player's device identity.
class IDeviceIdentity {
public:
    virtual ~IDeviceIdentity() = default;
    virtual std::string UniqueDeviceId() const = 0;
};

}  // namespace Corvane::Network::Service
