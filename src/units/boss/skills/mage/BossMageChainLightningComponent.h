#pragma once

#include "core/loop/IUpdatable.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/mage/BossMageChainLightningDefinition.h"
#include "units/boss/skills/mage/ChainLightningChains.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's chain lightning: the player's boss casts it where it stands (the AI walks into reach of
// its target first); each apply event starts a chain that leaps on by itself at the attack speed of
// its cast, outliving the cast and its cancel. The skill is on the frame loop exactly while a chain
// runs; a chain with nobody left to leap from ends at its next pass.
class BossMageChainLightningComponent final : public BossSkillComponentOf<BossMageChainLightningDefinition>, public GameLoop::IUpdatable {
public:
    BossMageChainLightningComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageChainLightningComponent) {}
    BossMageChainLightningComponent(const BossMageChainLightningComponent& other) : BossSkillComponentOf(other), IUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    int RunningChains() const { return _chains.Running(); }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    bool _registeredOnUpdate = false;
    ChainLightningChains _chains;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
