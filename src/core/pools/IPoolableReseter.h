#pragma once

namespace Corvane::Gameplay::Pool {

// Cleans an instance each time it comes back to the pool.
template <class T>
class IPoolableReseter {
public:
    virtual ~IPoolableReseter() = default;
    virtual void Reset(T* instance) = 0;
};

}  // namespace Corvane::Gameplay::Pool
