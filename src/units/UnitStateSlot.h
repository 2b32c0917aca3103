#pragma once

#include <cstddef>

namespace Corvane::Gameplay::Unit {

// The kinds of state a unit context keeps for the unit rules' static names, one list: each kind's
// state names its entry as its `Slot`.
enum class UnitStateSlot : std::size_t {
    WorldGrid,
    Effects,
    BossController,
    AIBossController,
    BasicUnitController,
    StationaryController,
    StationarySkillesController,
    GeniusController,
    GeniusRingController,
    OutpostTowerBossController,
    ExplosionBarrelsController,
    ExplosionBarrelsCannonController,
    EvilBossController,
    BallController,
    HammerTimeController,
    HammerTimeHolesController,
    BossSkillGizmoUtil,
    SkillAnimationManager,
    ExpiringEntitiesManager,
    FollowerManager,
    MovementManager,
    AliveUtil,
    NameUtil,
    BossControllerUtil,
    PassiveSkillUtil,
    WorldCells,
    TankTable,
    CombatRules,
    AIRegister,
    Potions,
    PathFailureNotices,
    BlinkHooks,
    InitialTutorialBossController,
    UnitRegisterOutside,
    Paths,
    UnitRegisterEvents,
    MultiplayerLifeRegen,
    Count,
};

}  // namespace Corvane::Gameplay::Unit
