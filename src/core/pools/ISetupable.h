#pragma once

namespace Corvane::Gameplay::Pool {

template <class T>
class CVPool;

// A pooled type that learns the pool it came from, so that it can give itself back later.
template <class T>
class ISetupable {
public:
    virtual ~ISetupable() = default;
    virtual void Setup(CVPool<T>* pool, T* instance) = 0;
};

}  // namespace Corvane::Gameplay::Pool
