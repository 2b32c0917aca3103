#pragma once

#include "units/core/gizmos/IBossSkillGizmoHost.h"

namespace Corvane::Game {

// The aiming gizmos of the player's boss in the game: the ground markers are the level's gizmo
// manager's (a gauge that follows the boss or the aimed point, a line that follows the boss and turns
// towards the marker of the player's finger, in the player's colours), the boss is the one the
// player's boss controller drives, and the level's floor touches (taps and drags, as the level's
// input handler reads them through its camera) reach BossSkillGizmoUtil::OnInputChange from the
// first marker drawn in a level on. Installed for the run by the composition root.
//
// Lifetime contract: it keeps nothing of a level. Every call reads the level's current gizmo
// manager, input handler and boss controller, and a gizmo id is the manager's (never reused in a
// run), so an id of a gizmo, or of a level, that has gone names nothing. The touch forwarding is
// a plain function on the input handler's events, which the level's release empties.
class BossSkillGizmoHost final : public Gameplay::Unit::IBossSkillGizmoHost {
public:
    int CreateFollowerGaugeGizmo(Gameplay::Unit::Teams team, Platform::Vector3 position, float radius, float duration,
                                 Platform::Transform& follow) override;
    int CreateFollowerLineGizmo(Gameplay::Unit::Teams team, Platform::Vector3 position, Platform::Quaternion rotation, float length,
                                float width, float duration, Platform::Transform& follow) override;
    void SetGizmoVisible(int gizmoId, bool visible) override;
    void CancelGizmo(int gizmoId) override;
    void RemoveGizmo(int gizmoId) override;
    Platform::Transform* PlayerControlledBoss() override;

    // Takes the touch forwarding off the input handler's events (when the host is uninstalled).
    static void StopForwardingTouches();
    static bool ForwardsTouches();

private:
    static void ForwardTouches();
};

}  // namespace Corvane::Game
