#pragma once

namespace Corvane::Gameplay::Pool {

// A pooled type that cleans itself when it goes back to its pool.
template <class T>
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

}  // namespace Corvane::Gameplay::Pool
