#pragma once

#include <vector>

#include "core/collections/CVHash.h"
#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/INpcProjectiles.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/RangedStationaryContinuousLineAttackDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// The attack of a turret that never walks: once it holds the nearest enemy within the attack's range
// it turns its model a fixed share (0.2) of the remaining turn towards the target every frame, and
// whenever the model faces the target (dot 0.99 or more) and the shot interval (divided by the attack
// speed) has passed it plays its shot (a target straight behind starts the turn to the model's right); the shot's direction is fixed when its animation starts and
// its apply event launches one flat line projectile over the attack's range, which damages each enemy
// it passes once. The cast lasts until the target reaches the range (measured from the model), dies
// or changes; the cooldown restarts with every shot. The next shot waits for the end of the previous
// shot's animation, so that only one timeline of the skill runs at a time.
//
// Lifetime contract: every end of the cast (and Release) unregisters from the frame loop and cancels
// the last shot's timeline; Release cancels every shot's timeline still playing (an interval shorter
// than the clip leaves earlier ones running beside the last) and also makes the projectile service forget the skill, so lines still in
// flight end without calling it. The target is held weakly.
class RangedStationaryContinuousLineAttackComponent final : public NpcAttackSkill,
                                                           public INpcProjectileSkill,
                                                           public GameLoop::IUpdatable {
public:
    static constexpr float TurnShare = 0.2f;
    static constexpr float FacingDot = 0.99f;

    RangedStationaryContinuousLineAttackDefinition Definition;

    RangedStationaryContinuousLineAttackComponent() = default;
    RangedStationaryContinuousLineAttackComponent(const RangedStationaryContinuousLineAttackComponent& other)
        : NpcAttackSkill(other), INpcProjectileSkill(), IUpdatable(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    // One id, whatever the specific id says: a unit's table holds one such attack.
    int UniqueComponentTypeId() const override { return EntityComponentIds::RangedStationaryBasicAttackComponent; }
    bool Setup() override;
    void Release() override;
    void Cast() override;
    void Bake() override;
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;
    bool CheckLineCollision(Platform::Vector3 projectilePosition, Collections::CVHash& hitByThisLine) override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    // The lines one turret has in the air at once, shooting at its interval at attack speed 1: what
    // its bake makes (one when the line's speed is unknown).
    static int LinesInFlight(float range, float lineSpeed, float shotInterval);

    Platform::Transform* Rig() const { return _rigTransform; }
    Platform::Vector3 ShotDirection() const { return _dir; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedStationaryBasicAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnAnimationEvent(int eventId) override;
    void OnApply() override;
    // The cast stays open: the next shot comes from the frame.
    void OnAnimationEnded() override {}
    void OnCastEnded() override;
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void Shoot(float now);
    // The shot's animation and its timeline, whose id is kept until the timeline ends.
    void StartShotTimeline();
    void CancelShotTimelines();

    bool _registeredOnUpdate = false;
    Platform::Transform* _projectileHolder = nullptr;
    Platform::Transform* _rigTransform = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    float _nextShotTime = 0.0f;
    float _attackRangeSqr = 0.0f;
    Platform::Vector3 _dir;
    // The hit set of a line that is tested without one of its own.
    Collections::CVHash _lastLineHits{5};
    // The ids of the shots' timelines still playing (0 for a free place); each timeline's end frees
    // its own place.
    std::vector<int> _shotTimelines;
};

}  // namespace Corvane::Gameplay::Unit::Npc
