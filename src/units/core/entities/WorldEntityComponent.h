#pragma once

#include <cstdint>

#include "core/collections/CVList.h"
#include "platform/engine/Transform.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::World {
class WorldNode;
}

namespace Corvane::Gameplay::Unit::Components {

// A unit's place on the world grid: its transform, the side of its square footprint and the grid
// cells it is binned in.
class WorldEntityComponent final : public EntityComponentBase<EntityComponentIds::WorldEntityComponent> {
public:
    WorldEntityComponent() = default;
    WorldEntityComponent(const WorldEntityComponent& other)
        : EntityComponentBase(other), Transform(other.Transform), Diameter(other.Diameter) {}
    WorldEntityComponent& operator=(const WorldEntityComponent&) = delete;
    // A unit destroyed without its release still leaves the grid: no cell keeps pointing at it.
    ~WorldEntityComponent() override;

    int Id = 0;
    Platform::Transform* Transform = nullptr;
    float Diameter = 1.0f;
    // Sized to the footprint in whole cells when the unit is set up on the grid.
    Collections::CVList<World::WorldNode*> CurrentNodes;
    std::uint32_t UpdateInfoTargetFrame = 0u;
};

}  // namespace Corvane::Gameplay::Unit::Components
