#pragma once

#include "core/collections/Action.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/effects/StatusEffect.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Multiplayer {

// Puts its caster in a life-stealing state for a while: every hit it deals meanwhile heals it by a
// share of the damage dealt.
//
// Lifetime contract: the damage handler is registered with the caster's own combatant from setup to
// release.
class LifeStealSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 13080;

    Gameplay::Unit::StatusEffect StatusEffect;
    float HealingRatio = 0.0f;

    LifeStealSkillComponent() = default;
    LifeStealSkillComponent(const LifeStealSkillComponent& other)
        : DefaultSkillBase(other), StatusEffect(other.StatusEffect), HealingRatio(other.HealingRatio) {}
    ~LifeStealSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo*) override;
    void SubSetup() override;
    void SubRelease() override;

private:
    void DoDamage(Gameplay::Unit::Components::CombatantComponent* combatant, Gameplay::Unit::Components::AliveEntityComponent* receiver,
                  Gameplay::Unit::DamageResult result);
    void Unsubscribe();

    Gameplay::Unit::Components::CombatantComponent* _subscribedTo = nullptr;
    Gameplay::Callbacks::Action<Gameplay::Unit::Components::CombatantComponent*, Gameplay::Unit::Components::AliveEntityComponent*,
                                Gameplay::Unit::DamageResult>
        _onDoDamage;
};

}  // namespace Corvane::Multiplayer
