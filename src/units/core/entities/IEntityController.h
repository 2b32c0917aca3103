#pragma once

#include <cstdint>

#include "units/core/entities/EntityControllerType.h"

namespace Corvane::Gameplay::Unit {

class Entity;
class IEntity;
struct SpawnEntityOption;

// A unit controller: it takes units over, drives them every frame and lets them go.
class IEntityController {
public:
    virtual ~IEntityController() = default;
    virtual Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options) = 0;
    virtual EntityControllerType GetEntityControllerType() const = 0;
    virtual void AddEntity(IEntity& entity) = 0;
    // Ends the parts of the unit that the StopOption bits name.
    virtual void Stop(IEntity& entity, std::int32_t stopOption) = 0;
    virtual void RemoveEntity(IEntity& entity) = 0;
    virtual void StopControlling(IEntity& entity) = 0;
    virtual void ReleaseEntity(IEntity& entity) = 0;
};

}  // namespace Corvane::Gameplay::Unit
