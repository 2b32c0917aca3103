/*
 * Lists a unit's sound groups by plain pointer; the component doesn't own them, so its destruction
 * leaves the groups alone.
 */
#pragma once

#include <vector>

#include "units/core/SoundGroup.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::Components {

class SoundComponent final : public EntityComponentBase<EntityComponentIds::SoundComponent> {
public:
    std::vector<SoundGroup*> SoundGroups;
};

}  // namespace Corvane::Gameplay::Unit::Components
