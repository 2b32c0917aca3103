#pragma once

#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/Teams.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {

// What the aiming gizmos need of the level above the unit core: the gizmo manager that draws the
// ground markers, and the boss the player controls. The level installs one as Current while it runs
// and forwards every floor touch (taps and continuous touches) to BossSkillGizmoUtil::OnInputChange.
// Gizmo ids are the manager's; 0 is none.
class IBossSkillGizmoHost {
public:
    virtual ~IBossSkillGizmoHost() = default;
    // A circle that follows a transform.
    virtual int CreateFollowerGaugeGizmo(Teams team, Platform::Vector3 position, float radius, float duration, Platform::Transform& follow) = 0;
    // A line that follows a transform and turns towards the marker of the player's finger.
    virtual int CreateFollowerLineGizmo(Teams team, Platform::Vector3 position, Platform::Quaternion rotation, float length, float width,
                                        float duration, Platform::Transform& follow) = 0;
    // Shows or hides the gizmo's drawing object (its renderers go with it).
    virtual void SetGizmoVisible(int gizmoId, bool visible) = 0;
    // Into its closing state; an id that no longer exists is skipped.
    virtual void CancelGizmo(int gizmoId) = 0;
    // At once, without a closing state.
    virtual void RemoveGizmo(int gizmoId) = 0;
    // The transform of the boss the player controls; none while there is none.
    virtual Platform::Transform* PlayerControlledBoss() = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::BossSkillGizmoHost> Current{};
};

}  // namespace Corvane::Gameplay::Unit
