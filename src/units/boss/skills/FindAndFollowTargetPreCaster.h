#pragma once

#include <functional>

#include "core/collections/Action.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/IBossSkillPreCaster.h"
#include "units/core/entities/BossType.h"
#include "units/core/skills/SkillCastPositionChooserType.h"
#include "units/core/skills/TargetSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit::Components {
class CombatantComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class IBossSkillComponent;
}

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The walk into casting position: picks the nearest enemy (or keeps a forced target), marks the boss
// as casting the skill and sends it, through its controller, to the best place to cast from, planned
// again every UpdatePathInterval seconds from the target's current position. Arrival with a living
// target completes the skill; the target's death, or arrival without one, cancels it.
class FindAndFollowTargetPreCaster final : public IBossSkillPreCaster {
public:
    static constexpr float UpdatePathInterval = 0.4f;
    // Where a target out of reach is walked up to: this share of the skill's reach from it, so that
    // the arrival is well inside the reach.
    static constexpr float ReachShare = 0.9f;

    FindAndFollowTargetPreCaster() = default;
    FindAndFollowTargetPreCaster(const FindAndFollowTargetPreCaster&) = delete;
    FindAndFollowTargetPreCaster& operator=(const FindAndFollowTargetPreCaster&) = delete;
    ~FindAndFollowTargetPreCaster() override;

    void Setup(Skills::IBossSkillComponent& skill, std::function<void()> callback, std::function<void()> cancelCallback, Bosses::Boss& boss,
               float maxDistance, Skills::SkillCastPositionChooserType followType);

    // The target's position; where it stood when it was reached, once it is gone.
    Platform::Vector3 TargetCastVector() const override;
    void Release() override;
    bool Start() override;
    void Cancel() override;

    bool IsFollowing() const { return _following; }
    float MaxDistance() const { return _maxDistance; }
    Skills::SkillCastPositionChooserType FollowType() const { return _followType; }

private:
    void UpdatePath();
    Platform::Vector3 GetBestPosition();
    void OnReachTarget();
    void OnTargetChange(Components::CombatantComponent* combatant);
    void Finilize();

    Skills::TargetSkillDataWrapper _targetSkillDataWrapper;
    Platform::ObjectRef<Bosses::Boss> _boss;
    Bosses::BossType _bossType;
    Skills::SkillCastPositionChooserType _followType = Skills::SkillCastPositionChooserType::MaxRange;
    Skills::IBossSkillComponent* _skill = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    Platform::Vector3 _reachedAt{};
    float _maxDistance = 0.0f;
    Callbacks::Action<Components::CombatantComponent*> _onTargetDeath;
    Callbacks::Action<> _onReachTarget;
    // What the path timer calls every interval, made at set-up (none once released).
    std::function<void()> _updatePathMethod;
    std::function<void()> _callback;
    std::function<void()> _cancelCallback;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _updatePathWaitForSeconds;
    bool _following = false;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
