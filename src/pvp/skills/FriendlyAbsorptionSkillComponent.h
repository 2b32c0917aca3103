#pragma once

#include "pvp/skills/AreaEffects.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/ProtectorEffect.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

// An aura that travels with its caster for a while and makes the caster the protector of every ally
// inside it: while the caster has health, hits on them pass their own capability checks.
//
// Lifetime contract: the aura reads this copy's protector settings, so the release ends an aura still
// alive (kept by a generation-checked handle) and gives back the visuals its bake pooled.
class FriendlyAbsorptionSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11040;
    static constexpr int PooledProtegeeGfx = 4;

    Gameplay::Unit::ReparentedGFX AuraGFX;
    Gameplay::Unit::ProtectorEffect ProtectorEffect;
    Gameplay::Unit::ReparentedGFX ProtegeeGfx;
    float AuraDuration = 0.0f;

    FriendlyAbsorptionSkillComponent() = default;
    FriendlyAbsorptionSkillComponent(const FriendlyAbsorptionSkillComponent& other)
        : DefaultSkillBase(other), AuraGFX(other.AuraGFX), ProtectorEffect(other.ProtectorEffect), ProtegeeGfx(other.ProtegeeGfx),
          AuraDuration(other.AuraDuration) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    const AreaHandle& CurrentArea() const { return _area; }

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;

private:
    AreaHandle _area;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
