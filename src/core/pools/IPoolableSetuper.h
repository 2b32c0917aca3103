#pragma once

namespace Corvane::Gameplay::Pool {

template <class T>
class CVPool;

// Prepares an instance each time the pool hands it out.
template <class T>
class IPoolableSetuper {
public:
    virtual ~IPoolableSetuper() = default;
    virtual void Setup(CVPool<T>* pool, T* instance) = 0;
};

}  // namespace Corvane::Gameplay::Pool
