#pragma once

#include "core/collections/CVCollection.h"
#include "units/core/world/WorldNode.h"

namespace Corvane::Gameplay::Unit::World {

// The grid's nodes by id.
class WorldGraph {
public:
    Collections::CVCollection<WorldNode*> NodeById{1};
};

}  // namespace Corvane::Gameplay::Unit::World
