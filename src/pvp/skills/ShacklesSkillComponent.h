#pragma once

#include "pvp/skills/TickableSkillBase.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/core/effects/StunEffect.h"

namespace Corvane::Multiplayer {

// A channel that strikes the caster's target at every tick and stuns it again, so that it stays
// stunned while the channel lasts and a little after.
//
// Lifetime contract: the visuals the bake pooled go back at the release, once, from the copy that
// pooled them; the stuns live on the target and end by themselves.
class ShacklesSkillComponent : public TickableSkillBase {
public:
    static constexpr int KindId = 12070;
    static constexpr int PooledStunGfx = 4;

    Gameplay::Unit::StunEffect StunEffect;
    Gameplay::Unit::ReparentedGFX ExtraStunGfx;

    ShacklesSkillComponent() = default;
    ShacklesSkillComponent(const ShacklesSkillComponent& other)
        : TickableSkillBase(other), StunEffect(other.StunEffect), ExtraStunGfx(other.ExtraStunGfx) {}

protected:
    int TypeId() const override { return KindId; }
    void ApplyTick() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;

private:
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
