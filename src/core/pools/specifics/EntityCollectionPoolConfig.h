/*
 * Makes, clears and deletes the component tables of a pool through one stateless object.
 */
#pragma once

#include "core/collections/CVCollection.h"
#include "core/pools/IPoolableInstantiator.h"
#include "core/pools/IPoolableReseter.h"

namespace Corvane::Gameplay::Unit::Components {
// A forward declaration is enough because the tables hold only pointers; code that touches a
// component's members needs the full type.
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Pool::Specifics {

// Pooled tables of world components (initial size 25), cleared when they come back.
class EntityCollectionPoolConfig final
    : public IPoolableInstantiator<Collections::CVCollection<Unit::Components::WorldEntityComponent*>>,
      public IPoolableReseter<Collections::CVCollection<Unit::Components::WorldEntityComponent*>> {
public:
    using Table = Collections::CVCollection<Unit::Components::WorldEntityComponent*>;

    Table* Instantiate() override { return new Table(25); }
    // Deletes the table made by Instantiate; its elements are raw pointers, so their components
    // are not deleted with it.
    void Dispose(Table* instance) override { delete instance; }
    void Reset(Table* instance) override { instance->Clear(); }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
