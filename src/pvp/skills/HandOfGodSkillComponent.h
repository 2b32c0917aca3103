#pragma once

#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

// A heal for every ally around the caster: a wounded ally only brings the caster near; whoever stands
// around it when the heal comes is healed, wounded or not.
class HandOfGodSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 12090;

    float Radius = 0.0f;
    Gameplay::Unit::ReparentedGFX HealingGfx;

    HandOfGodSkillComponent() = default;
    HandOfGodSkillComponent(const HandOfGodSkillComponent& other) : DefaultSkillBase(other), Radius(other.Radius), HealingGfx(other.HealingGfx) {}

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    bool CustomFindTarget() override;
    void Apply() override;

private:
    static constexpr int HealingGfxBaked = 3;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
