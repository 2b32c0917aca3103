/*
 * Numbers the controller kinds that IEntityController::GetEntityControllerType reports.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

enum class EntityControllerType : std::int32_t {
    BasicUnitController = 0,
    StationarySkilless = 1,
    OutpostTowerBoss = 2,
    // The values have gaps (3 is skipped here), so they do not work as dense array indexes.
    Stationary = 4,
    BossController = 5,
    AIBossController = 6,
    BallController = 7,
    EBCannonController = 8,
    HTHolesController = 9,
    GRingController = 10,
    EvilBossController = 20,
    MultiplayerUnitController = 100,
};

}  // namespace Corvane::Gameplay::Unit
