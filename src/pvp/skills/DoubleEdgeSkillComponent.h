#pragma once

#include "pvp/skills/DefaultSkillBase.h"

namespace Corvane::Multiplayer {

// Strikes every enemy in a circle that touches the caster in front of it; when it hit anyone, the
// caster takes one hit of a share of the strike's damage, which cannot kill it.
class DoubleEdgeSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11010;

    float SelfDamageMultiplier = 0.0f;

    DoubleEdgeSkillComponent() = default;
    DoubleEdgeSkillComponent(const DoubleEdgeSkillComponent& other) : DefaultSkillBase(other), SelfDamageMultiplier(other.SelfDamageMultiplier) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
};

}  // namespace Corvane::Multiplayer
