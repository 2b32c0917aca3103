/*
 * Declares an area strike whose stun is plain configuration, read at bake for its visual and again
 * whenever a unit is stunned.
 */
#pragma once

#include "pvp/skills/AreaStrikeSkillBase.h"
#include "units/core/effects/StunEffect.h"

namespace Corvane::Multiplayer {

// Strikes every enemy around the caster and stuns each one still standing.
class PrimalStunSkillComponent final : public AreaStrikeSkillBase {
public:
    static constexpr int KindId = 13050;

    Gameplay::Unit::StunEffect StunEffect;

    PrimalStunSkillComponent() = default;
    // Lists its own field by hand: one added to the class must be added here too, or copies start
    // with its default.
    PrimalStunSkillComponent(const PrimalStunSkillComponent& other) : AreaStrikeSkillBase(other), StunEffect(other.StunEffect) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo*) override { PoolGfx(StunEffect.Gfx.Gfx.Get(), 2); }
    void ApplyEffect(Gameplay::Unit::IEntity& unit) override;
};

}  // namespace Corvane::Multiplayer
