/*
 * Leaves the reset to the instance's own Reset(), so each pooled type decides what it clears.
 */
#pragma once

#include <type_traits>

#include "core/pools/IPoolableReseter.h"
#include "core/pools/IResetable.h"

namespace Corvane::Gameplay::Pool::Specifics {

template <class T>
class DefaultPoolableReseter final : public IPoolableReseter<T> {
    static_assert(std::is_base_of_v<IResetable<T>, T>, "pooled type must implement IResetable");

public:
    void Reset(T* instance) override { instance->Reset(); }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
