/*
 * Serves a list pool in three roles from one object: creation, clearing on return and identity. It
 * keeps no record of the lists it makes, only the capacity they share.
 */
#pragma once

#include "core/collections/CVList.h"
#include "core/collections/IdGenerator.h"
#include "core/pools/IPoolableIdentifier.h"
#include "core/pools/IPoolableInstantiator.h"
#include "core/pools/IPoolableReseter.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Pooled lists of one capacity: made empty, cleared when they come back.
template <class T>
class CVListPoolConfig final : public IPoolableInstantiator<Collections::CVList<T>>,
                               public IPoolableReseter<Collections::CVList<T>>,
                               public IPoolableIdentifier<Collections::CVList<T>> {
public:
    using List = Collections::CVList<T>;

    explicit CVListPoolConfig(int32_t listCapacity) : _listCapacity(listCapacity) {}

    // The caller receives an owning raw pointer, which has to come back to Dispose so that this
    // new is matched by its delete.
    List* Instantiate() override { return new List(_listCapacity); }
    void Dispose(List* instance) override { delete instance; }
    void Reset(List* instance) override { instance->Clear(); }
    // The id comes from the shared IdGenerator, so this config keeps no counter of its own.
    void SetId(List* instance) override { instance->SetId(Utils::IdGenerator::GetNewId()); }
    int32_t GetId(List* instance) override { return instance->Id(); }

private:
    int32_t _listCapacity;
};

}  // namespace Corvane::Gameplay::Pool::Specifics
