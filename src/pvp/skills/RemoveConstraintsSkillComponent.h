#pragma once

#include "pvp/skills/AreaStrikeSkillBase.h"
#include "units/core/effects/ConstraintEffect.h"

namespace Corvane::Multiplayer {

// Takes capabilities away for a while (and, when set, every debuff first): from the caster itself (a
// self target, with no strike), or from every enemy in a circle in front of it, each struck first when
// the multiplier is above 0.
class RemoveConstraintsSkillComponent final : public AreaStrikeSkillBase {
public:
    static constexpr int KindId = 16000;

    Gameplay::Unit::ConstraintEffect ConstraintEffect;

    RemoveConstraintsSkillComponent() = default;
    RemoveConstraintsSkillComponent(const RemoveConstraintsSkillComponent& other) : AreaStrikeSkillBase(other), ConstraintEffect(other.ConstraintEffect) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo*) override;
    void ApplyEffect(Gameplay::Unit::IEntity& unit) override;
};

}  // namespace Corvane::Multiplayer
