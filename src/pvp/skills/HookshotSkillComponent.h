#pragma once

#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "pvp/skills/SkillRay.h"
#include "units/core/Entity.h"
#include "units/core/effects/StatusEffect.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Multiplayer {

// Throws a hook at the current target: once the hook is within reach of it, the target is hurt, may
// be put under a status and slides to a set distance in front of the caster while the hook flies back.
// The hook is a homing projectile of the level's projectile service aimed at a point of the skill's
// own that follows the target, then the caster, so that the hook turns back without the service
// knowing; the line is drawn from the caster's hand to a second point that follows the hook.
//
// Lifetime contract: one hook at a time (a new throw takes the state over); the skill stands on the
// frame loop while a hook flies and ends the hook's line once the service stops asking about it, at
// the release, or when the hook comes back; the release tells the service to forget the skill, and
// the two points are the skill's own objects, destroyed with it. Units are held weakly.
class HookshotSkillComponent final : public DefaultSkillBase, public Gameplay::Unit::Npc::INpcProjectileSkill, public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr int KindId = 11080;
    static constexpr float GrabRadius = 5.0f;
    static constexpr float ReturnDistance = 2.5f;
    static constexpr float SlideSeconds = 1.0f;
    static constexpr float SoundFadeSeconds = 0.25f;

    float TargetDistance = 0.0f;
    Gameplay::Unit::StatusEffect EffectToApply;
    Platform::ObjectRef<Platform::GameObject> EffectGfx;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;
    Platform::ObjectRef<Platform::GameObject> HookLine;
    Platform::ObjectRef<Platform::GameObject> HookProjectile;

    HookshotSkillComponent() = default;
    HookshotSkillComponent(const HookshotSkillComponent& other)
        : DefaultSkillBase(other), INpcProjectileSkill(), IUpdatable(), TargetDistance(other.TargetDistance), EffectToApply(other.EffectToApply),
          EffectGfx(other.EffectGfx), StartWidth(other.StartWidth), EndWidth(other.EndWidth), HookLine(other.HookLine), HookProjectile(other.HookProjectile) {}
    ~HookshotSkillComponent() override;

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;
    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    bool HookGoing() const { return _hookIsGoing; }
    bool HookFlying() const { return _flying; }
    bool LinePlaying() const { return _line.Playing(); }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;
    void SubStartSkillCast() override;
    void Apply() override;

private:
    void Grab(Gameplay::Unit::Entity& target, Platform::Vector3 hookAt);
    void TurnBack();
    void EndHook();
    void Unregister();

    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Gameplay::Unit::Entity> _currentTarget;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    // What the hook homes on, and where the hook was at its last check (the line's end).
    Platform::ObjectRef<Platform::GameObject> _aim;
    Platform::ObjectRef<Platform::GameObject> _tip;
    SkillRay _line;
    unsigned _lastCheckFrame = 0;
    bool _hookIsGoing = false;
    bool _hasSfxFadedOut = false;
    bool _flying = false;
    bool _registered = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
