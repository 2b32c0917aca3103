#pragma once

#include <memory>
#include <vector>

#include "pvp/skills/AreaEffects.h"
#include "pvp/skills/TickableSkillBase.h"
#include "units/core/effects/HoTEffect.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

// A healing aura that travels with its caster for a while, cast once a channel, while the channel walks
// the caster toward the ally with the least life and stops it within its range.
//
// Lifetime contract: the aura reads this copy's heal, so the release ends an aura still alive (kept by
// a generation-checked handle) and gives back the visuals its bake pooled; the ally list is reused.
class NatureBlessingSkillComponent : public TickableSkillBase {
public:
    static constexpr int KindId = 12040;
    static constexpr int PooledHoTGfx = 4;

    float Duration = 0.0f;
    Gameplay::Unit::ReparentedGFX CasterGfx;
    Gameplay::Unit::HoTEffect HoTEffect;

    NatureBlessingSkillComponent() = default;
    NatureBlessingSkillComponent(const NatureBlessingSkillComponent& other)
        : TickableSkillBase(other), Duration(other.Duration), CasterGfx(other.CasterGfx), HoTEffect(other.HoTEffect) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    const AreaHandle& CurrentArea() const { return _area; }
    float CurrentHeal() const { return _currentEffect != nullptr ? _currentEffect->Heal : 0.0f; }
    bool Following() const { return _alreadyFollowing; }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubEndSkillCast() override;
    void ApplyTick() override;
    bool CustomFindTarget() override;

private:
    std::shared_ptr<Gameplay::Unit::HoTEffect> _currentEffect;
    AreaHandle _area;
    std::vector<Gameplay::Unit::IEntity*> allies;
    float _distanceFromTarget = 0.0f;
    bool _auraAlreadyActive = false;
    bool _alreadyFollowing = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
