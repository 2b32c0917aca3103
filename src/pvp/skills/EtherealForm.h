#pragma once

#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/ConstraintEffect.h"

namespace Corvane::Multiplayer {

// Takes capabilities of its caster away for a while (it cannot be hit, say).
class EtherealForm final : public DefaultSkillBase {
public:
    static constexpr int KindId = 14090;

    Gameplay::Unit::ConstraintEffect ConstraintEffect;

    EtherealForm() = default;
    EtherealForm(const EtherealForm& other) : DefaultSkillBase(other), ConstraintEffect(other.ConstraintEffect) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo*) override;
};

}  // namespace Corvane::Multiplayer
