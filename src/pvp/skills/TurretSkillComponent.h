#pragma once

#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/BasicDefinition.h"
#include "pvp/skills/IBakeableMultiplayerSkill.h"
#include "pvp/skills/MultiplayerSkillComponent.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/skills/INpcProjectiles.h"

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
}

namespace Corvane::Multiplayer {

// The stationary shooter: once it has a target within range it stays on the frame loop, turns its
// model toward the target and fires piercing line projectiles at a fixed rhythm until the target leaves
// the range or dies.
//
// Lifetime contract: the end of a cast takes the turret off the frame loop and Release ends a cast under
// way, so neither the frame loop nor the animation timeline reaches a released turret; Release tells
// the projectile service to forget it, so lines in flight end without calling it; the target's
// transform is held weakly.
class TurretSkillComponent final : public MultiplayerSkillComponent,
                                   public IBakeableMultiplayerSkill,
                                   public Gameplay::GameLoop::IUpdatable,
                                   public Gameplay::Unit::Npc::INpcProjectileSkill {
public:
    static constexpr int KindId = 15090;
    static constexpr float TurnFactor = 0.2f;
    static constexpr float AimedDot = 0.99f;

    Multiplayer::BasicDefinition BasicDefinition;
    // The line projectile's template.
    Platform::ObjectRef<Platform::GameObject> Projectile;
    float ShotInterval = 1.5f;
    Platform::ObjectRef<Platform::GameObject> OnHitGfx;

    TurretSkillComponent() = default;
    TurretSkillComponent(const TurretSkillComponent& other);
    ~TurretSkillComponent() override;

    Gameplay::Unit::Skills::ISkillDefinition* GetDefinition() override { return &BasicDefinition; }
    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    Gameplay::Unit::Skills::SkillPriority CalculatePriority(Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return CurrentCooldown() <= 0.0f; }
    void Cast() override;
    void CancelCast() override { EndSkillCast(); }
    void Bake(const MultiplayerModelInfo* modelInfo) override;

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;
    // Its description's row: its cooldowns and its damage as the multiplier, no values to show.
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

    bool CheckProjectileCollision(Gameplay::Unit::Npc::NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    bool CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) override;

    bool IsCasting() const { return _casting; }
    float NextShotTime() const { return _nextShotTime; }

protected:
    int TypeId() const override { return KindId; }

private:
    void OnAnimationEvent(int eventId);
    void OnTargetChange(Gameplay::Unit::Components::CombatantComponent*) { EndSkillCast(); }
    void EndSkillCast();
    float CurrentAttackSpeed() const;

    bool _canBeCanceled = true;
    bool _registered = false;
    bool _casting = false;
    bool _baked = false;
    Platform::Transform* _projectileHolder = nullptr;
    Platform::Transform* _rigTransform = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    Platform::Transform* _casterTransform = nullptr;
    float _nextShotTime = 0.0f;
    float _attackRangeSqr = 0.0f;
    Platform::Vector3 _dir;
    float _attackSpeed = 1.0f;
    Gameplay::Unit::Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
    Gameplay::Unit::Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
};

}  // namespace Corvane::Multiplayer
