#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/minigame/MinigameSkillComponentIds.h"
#include "units/boss/skills/minigame/MinionGeniusDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Genius minigame's shot: the boss aims with a circle (drawn once and kept between shots) and
// shoots along its facing; the first unit in the shot's circle, when it is a ring not yet reported
// by this shot, is reported to the minigame. At the end-apply event (or the clip's end, when the
// clip has none) the cast ends and the aiming circle is offered again at once, cooldown or not.
// Everything runs at speed 1, whoever controls the boss.
class MinionGeniusComponent final : public BossSkillComponentOf<MinionGeniusDefinition>, public IBossProjectileSkill {
public:
    MinionGeniusComponent() : BossSkillComponentOf(MinigameSkillComponentIds::MinionGeniusComponent) {}
    MinionGeniusComponent(const MinionGeniusComponent& other) : BossSkillComponentOf(other), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override;
    void OnPreCasterComplete() override;

private:
    void EndAndAimAgain();

    Platform::ObjectRef<Platform::Transform> _projectileHolder;
    // From the pre-cast's completion until the cast ends.
    bool _shooting = false;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
