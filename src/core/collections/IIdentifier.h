#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Utils {

// Anything with an integer identity, so pools and comparers can treat it alike.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual int32_t Id() const = 0;
    virtual void SetId(int32_t id) = 0;
};

} // namespace Corvane::Gameplay::Utils
