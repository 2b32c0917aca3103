#pragma once

#include <vector>

#include "pvp/skills/AreaStrikeSkillBase.h"
#include "units/core/effects/AttributeEffect.h"

namespace Corvane::Multiplayer {

// Changes attributes for a while: of the caster itself (a self target), or of every enemy in a circle
// in front of it, each struck first when the multiplier is above 0. The cast ends at its apply.
class AttributeApplierSkillComponent final : public AreaStrikeSkillBase {
public:
    static constexpr int KindId = 16000;

    std::vector<Gameplay::Unit::AttributeEffect> Effects;

    AttributeApplierSkillComponent() = default;
    AttributeApplierSkillComponent(const AttributeApplierSkillComponent& other) : AreaStrikeSkillBase(other), Effects(other.Effects) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo*) override;
    void ApplyEffect(Gameplay::Unit::IEntity& unit) override;
};

}  // namespace Corvane::Multiplayer
