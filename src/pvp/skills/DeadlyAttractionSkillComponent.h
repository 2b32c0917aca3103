#pragma once

#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/StatusEffect.h"

namespace Corvane::Multiplayer {

// A pull of every enemy around the caster that can be knocked and stunned: each is put under the
// status, slid to the caster's side, and the whole circle is damaged.
class DeadlyAttractionSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11110;
    // How far from the caster a pulled unit ends.
    static constexpr float PulledDistance = 1.25f;

    float PullTimeToGoToTarget = 0.0f;
    Gameplay::Unit::StatusEffect EffectToApply;

    DeadlyAttractionSkillComponent() = default;
    DeadlyAttractionSkillComponent(const DeadlyAttractionSkillComponent& other)
        : DefaultSkillBase(other), PullTimeToGoToTarget(other.PullTimeToGoToTarget), EffectToApply(other.EffectToApply) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubBake(const MultiplayerModelInfo*) override { PoolGfx(EffectToApply.Gfx.Gfx.Get(), 2); }
    void Apply() override;
};

}  // namespace Corvane::Multiplayer
