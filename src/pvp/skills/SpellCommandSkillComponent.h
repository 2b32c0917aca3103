#pragma once

#include <memory>

#include "pvp/skills/AreaEffects.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/DoTEffect.h"

namespace Corvane::Multiplayer {

// A damage aura that travels with its caster for a while: every enemy inside it burns from one
// damage over time, the damage following the caster's attack at the cast.
//
// Lifetime contract: the aura reads this copy's damage, so the release ends an aura still alive
// (kept by a handle that knows when it ended, so it is removed at most once) and gives back the
// visuals its bake pooled.
class SpellCommandSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 14010;
    static constexpr int PooledGfx = 4;

    float Duration = 0.0f;
    Gameplay::Unit::DoTEffect DoTEffect;

    SpellCommandSkillComponent() = default;
    SpellCommandSkillComponent(const SpellCommandSkillComponent& other)
        : DefaultSkillBase(other), Duration(other.Duration), DoTEffect(other.DoTEffect) {}

    const AreaHandle& CurrentArea() const { return _area; }
    // The damage the aura's instances tick, as the last cast set it.
    float CurrentDamage() const { return _doTEffect != nullptr ? _doTEffect->Damage : 0.0f; }

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubSetup() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;

private:
    std::shared_ptr<Gameplay::Unit::DoTEffect> _doTEffect;
    AreaHandle _area;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
