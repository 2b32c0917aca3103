#pragma once

#include "core/collections/CVList.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::World {

// A walkable cell of the world grid and the units binned into it, in insertion order. Position is
// the cell's lower corner as stored in the cache.
class WorldNode {
public:
    int Id = 0;
    Platform::Vector3 Position;
    Platform::Vector2 Size;
    Platform::Bounds Bounds;
    // Room for a small crowd, made with the grid: a cell that a wave first fills mid-level grows no list.
    Collections::CVList<Components::WorldEntityComponent*> Entities{4};
};

}  // namespace Corvane::Gameplay::Unit::World
