#pragma once

#include "core/collections/CVCollection.h"
#include "core/collections/Callback.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/IUnitRegister.h"

namespace Corvane::Gameplay::Unit {

// The live units of the level, keyed by entity Id, with the count of living enemies of the player:
// the current unit world's (UnitWorld). One per level scene: Setup makes the table and installs the
// register as IUnitRegister::Current, Release clears it. The count of enemies the player killed goes to
// the result screens in the level's outcome, made at its end; Release zeroes it. Its two events are
// the fight's: a subscriber subscribes once the fight's context has begun, and the fight's end drops it.
class UnitRegister final : public IUnitRegister {
public:
    // The current world's count of the enemies the player killed.
    static int& EnemiesKilledByPlayerCount();
    // The current world's counters (a scratch pair, zeroed at each Setup, between levels).
    static int& EnemiesCurrentCount();
    static int& EnemiesCountLimit();
    // The running fight's (between fights, the ones kept outside any).
    static Callback<Components::IUnitComponent*>& OnUnitAdded();
    static Callback<Components::IUnitComponent*>& OnUnitRemoved();
    // Leave the running fight's lists; outside a fight they went with it, and asking for them would
    // make an empty pair that outlives every fight.
    static void StopHearingAdded(const Callback<Components::IUnitComponent*>::ActionType& action);
    static void StopHearingRemoved(const Callback<Components::IUnitComponent*>::ActionType& action);

    static void Setup();
    static void Release();
    static bool IsSetup();
    static Collections::CVCollection<Components::IUnitComponent*>& Entities();

    static void RegisterEntity(Components::IUnitComponent& unit);
    static void UnregisterEntity(Components::IUnitComponent& unit);

    // Deactivates / activates the scene object of every registered unit with a world component.
    static void DisableAllUnits();
    static void EnabledAllUnits();

    Collections::CVCollection<Components::IUnitComponent*>& AllEntities() override { return Entities(); }
    int EnemiesKilledByPlayer() const override { return EnemiesKilledByPlayerCount(); }
    void SetEnemiesKilledByPlayer(int count) override { EnemiesKilledByPlayerCount() = count; }

private:
    static void SetAllActive(bool active);
    static Collections::CVCollection<Components::IUnitComponent*>* Table();
};

}  // namespace Corvane::Gameplay::Unit
