#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Utils {

// The key of the template an object was cloned from; it also keys the object's pool.
class ITypeIdentifier {
public:
    virtual ~ITypeIdentifier() = default;
    virtual int32_t UniqueId() const = 0;
    virtual void SetUniqueId(int32_t uniqueId) = 0;
};

} // namespace Corvane::Gameplay::Utils
