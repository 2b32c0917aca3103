#pragma once

#include "core/collections/Action.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "pvp/skills/TimedDamageWatch.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/core/entities/DamageResult.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Multiplayer {

// What the return skill's asset sets.
struct ReturnSkillDefinition {
    Gameplay::Unit::ReparentedGFX Effect;
    float Duration = 0.0f;
    float DamageReturnRatio = 0.0f;
    Platform::ObjectRef<Platform::GameObject> TargetEffect;
};

// For a while, every attacker of the caster takes back a share of the damage it dealt; the returned
// hit raises no damage events, so it never bounces.
//
// Lifetime contract: one return at a time: a new one ends the running one first, so the damage handler
// is registered at most once and each timer ends only the return it started; the release ends a return
// under way, so neither the caster's damage event nor the timer reaches a released skill.
class ReturnSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 11060;

    ReturnSkillDefinition Definition;

    ReturnSkillComponent() = default;
    ReturnSkillComponent(const ReturnSkillComponent& other) : DefaultSkillBase(other), Definition(other.Definition) {}
    ~ReturnSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool Returning() const { return _watch.Active(); }

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    bool CustomFindTarget() override;
    void SubRelease() override { EndEffect(); }
    void SubBake(const MultiplayerModelInfo*) override {
        PoolGfx(Definition.Effect.Gfx.Get(), 1);
        PoolGfx(Definition.TargetEffect.Get(), 1);
    }

private:
    void OnTakeDamage(Gameplay::Unit::Components::AliveEntityComponent* receiver, Gameplay::Unit::Components::CombatantComponent* attacker,
                      Gameplay::Unit::DamageResult result);
    void EndEffect();

    TimedDamageWatch _watch;
    // Which return a timer belongs to: a timer of an ended return ends nothing.
};

}  // namespace Corvane::Multiplayer
