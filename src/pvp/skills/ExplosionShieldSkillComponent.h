#pragma once

#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/ShieldEffect.h"

namespace Corvane::Multiplayer {

// A shield on the caster that absorbs hits up to a share of its maximum health, fixed when the skill is
// baked, and explodes on the enemies around it when it ends.
class ExplosionShieldSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11020;

    Gameplay::Unit::ShieldEffect Shield;

    ExplosionShieldSkillComponent() = default;
    ExplosionShieldSkillComponent(const ExplosionShieldSkillComponent& other) : DefaultSkillBase(other), Shield(other.Shield) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    // The shield this copy applies, as the bake and the last cast set it.
    const Gameplay::Unit::ShieldEffect& ShieldEffect() const { return _shieldEffect; }

protected:
    // Its kind id grows with its specific id, so its unique id is the kind plus twice the specific id.
    int TypeId() const override { return KindId + SpecificComponentId; }
    void Apply() override;
    void SubSetup() override { _shieldEffect = Shield.Clone(); }
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;

private:
    void SetShieldHealth();

    bool _baked = false;

    Gameplay::Unit::ShieldEffect _shieldEffect;
};

}  // namespace Corvane::Multiplayer
