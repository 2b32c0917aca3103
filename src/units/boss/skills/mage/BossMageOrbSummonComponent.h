#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/mage/BossMageOrbSummonDefinition.h"
#include "units/core/placeables/IOrbDamageCallback.h"
#include "units/core/placeables/OrbHolder.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// At the apply event, a new ring of orbs that follows the boss's chest for OrbLifeTime seconds (or
// until the boss dies) and, at each of its checks, hurts every enemy within DamageRadius of the chest.
// Each cast summons another ring; earlier ones run on to their own end, whatever happens to the cast.
//
// Lifetime contract: the skill keeps weak handles to the rings it summoned; Release ends those still
// running, so no ring calls a released skill.
class BossMageOrbSummonComponent final : public BossSkillComponentOf<BossMageOrbSummonDefinition>, public Placeables::IOrbDamageCallback {
public:
    static constexpr int WarmRings = 2;

    BossMageOrbSummonComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageOrbSummonComponent) {}
    BossMageOrbSummonComponent(const BossMageOrbSummonComponent& other) : BossSkillComponentOf(other), IOrbDamageCallback() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    void ValidateCollisions(Platform::Vector3 position) override;

    int RunningRings() const;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void InnerCast() override;

private:
    void Summon();

    std::vector<Platform::ObjectRef<Placeables::OrbHolder>> _rings;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
