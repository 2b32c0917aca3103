#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/minigame/MinigameSkillComponentIds.h"
#include "units/boss/skills/minigame/MinionHammerTimeDefinition.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The Hammer Time minigame's strike: the boss strikes the first hole found within Range around it,
// always at animation speed 2; at the apply event a hole with a mole in it is reported as hit. With
// no hole in reach the cast ends at once, without cooldown. Cancelling forgets the hole aimed at.
class MinionHammerTimeComponent final : public BossSkillComponentOf<MinionHammerTimeDefinition> {
public:
    static constexpr float DEFAULT_ANIMATION_SPEED = 2.0f;

    // The radius around the boss in which a hole is looked for (world units).
    float Range = 0.0f;

    MinionHammerTimeComponent() : BossSkillComponentOf(MinigameSkillComponentIds::MinionHammerTimeComponent) {}
    MinionHammerTimeComponent(const MinionHammerTimeComponent& other) : BossSkillComponentOf(other), Range(other.Range) {}

    std::int32_t GetCurrentCancelationType() const override { return Skills::BossSkillCancelationType::Nothing; }
    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { FinishCast(); }
    void OnPreCasterComplete() override;

private:
    // The hole being struck, held weakly across the frames of the strike.
    Platform::ObjectRef<Unit::Entity> _hole;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
