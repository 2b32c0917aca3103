#pragma once

#include <memory>

#include "core/collections/CVCollection.h"
#include "core/collections/CVList.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/HealInAreaWrapper.h"
#include "units/core/combat/Teams.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
class IUnitComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit {

class IEntity;

// Life of units: the death test, the level's table of wounded units asking for healing, the choice of
// whom to heal and the operations that add or drain health. Setup makes the table for a level; the
// table holds units only while they ask (death and stopping unregister them).
class AliveUtil {
public:
    static void Setup();
    static void Release();

    static bool IsDead(IEntity& entity);
    static bool IsDead(const Components::StatusComponent& status);

    static bool NeedsHeal(const Components::AliveEntityComponent& alive);
    static void RegisterToHealIfNeeded(Components::AliveEntityComponent& alive);
    static void RegisterForHeal(Components::AliveEntityComponent& alive);
    static void UnregisterForHeal(Components::AliveEntityComponent& alive);
    static bool CanHeal(const Components::AliveEntityComponent& needingHeal, const Components::IUnitComponent& healer);
    static bool HasAnyoneToHeal(const Components::IUnitComponent& unit);
    static float CalculateHealingScore(float distance, const Components::AliveEntityComponent& needingHeal);
    static Components::AliveEntityComponent* ChooseBestUnitToHeal(const Components::IUnitComponent& healer, Platform::Vector3 healerPosition,
                                                                  Teams healerTeam);
    static Components::AliveEntityComponent* ChooseBestUnitToHealWithinRange(const Components::IUnitComponent& healer,
                                                                             Platform::Vector3 healerPosition, float healingRange,
                                                                             Teams healerTeam);

    static void DoHeal(IEntity& healer, Components::AliveEntityComponent& toHeal, float healAmmout);
    static void MultiplayerDoHeal(IEntity& healer, Components::AliveEntityComponent& toHeal, float healAmmout);
    static void DoUnscaledHeal(IEntity* healer, Components::AliveEntityComponent& toHeal, float healAmmout);
    static bool DoAreaHeal(HealInAreaWrapper& wrapper);
    static void DoHealInUnits(const Collections::CVList<IEntity*>& units, Components::CombatantComponent& combatant, float healAmmount);
    static void DoLifeSteal(IEntity& stealer, Components::AliveEntityComponent& toHeal, float stealAmmout);

    static Collections::CVCollection<Components::AliveEntityComponent*>* NeedingHeal() { return S()._needingHeal.get(); }

private:
    static void AddHealth(Components::AliveEntityComponent& toHeal, float amount);
    static Components::AliveEntityComponent* Choose(const Components::IUnitComponent& healer, Platform::Vector3 healerPosition,
                                                    float maxSqrDistance);
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::AliveUtil;
        std::unique_ptr<Collections::CVCollection<Components::AliveEntityComponent*>> _needingHeal;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit
