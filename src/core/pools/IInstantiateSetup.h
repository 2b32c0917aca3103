#pragma once

namespace Corvane::Gameplay::Pool {

// One-time preparation of a freshly cloned scene object, run by the pool's instantiator.
class IInstantiateSetup {
public:
    virtual ~IInstantiateSetup() = default;
    virtual void InstantiateSetup() = 0;
};

}  // namespace Corvane::Gameplay::Pool
