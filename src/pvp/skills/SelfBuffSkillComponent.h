#pragma once

#include <vector>

#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/AttributeEffect.h"

namespace Corvane::Multiplayer {

// Strengthens its caster for a while: each attribute effect on the caster, stacking with the earlier.
class SelfBuffSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 13030;

    std::vector<Gameplay::Unit::AttributeEffect> AttributeEffects;

    SelfBuffSkillComponent() = default;
    SelfBuffSkillComponent(const SelfBuffSkillComponent& other) : DefaultSkillBase(other), AttributeEffects(other.AttributeEffects) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo*) override;
};

}  // namespace Corvane::Multiplayer
