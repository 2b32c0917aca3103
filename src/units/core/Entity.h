#pragma once

#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Unit {

// A unit of a level. UniqueId keys the template it was cloned from and its pool; Id is unique per spawned unit.
class Entity : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity {
public:
};

}  // namespace Corvane::Gameplay::Unit
