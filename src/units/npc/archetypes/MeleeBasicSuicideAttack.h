#pragma once

#include "core/collections/Action.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/DamageResult.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
}  // namespace Corvane::Gameplay::Unit::Components

namespace Corvane::Gameplay::Unit::Npc {

// Placed beside a melee unit on its template: a hit of the unit that leaves its target alive ends the
// unit's timed life at once (a summon that blows itself up on its first strike); a hit that kills
// lets it go on to its next attack. The handler follows the pooled unit: registered while enabled,
// removed while disabled. The spawn point authored with it is not read, so it is not kept.
//
// Lifetime contract: the unit is held weakly; the handler is registered only on a unit that is there
// and taken off it when this goes, so a unit that outlives this component never reaches it.
class MeleeBasicSuicideAttack final : public Platform::Component {
public:
    Platform::ObjectRef<MeleeBasicUnit> MyMeeleBasicUnit;

    void RemapReferences(const Platform::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsWatching() const { return _watched.Get() != nullptr; }

private:
    void OnDoDamage(Components::CombatantComponent* combatant, Components::AliveEntityComponent* receiver, DamageResult damageResult);

    Callbacks::Action<Components::CombatantComponent*, Components::AliveEntityComponent*, DamageResult> _onDoDamage;
    BasicUnitComponents* _basicComponents = nullptr;
    // The unit the handler is registered on, while it is.
    Platform::ObjectRef<MeleeBasicUnit> _watched;
};

}  // namespace Corvane::Gameplay::Unit::Npc
