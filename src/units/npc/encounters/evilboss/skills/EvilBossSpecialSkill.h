#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/collections/Action.h"
#include "core/pools/scene/IBakeable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "units/core/Entity.h"
#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/movement/MovementSkillDataWrapper.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"

namespace Platform {
class GameObject;
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit::Npc {
struct NpcSummonConfig;
}

namespace Corvane::Gameplay::Unit::Encounters {

// What the evil boss's two specials share: the boss walks to the arena centre (the world origin),
// casts its summons, leaps out of sight (hidden, paused, disabled, without constraint flags, its
// health bar invisible) and falls back when every unit it watches has died. Each is cast once per
// component life; the cooldown starts at the leap. A cancel does not bring back a boss that is away.
//
// Lifetime contract: the death handlers on the watched units are removed from every unit still alive
// when the skill is released, so a guard or turret that outlives the skill never reaches it.
class EvilBossSpecialSkill : public Skills::IUnitSkillComponent, public Pool::Scene::IBakeable {
public:
    // The damage flags given back at the landing, whatever the boss held before the leap.
    static constexpr std::uint32_t LandingFlags = 1u | 524288u | 1048576u;

    EvilBossSpecialSkill() = default;
    EvilBossSpecialSkill(const EvilBossSpecialSkill&) : IUnitSkillComponent(), IBakeable() {}
    EvilBossSpecialSkill& operator=(const EvilBossSpecialSkill&) = delete;

    IEntity* Entity() const override { return _entity; }
    void SetEntity(IEntity* entity) override { _entity = entity; }
    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    Skills::SkillPriority CalculatePriority(Components::SkillCasterComponent& caster) override;
    float EffectiveRange() const override;
    bool Setup() override;
    void Release() override;
    bool IsAvailable() override { return _canBeCasted && _currentCooldown <= 0.0f; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    void Cast() override;
    void CancelCast() override;

    // Out of sight, between the leap and the start of the fall.
    bool IsAway() const { return _away; }
    bool IsCasting() const { return _casting; }
    int DeadWatchedUnits() const { return _deadWatchedUnits; }

protected:
    // The settings the frame reads of the skill's definition.
    virtual Npc::AnimationSkillDefinitionWrapper& CastAnimation() = 0;
    virtual Npc::AnimationSkillDefinitionWrapper& JumpAnimation() = 0;
    virtual Npc::AnimationSkillDefinitionWrapper& FallAnimation() = 0;
    virtual std::vector<Npc::NpcSummonConfig*> SpawnConfigurations() = 0;
    virtual void ReleaseDefinition() = 0;
    // The summons of the cast's apply event.
    virtual void Summon() = 0;
    // How many units one cast summons and watches, for room made as the skill is set up.
    virtual int SummonedByACast() const { return 0; }
    // The boss has just left the arena.
    virtual void OnAway() {}
    // What a watched unit's late death calls: by default it stops watching that unit and counts it.
    virtual Callbacks::Action<Components::IUnitComponent*> WatchedDeathHandler() {
        return Callbacks::Action<Components::IUnitComponent*>(this, &EvilBossSpecialSkill::OnWatchedDeath);
    }
    virtual void OnCancel() {}
    virtual void OnRelease() {}

    // The unit of the configuration at the position (snapped to walkable ground), turned as given,
    // thrown from the requested position and sized when it can move; none when nothing spawned.
    Unit::Entity* SummonUnit(const Npc::NpcSummonConfig& config, std::span<const AttributePercentageWrapper> attributesToScale,
                             Platform::Vector3 position, Platform::Quaternion rotation, Platform::Vector3 scale, bool scaleAsBoss);
    void Watch(Unit::Entity& unit);
    // Takes the death handler off that unit, which is watched no longer.
    void StopWatching(Components::IUnitComponent& unit);
    void OnFallCast();

    Skills::BasicSkillDataWrapper _basicSkillDataWrapper;
    Npc::MovementSkillDataWrapper _movementSkillDataWrapper;
    Components::AliveEntityComponent* _aliveEntityComponent = nullptr;
    Platform::Transform* _casterTransform = nullptr;
    int _deadWatchedUnits = 0;
    std::uint32_t _cachedFlags = 0;

private:
    void OnCast();
    // The animation a stage plays: the summoning cast, the jump away, the fall back.
    enum class AnimationStage : std::uint8_t { Cast, Jump, Fall };
    // The wrapper's callbacks for the next animation, those of its stage.
    void SetAnimationCallbacks(AnimationStage stage);
    void OnStageAnimationEvent(AnimationStage stage, int eventId);
    void OnStageAnimationFinish(AnimationStage stage);
    void OnCastAnimationEvent(int eventId);
    void OnCastAnimationFinish();
    void OnJumpCast();
    void OnJumpAnimationEvent(int eventId);
    void OnJumpAnimationFinish() {}
    void OnFallAnimationEvent(int eventId);
    void OnFallAnimationFinish();
    void PlayGfxAtCaster(Platform::GameObject* gfx);
    void Leave();
    void Land();
    void Finilize();
    void OnWatchedDeath(Components::IUnitComponent* unit);
    void ForgetWatched();
    void SetHealthBarAlpha(float alpha);

    IEntity* _entity = nullptr;
    float _currentCooldown = 0.0f;
    bool _canBeCanceled = false;
    bool _canBeCasted = true;
    bool _casting = false;
    bool _away = false;
    std::vector<Platform::ObjectRef<Unit::Entity>> _watched;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
