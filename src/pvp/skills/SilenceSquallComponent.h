#pragma once

#include <cstdint>

#include "pvp/skills/AreaStrikeSkillBase.h"
#include "units/core/effects/StatusEffect.h"

namespace Corvane::Multiplayer {

// Strikes every enemy in a circle in front of the caster and puts a status on each one a debuff may
// reach that carries the capability the skill checks.
class SilenceSquallComponent final : public AreaStrikeSkillBase {
public:
    static constexpr int KindId = 16000;

    std::uint32_t ConstraintCheck = 0u;
    Gameplay::Unit::StatusEffect StatusEffect;

    SilenceSquallComponent() = default;
    SilenceSquallComponent(const SilenceSquallComponent& other)
        : AreaStrikeSkillBase(other), ConstraintCheck(other.ConstraintCheck), StatusEffect(other.StatusEffect) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override { StrikeAround(InFront(), true); }
    void SubBake(const MultiplayerModelInfo*) override;
    void ApplyEffect(Gameplay::Unit::IEntity& unit) override { GiveStatus(unit, ConstraintCheck, StatusEffect); }
};

}  // namespace Corvane::Multiplayer
