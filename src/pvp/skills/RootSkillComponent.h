#pragma once

#include "pvp/skills/AreaStrikeSkillBase.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/core/effects/StunEffect.h"

namespace Corvane::Multiplayer {

// Strikes every enemy around the caster and stuns each one a debuff may reach, with a second visual
// on the stunned unit.
class RootSkillComponent final : public AreaStrikeSkillBase {
public:
    static constexpr int KindId = 12030;

    Gameplay::Unit::StunEffect StunEffect;
    Gameplay::Unit::ReparentedGFX ExtraStunGfx;

    RootSkillComponent() = default;
    RootSkillComponent(const RootSkillComponent& other) : AreaStrikeSkillBase(other), StunEffect(other.StunEffect), ExtraStunGfx(other.ExtraStunGfx) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override { StrikeAround(OwnPosition(), true); }
    void SubBake(const MultiplayerModelInfo*) override;
    void ApplyEffect(Gameplay::Unit::IEntity& unit) override;
};

}  // namespace Corvane::Multiplayer
