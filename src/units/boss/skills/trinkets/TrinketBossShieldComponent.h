#pragma once

#include "core/collections/Callback.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/trinkets/TrinketArmedComponent.h"
#include "units/boss/skills/trinkets/TrinketBossShieldDefinition.h"
#include "units/core/entities/DamageResult.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// Armed, the next hit the boss takes puts a shield on it of PercentageHealth percent (clamped to 0 to
// 100) of its default health; the hit that fired it is not absorbed.
class TrinketBossShieldComponent final : public TrinketArmedComponent<TrinketBossShieldDefinition> {
public:
    TrinketBossShieldComponent() : TrinketArmedComponent(BossSkillComponentIds::TrinketShieldComponent) {}
    TrinketBossShieldComponent(const TrinketBossShieldComponent& other) : TrinketArmedComponent(other) {}

    bool Setup() override;
    void Release() override;
    void Bake() override;

    // The shield strength for a boss of the default health.
    static std::int32_t ShieldHealth(float percentageHealth, float defaultHealth);

protected:
    void RegisterTrigger() override;
    void UnregisterTrigger() override;
    void InnerCast() override;

private:
    void OnTakeDamage(Components::AliveEntityComponent* alive, Components::CombatantComponent* attacker, DamageResult result);

    Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult> _onTakeDamage;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
