#pragma once

#include <type_traits>

#include "core/pools/IPoolableSetuper.h"
#include "core/pools/ISetupable.h"

namespace Corvane::Gameplay::Pool::Specifics {

// The instance learns the pool it came from.
template <class T>
class DefaultPoolableSetuper final : public IPoolableSetuper<T> {
    static_assert(std::is_base_of_v<ISetupable<T>, T>, "pooled type must implement ISetupable");

public:
    void Setup(CVPool<T>* pool, T* instance) override { instance->Setup(pool, instance); }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
