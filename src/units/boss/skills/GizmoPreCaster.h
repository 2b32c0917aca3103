#pragma once

#include <functional>
#include <memory>

#include "units/boss/skills/BossSkillGizmoHandler.h"
#include "units/boss/skills/GizmoType.h"
#include "units/boss/skills/IBossSkillPreCaster.h"

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The player's aiming step: shows the skill's gizmo at once and completes with the next floor tap,
// whose point becomes the cast point. A tap after a cancel is ignored.
class GizmoPreCaster final : public IBossSkillPreCaster {
public:
    void Setup(Bosses::Boss& boss, std::function<void()> callback, GizmoType type, float attackRange, float damageRange,
               bool createGizmoOnlyOnce);

    Platform::Vector3 TargetCastVector() const override { return _targetCastVector; }
    void SetTargetCastVector(Platform::Vector3 value) { _targetCastVector = value; }
    void Release() override;
    bool Start() override;
    void Cancel() override;

    GizmoType Type() const { return _gizmoType; }
    const BossSkillGizmoHandler* GizmoHandler() const { return _gizmoHandler.get(); }

private:
    void OnGizmoComplete();

    Platform::Vector3 _targetCastVector{};
    std::unique_ptr<BossSkillGizmoHandler> _gizmoHandler;
    std::function<void()> _callback;
    GizmoType _gizmoType = GizmoType::Gauge;
    bool _canceled = false;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
