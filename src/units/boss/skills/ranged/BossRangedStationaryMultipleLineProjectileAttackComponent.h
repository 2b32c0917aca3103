#pragma once

#include "core/loop/IUpdatable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/ranged/BossRangedStationaryMultipleLineProjectileAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A standing volley: at the apply event the boss hides its own weapons and raises its race's weapon
// model in its right hand, growing it from nothing by a step per frame; while the model is out the
// boss turns each frame half-way towards its aim (an AI's target at height 0, the player's last
// tapped point) and fires at a fixed rhythm with a little random spread, the direction left
// unnormalised so a shot's reach varies too. At the end (or a cancel, or a lost target with no other
// in range) the model shrinks away, then the boss's own weapons come back. The cooldown starts
// whenever the firing ends. A boss whose race has no weapon model with its two points cannot use it.
class BossRangedStationaryMultipleLineProjectileAttackComponent final
    : public BossSkillComponentOf<BossRangedStationaryMultipleLineProjectileAttackDefinition>,
      public GameLoop::IUpdatable,
      public IBossProjectileSkill {
public:
    enum class ScaleState { Expanding = 0, Idle = 1, Shrinking = 2 };

    static constexpr float ApproachShare = 0.7f;
    static constexpr float ScaleStep = 0.1f;
    static constexpr float ShotSpread = 0.2f;
    static constexpr int BakedProjectiles = 20;

    BossRangedStationaryMultipleLineProjectileAttackComponent()
        : BossSkillComponentOf(RangedSkillComponentIds::BossRangedStationaryMultipleLineProjectileAttackComponent) {}
    BossRangedStationaryMultipleLineProjectileAttackComponent(const BossRangedStationaryMultipleLineProjectileAttackComponent& other)
        : BossSkillComponentOf(other), IUpdatable(), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _weaponInstance.Get() != nullptr && BossSkillComponent::IsAvailable(); }
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

    ScaleState CurrentScaleState() const { return _currentScaleState; }
    Platform::GameObject* Weapon() const { return _weaponInstance.Get(); }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnTargetChange(Components::CombatantComponent* combatant) override;
    void InnerCast() override;

private:
    bool IsAI() const { return _bossType.Controller != Bosses::BossController::Player; }
    bool GrabNewTarget();
    void RaiseWeapon();
    void Fire();
    void PutWeaponAway();
    void Finilize();

    bool _registeredOnUpdate = false;
    Platform::ObjectRef<Platform::Transform> _weaponDummy;
    Platform::ObjectRef<Platform::GameObject> _weaponInstance;
    Platform::ObjectRef<Platform::Transform> _projectileDummy;
    Platform::ObjectRef<Platform::Transform> _gfxDummy;
    GfxUse _gfxInstance;
    float _endTime = 0.0f;
    float _nextShootTime = 0.0f;
    ScaleState _currentScaleState = ScaleState::Idle;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
