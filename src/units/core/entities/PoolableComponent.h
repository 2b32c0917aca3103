#pragma once

#include "core/pools/CVPool.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Components {

// The pool a spawned unit goes back to; none while it is not spawned.
class PoolableComponent final : public EntityComponentBase<EntityComponentIds::PoolableComponent> {
public:
    Pool::CVPool<Unit::Entity>* Pool = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Components
