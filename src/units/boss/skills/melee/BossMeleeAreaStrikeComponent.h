#pragma once

#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/melee/BossMeleeAreaDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's one-hit area strikes, one timeline each. Around: the hit is centred on the boss;
// the player's boss strikes at once where it stands without turning, the AI boss first walks to its
// nearest enemy. Forward (line damage): the boss turns to the aimed direction (the player's line
// gizmo, the AI's target) and the hit is centred half a radius ahead of it.
class BossMeleeAreaStrikeComponent final : public BossSkillComponentOf<BossMeleeAreaDefinition> {
public:
    enum class Shape { Around, Forward };

    explicit BossMeleeAreaStrikeComponent(Shape shape)
        : BossSkillComponentOf(shape == Shape::Around ? BossSkillComponentIds::BossMeleeDamageAroundComponent
                                                    : BossSkillComponentIds::BossMeleeLineDamageComponent),
          _shape(shape) {}
    BossMeleeAreaStrikeComponent(const BossMeleeAreaStrikeComponent& other)
        : BossSkillComponentOf(other), _shape(other._shape) {}

    Shape GetShape() const { return _shape; }

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override;
    void OnPreCasterComplete() override { StartBody(); }
    void InnerCast() override { StartBody(); }

private:
    void StartBody();
    Shape _shape;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
