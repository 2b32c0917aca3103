#pragma once

#include "units/boss/skills/BossSkillComponent.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/melee/BossMeleeAreaDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's one-hit area strikes, one timeline each. Around: the hit is centred on the boss;
// the player's boss strikes at once where it stands without turning, the AI boss first walks to its
// nearest enemy. Forward (line damage): the boss turns to the aimed direction (the player's line
// gizmo, the AI's target) and the hit is centred half a radius ahead of it.
class BossMeleeAreaStrikeComponent final : public BossSkillComponent {
public:
    enum class Shape { Around, Forward };

    BossMeleeAreaDefinition Definition;

    explicit BossMeleeAreaStrikeComponent(Shape shape)
        : BossSkillComponent(shape == Shape::Around ? BossSkillComponentIds::BossMeleeDamageAroundComponent
                                                    : BossSkillComponentIds::BossMeleeLineDamageComponent),
          _shape(shape) {}
    BossMeleeAreaStrikeComponent(const BossMeleeAreaStrikeComponent& other)
        : BossSkillComponent(other), Definition(other.Definition), _shape(other._shape) {}

    BasicBossSkillSettings& Settings() override { return Definition.BasicBossSkillSettings; }
    const BasicBossSkillSettings& Settings() const override { return Definition.BasicBossSkillSettings; }
    Skills::IBossSkillDefinition* GetDefinition() override { return &Definition; }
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
