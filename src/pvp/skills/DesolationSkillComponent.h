#pragma once

#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/DefenseDebuffEffect.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

// A curse on the target that lowers its defence for a while; a unit cursed again keeps its one curse,
// which lasts anew.
class DesolationSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 13090;

    Gameplay::Unit::ReparentedGFX GfxOnHit;
    Gameplay::Unit::DefenseDebuffEffect Effect;

    DesolationSkillComponent() = default;
    DesolationSkillComponent(const DesolationSkillComponent& other) : DefaultSkillBase(other), GfxOnHit(other.GfxOnHit), Effect(other.Effect) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
