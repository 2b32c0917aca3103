/*
 * Answers every spawn request with the one unit stored in it, whatever entity and options are
 * passed, so spawning code can run without a unit being built. The other overrides do nothing or
 * return a fixed type.
 */
#pragma once

#include <cstdint>

#include "units/core/Entity.h"
#include "units/core/entities/IEntityController.h"

namespace Bench {

// A controller that hands out one ready unit, as a warm scene pool does.
struct ReadyUnitController final : Corvane::Gameplay::Unit::IEntityController {
    // Not owned. Set it before the first spawn, which otherwise returns null; repeated spawns
    // return this same unit.
    Corvane::Gameplay::Unit::Entity* unit = nullptr;
    Corvane::Gameplay::Unit::Entity* SpawnEntity(Corvane::Gameplay::Unit::Entity&, const Corvane::Gameplay::Unit::SpawnEntityOption&) override {
        return unit;
    }
    Corvane::Gameplay::Unit::EntityControllerType GetEntityControllerType() const override {
        return Corvane::Gameplay::Unit::EntityControllerType::BasicUnitController;
    }
    void AddEntity(Corvane::Gameplay::Unit::IEntity&) override {}
    void Stop(Corvane::Gameplay::Unit::IEntity&, std::int32_t) override {}
    void RemoveEntity(Corvane::Gameplay::Unit::IEntity&) override {}
    void StopControlling(Corvane::Gameplay::Unit::IEntity&) override {}
    void ReleaseEntity(Corvane::Gameplay::Unit::IEntity&) override {}
};

}  // namespace Bench
