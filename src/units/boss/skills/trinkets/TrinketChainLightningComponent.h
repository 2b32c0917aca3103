#pragma once

#include "core/collections/Callback.h"
#include "core/loop/IUpdatable.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/mage/BossMageChainLightningDefinition.h"
#include "units/boss/skills/mage/ChainLightningChains.h"
#include "units/boss/skills/trinkets/TrinketArmedComponent.h"
#include "units/core/entities/DamageResult.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class CombatantComponent;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// Armed, the next damage the boss deals while it has a current target starts a chain lightning from
// the boss. Chains run on their own, side by side, on the frame loop while one runs.
class TrinketChainLightningComponent final : public TrinketArmedComponent<BossMageChainLightningDefinition>, public GameLoop::IUpdatable {
public:
    TrinketChainLightningComponent() : TrinketArmedComponent(BossSkillComponentIds::TrinketChainLightningComponent) {}
    TrinketChainLightningComponent(const TrinketChainLightningComponent& other) : TrinketArmedComponent(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    int RunningChains() const { return _chains.Running(); }

protected:
    void RegisterTrigger() override;
    void UnregisterTrigger() override;
    void InnerCast() override;

private:
    void OnDoDamage(Components::CombatantComponent* damager, Components::AliveEntityComponent* receiver, DamageResult result);

    bool _registeredOnUpdate = false;
    ChainLightningChains _chains;
    Callbacks::Action<Components::CombatantComponent*, Components::AliveEntityComponent*, DamageResult> _onDoDamage;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
