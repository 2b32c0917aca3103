/*
 * Takes a dying component off the world grid, unless its Id is 0 and it occupies no cells.
 */
#include "units/core/entities/WorldEntityComponent.h"

#include "units/core/world/WorldManager.h"

namespace Corvane::Gameplay::Unit::Components {

WorldEntityComponent::~WorldEntityComponent() {
    if (Id != 0 || CurrentNodes.Count > 0) World::WorldManager::RemoveEntity(*this);
}

}  // namespace Corvane::Gameplay::Unit::Components
