#pragma once

#include <vector>

#include "core/collections/Action.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "pvp/skills/TimedDamageWatch.h"
#include "units/core/Entity.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/core/effects/StunEffect.h"
#include "units/core/entities/DamageResult.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Multiplayer {

// For a while, every attacker of the caster is stunned and takes back a share of the damage it dealt,
// once per activation.
//
// Lifetime contract: one carapace at a time: a new one ends the running one first, so the damage
// handler is registered at most once and each timer ends only the carapace it started; the release
// ends a carapace under way; the answered attackers are held weakly.
class CarapaceSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11090;

    Gameplay::Unit::ReparentedGFX SelfGfx;
    float Duration = 0.0f;
    Gameplay::Unit::StunEffect EffectToApply;
    Gameplay::Unit::DamageOptions ReflectedDamage;
    float ReflectedDamageMultiplayer = 1.0f;

    CarapaceSkillComponent() = default;
    CarapaceSkillComponent(const CarapaceSkillComponent& other)
        : DefaultSkillBase(other), SelfGfx(other.SelfGfx), Duration(other.Duration), EffectToApply(other.EffectToApply),
          ReflectedDamage(other.ReflectedDamage), ReflectedDamageMultiplayer(other.ReflectedDamageMultiplayer) {}
    ~CarapaceSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool Active() const { return _watch.Active(); }

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubRelease() override { EndEffect(); }
    void SubBake(const MultiplayerModelInfo*) override {
        PoolGfx(SelfGfx.Gfx.Get(), 1);
        PoolGfx(EffectToApply.Gfx.Gfx.Get(), 1);
    }

private:
    void OnTakeDamageHandler(Gameplay::Unit::Components::AliveEntityComponent* receiver, Gameplay::Unit::Components::CombatantComponent* attacker,
                             Gameplay::Unit::DamageResult result);
    void EndEffect();

    TimedDamageWatch _watch;
    std::vector<Platform::ObjectRef<Gameplay::Unit::Entity>> EnemyStunEffectArledyAplied;
};

}  // namespace Corvane::Multiplayer
