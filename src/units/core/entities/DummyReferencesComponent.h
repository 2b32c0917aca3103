#pragma once

#include <vector>

#include "units/core/entities/DummyReferencePair.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::Components {

// The unit's named attachment points, in configuration order.
class DummyReferencesComponent final : public EntityComponentBase<EntityComponentIds::DummyReferencesComponent> {
public:
    std::vector<DummyReferencePair> DummyReferences;
};

}  // namespace Corvane::Gameplay::Unit::Components
