#pragma once

#include <cstdint>

#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::Components {

// The unit's EntityStatus bits and the bits it had at set-up.
class StatusComponent final : public EntityComponentBase<EntityComponentIds::StatusComponent> {
public:
    std::uint32_t Status = 0u;
    std::uint32_t OriginalStatus = 0u;
};

}  // namespace Corvane::Gameplay::Unit::Components
