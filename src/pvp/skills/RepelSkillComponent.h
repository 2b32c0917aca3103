#pragma once

#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/ConstraintEffect.h"

namespace Corvane::Multiplayer {

// A ward: takes capabilities away for a while (it cannot be hit, say) from the nearest ally around the
// caster, or from the caster itself when no ally is near; a ward whose target search is SELF wards its
// caster alone.
class RepelSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11050;

    Gameplay::Unit::ConstraintEffect EffectToApply;

    RepelSkillComponent() = default;
    RepelSkillComponent(const RepelSkillComponent& other) : DefaultSkillBase(other), EffectToApply(other.EffectToApply) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo*) override;
    bool CustomFindTarget() override;
};

}  // namespace Corvane::Multiplayer
