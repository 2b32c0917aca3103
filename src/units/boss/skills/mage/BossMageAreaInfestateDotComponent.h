#pragma once

#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/mage/BossMageAreaInfestateDotDefinition.h"
#include "units/core/effects/IInfestater.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's area infestation: at the apply event every enemy within the initial range of the aimed
// point is infested; the infestation spreads on its own, and each unit it takes hold of (first or by
// spreading) gets the skill's damage over time for the time its infestation has left (nothing when
// none is left). The infestations outlive the cast and its cancel; a release ends them, so none
// calls back a skill that is gone.
class BossMageAreaInfestateDotComponent final : public BossSkillComponentOf<BossMageAreaInfestateDotDefinition>, public IInfestater {
public:
    BossMageAreaInfestateDotComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageAreaInfestateDotComponent) {}
    BossMageAreaInfestateDotComponent(const BossMageAreaInfestateDotComponent& other) : BossSkillComponentOf(other), IInfestater() {}

    IEntity* Entity() const override { return BossSkillComponentOf::Entity(); }

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    void Infestate(InfestateInstance& effect, Components::ApplicableEffectComponent& entity) override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void InfestateAround(Platform::Vector3 aim);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
