/*
 * Gives a pooled object an identity that is stored in the object itself: SetId writes a fresh id
 * and GetId reads it back, so the identifier holds no state.
 */
#pragma once

#include <type_traits>

#include "core/collections/IIdentifier.h"
#include "core/collections/IdGenerator.h"
#include "core/pools/IPoolableIdentifier.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Each new instance takes the next run-wide identity.
template <class T>
class DefaultPoolableIdentifier final : public IPoolableIdentifier<T> {
    static_assert(std::is_base_of_v<Utils::IIdentifier, T>, "pooled type must carry an IIdentifier");

public:
    void SetId(T* instance) override { instance->SetId(Utils::IdGenerator::GetNewId()); }
    int32_t GetId(T* instance) override { return instance->Id(); }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
