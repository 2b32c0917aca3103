/*
 * Keeps marker ids and a placeholder object in the running context's state and drives them through
 * the current host. A create call makes its damage circle or line hidden and raises an open flag;
 * the next accepted floor touch in OnInputChange lowers the flag and shows the marker. Every
 * accepted touch then goes to CalculatePosition, which moves the placeholder, and the damage
 * circle follows that. Setup has to run before an area skill, since its markers need the
 * placeholder.
 */
#include "units/core/gizmos/BossSkillGizmoUtil.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "units/core/gizmos/IBossSkillGizmoHost.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit {

BossSkillGizmoUtil::State& BossSkillGizmoUtil::S() { return UnitContext::StateOf<State>(); }

void BossSkillGizmoUtil::Setup() {
    // A placeholder that still exists is reused, so calling Setup again does not leave a second
    // object behind.
    if (S()._areaGizmoPlaceholder.Get() == nullptr) S()._areaGizmoPlaceholder = Platform::GameObject::Create(PlaceholderName);
    S()._isDirectionGizmoOpen = false;
    S()._isGaugeGizmoOpen = false;
}

void BossSkillGizmoUtil::Release() {
    if (IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current) {
        // Markers are removed at once here, unlike in Cancel, which lets them play their closing
        // state. An id of 0 is an empty slot.
        for (int id : {S()._rangeGizmo, S()._damageRangeGizmo, S()._directionGizmo}) {
            if (id != 0) host->RemoveGizmo(id);
        }
    }
    // The ids are forgotten even when no host is installed, so none is carried over to a later
    // one.
    S()._rangeGizmo = S()._damageRangeGizmo = S()._directionGizmo = 0;
    S()._isDirectionGizmoOpen = false;
    S()._isGaugeGizmoOpen = false;
    if (Platform::GameObject* placeholder = S()._areaGizmoPlaceholder.Get()) Platform::Object::Destroy(placeholder);
    S()._areaGizmoPlaceholder = nullptr;
}

void BossSkillGizmoUtil::CreateBossAreaSkillGizmo(Platform::Transform& boss, float range, float damageRange, bool createRangeGizmo) {
    // A damage radius wider than the range keeps the point on the boss: a negative distance would
    // throw the point behind the boss, away from the tap.
    S()._lastAreaRangeMinusDamage = std::max(0.0f, range - damageRange);
    // Stored squared so that CalculatePosition can compare distances without a square root.
    S()._lastAreaRangeMinusDamageSqr = S()._lastAreaRangeMinusDamage * S()._lastAreaRangeMinusDamage;
    IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current;
    Platform::GameObject* placeholder = S()._areaGizmoPlaceholder.Get();
    // The aiming limit is already stored by now, so it is updated even when no marker can be made.
    if (host == nullptr || placeholder == nullptr) return;
    // A marker still shown in a slot is closed before the slot takes a new one: with an unlimited
    // duration it would otherwise stay on the ground for the rest of the level.
    if (createRangeGizmo) {
        Cancel(S()._rangeGizmo);
        S()._rangeGizmo = host->CreateFollowerGaugeGizmo(Teams::PlayerTeam, boss.Position(), range, UnlimitedDuration, boss);
    }
    Cancel(S()._damageRangeGizmo);
    // Follows the placeholder, not the boss: moving the placeholder is what moves this circle to
    // the aimed point.
    S()._damageRangeGizmo = host->CreateFollowerGaugeGizmo(Teams::PlayerTeam, boss.Position(), damageRange, UnlimitedDuration, placeholder->GetTransform());
    host->SetGizmoVisible(S()._damageRangeGizmo, false);
    S()._isGaugeGizmoOpen = true;
}

void BossSkillGizmoUtil::CreateBossDirectionSkillGizmo(Platform::Transform& boss, float length, float width, bool createRangeGizmo) {
    IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current;
    if (host == nullptr) return;
    if (createRangeGizmo) {
        Cancel(S()._rangeGizmo);
        // The range circle is a little wider than the line is long: a length of 10 gives a radius
        // of 11.
        S()._rangeGizmo = host->CreateFollowerGaugeGizmo(Teams::PlayerTeam, boss.Position(), length * DirectionRangeFactor, UnlimitedDuration, boss);
    }
    Cancel(S()._directionGizmo);
    S()._directionGizmo = host->CreateFollowerLineGizmo(Teams::PlayerTeam, boss.Position(), boss.Rotation(), length, width, UnlimitedDuration, boss);
    host->SetGizmoVisible(S()._directionGizmo, false);
    S()._isDirectionGizmoOpen = true;
}

// Takes the slot itself by reference and zeroes it, so a second cancel does nothing. The slot is
// emptied even when there is no host to tell.
void BossSkillGizmoUtil::Cancel(int& gizmo) {
    if (gizmo != 0 && IBossSkillGizmoHost::Current != nullptr) IBossSkillGizmoHost::Current->CancelGizmo(gizmo);
    gizmo = 0;
}

void BossSkillGizmoUtil::CancelBossSkillGizmo() {
    Cancel(S()._rangeGizmo);
    Cancel(S()._damageRangeGizmo);
    Cancel(S()._directionGizmo);
}

void BossSkillGizmoUtil::CancelDamageRangeGizmo() { Cancel(S()._damageRangeGizmo); }

void BossSkillGizmoUtil::CancelDirectionGizmo() { Cancel(S()._directionGizmo); }

void BossSkillGizmoUtil::OnInputChange(Platform::Vector3 position) {
    IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current;
    // Without a controlled boss the touch is dropped before the flags are read, so a hidden marker
    // keeps waiting for a later touch.
    if (host == nullptr || host->PlayerControlledBoss() == nullptr) return;
    // One touch opens one marker, the line before the circle. With both flags up, the circle is
    // shown by the following touch.
    if (S()._isDirectionGizmoOpen) {
        S()._isDirectionGizmoOpen = false;
        // A marker cancelled before the touch has left 0 in its slot, and there is nothing to
        // show.
        if (S()._directionGizmo != 0) host->SetGizmoVisible(S()._directionGizmo, true);
    } else if (S()._isGaugeGizmoOpen) {
        S()._isGaugeGizmoOpen = false;
        if (S()._damageRangeGizmo != 0) host->SetGizmoVisible(S()._damageRangeGizmo, true);
    }
    CalculatePosition(position);
}

// Puts the placeholder at the touched point, or at the limit in the same direction when the touch
// is farther out. With range 10 and damage radius 3 the limit is 7: a touch 12 away is aimed 7
// from the boss, so the circle's edge just reaches 10, while a touch 5 away is used as it is.
void BossSkillGizmoUtil::CalculatePosition(Platform::Vector3 position) {
    IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current;
    Platform::Transform* boss = host != nullptr ? host->PlayerControlledBoss() : nullptr;
    Platform::GameObject* placeholder = S()._areaGizmoPlaceholder.Get();
    if (boss == nullptr || placeholder == nullptr) return;
    const Platform::Vector3 origin = boss->Position();
    const Platform::Vector3 offset = position - origin;
    Platform::Vector3 aimed = position;
    // With a limit of 0, any touch off the boss is brought back to the boss's own position.
    if (offset.sqrMagnitude() > S()._lastAreaRangeMinusDamageSqr) aimed = origin + offset.normalized() * S()._lastAreaRangeMinusDamage;
    placeholder->GetTransform().SetPosition(aimed);
}

}  // namespace Corvane::Gameplay::Unit
