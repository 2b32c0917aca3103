#pragma once

#include "core/pools/IPoolableInstantiator.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Plain objects made with their parameterless constructor; the pool deletes them when it is released.
template <class T>
class DefaultPoolableInstantiator final : public IPoolableInstantiator<T> {
public:
    T* Instantiate() override { return new T(); }
    void Dispose(T* instance) override { delete instance; }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
