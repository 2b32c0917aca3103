#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Pool {

// Gives a new instance its id and reads it back; the id keys the instance while it is free.
template <class T>
class IPoolableIdentifier {
public:
    virtual ~IPoolableIdentifier() = default;
    virtual void SetId(T* instance) = 0;
    virtual int32_t GetId(T* instance) = 0;
};

}  // namespace Corvane::Gameplay::Pool
