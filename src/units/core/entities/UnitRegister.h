#pragma once

#include "core/collections/CVCollection.h"
#include "core/collections/Callback.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/IUnitRegister.h"

namespace Corvane::Gameplay::Unit {

// The live units of the level, keyed by entity Id, with the count of living enemies of the player.
// One per level scene: Setup makes the table and installs the register as IUnitRegister::Current,
// Release clears it. Its two events live for the run.
class UnitRegister final : public IUnitRegister {
public:
    static inline int EnemiesKilledByPlayerCount = 0;
    static inline int EnemiesCurrentCount = 0;
    static inline int EnemiesCountLimit = 0;
    static inline Callback<Components::IUnitComponent*> OnUnitAdded{1};
    static inline Callback<Components::IUnitComponent*> OnUnitRemoved{1};

    static void Setup();
    static void Release();
    static bool IsSetup() { return _allEntities != nullptr; }
    static Collections::CVCollection<Components::IUnitComponent*>& Entities();

    static void RegisterEntity(Components::IUnitComponent& unit);
    static void UnregisterEntity(Components::IUnitComponent& unit);

    // Deactivates / activates the scene object of every registered unit with a world component.
    static void DisableAllUnits();
    static void EnabledAllUnits();

    Collections::CVCollection<Components::IUnitComponent*>& AllEntities() override { return Entities(); }
    int EnemiesKilledByPlayer() const override { return EnemiesKilledByPlayerCount; }
    void SetEnemiesKilledByPlayer(int count) override { EnemiesKilledByPlayerCount = count; }

private:
    static void SetAllActive(bool active);
    static inline Collections::CVCollection<Components::IUnitComponent*>* _allEntities = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
