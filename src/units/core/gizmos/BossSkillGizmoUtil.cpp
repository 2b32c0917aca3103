#include "units/core/gizmos/BossSkillGizmoUtil.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "units/core/gizmos/IBossSkillGizmoHost.h"

namespace Corvane::Gameplay::Unit {

void BossSkillGizmoUtil::Setup() {
    if (_areaGizmoPlaceholder.Get() == nullptr) _areaGizmoPlaceholder = Platform::GameObject::Create(PlaceholderName);
    _isDirectionGizmoOpen = false;
    _isGaugeGizmoOpen = false;
}

void BossSkillGizmoUtil::Release() {
    if (IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current) {
        for (int id : {_rangeGizmo, _damageRangeGizmo, _directionGizmo}) {
            if (id != 0) host->RemoveGizmo(id);
        }
    }
    _rangeGizmo = _damageRangeGizmo = _directionGizmo = 0;
    _isDirectionGizmoOpen = false;
    _isGaugeGizmoOpen = false;
    if (Platform::GameObject* placeholder = _areaGizmoPlaceholder.Get()) Platform::Object::Destroy(placeholder);
    _areaGizmoPlaceholder = nullptr;
}

void BossSkillGizmoUtil::CreateBossAreaSkillGizmo(Platform::Transform& boss, float range, float damageRange, bool createRangeGizmo) {
    // A damage radius wider than the range keeps the point on the boss: a negative distance would
    // throw the point behind the boss, away from the tap.
    _lastAreaRangeMinusDamage = std::max(0.0f, range - damageRange);
    _lastAreaRangeMinusDamageSqr = _lastAreaRangeMinusDamage * _lastAreaRangeMinusDamage;
    IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current;
    Platform::GameObject* placeholder = _areaGizmoPlaceholder.Get();
    if (host == nullptr || placeholder == nullptr) return;
    // A marker still shown in a slot is closed before the slot takes a new one: with an unlimited
    // duration it would otherwise stay on the ground for the rest of the level.
    if (createRangeGizmo) {
        Cancel(_rangeGizmo);
        _rangeGizmo = host->CreateFollowerGaugeGizmo(Teams::PlayerTeam, boss.Position(), range, UnlimitedDuration, boss);
    }
    Cancel(_damageRangeGizmo);
    _damageRangeGizmo = host->CreateFollowerGaugeGizmo(Teams::PlayerTeam, boss.Position(), damageRange, UnlimitedDuration, placeholder->GetTransform());
    host->SetGizmoVisible(_damageRangeGizmo, false);
    _isGaugeGizmoOpen = true;
}

void BossSkillGizmoUtil::CreateBossDirectionSkillGizmo(Platform::Transform& boss, float length, float width, bool createRangeGizmo) {
    IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current;
    if (host == nullptr) return;
    if (createRangeGizmo) {
        Cancel(_rangeGizmo);
        _rangeGizmo = host->CreateFollowerGaugeGizmo(Teams::PlayerTeam, boss.Position(), length * DirectionRangeFactor, UnlimitedDuration, boss);
    }
    Cancel(_directionGizmo);
    _directionGizmo = host->CreateFollowerLineGizmo(Teams::PlayerTeam, boss.Position(), boss.Rotation(), length, width, UnlimitedDuration, boss);
    host->SetGizmoVisible(_directionGizmo, false);
    _isDirectionGizmoOpen = true;
}

void BossSkillGizmoUtil::Cancel(int& gizmo) {
    if (gizmo != 0 && IBossSkillGizmoHost::Current != nullptr) IBossSkillGizmoHost::Current->CancelGizmo(gizmo);
    gizmo = 0;
}

void BossSkillGizmoUtil::CancelBossSkillGizmo() {
    Cancel(_rangeGizmo);
    Cancel(_damageRangeGizmo);
    Cancel(_directionGizmo);
}

void BossSkillGizmoUtil::CancelDamageRangeGizmo() { Cancel(_damageRangeGizmo); }

void BossSkillGizmoUtil::CancelDirectionGizmo() { Cancel(_directionGizmo); }

void BossSkillGizmoUtil::OnInputChange(Platform::Vector3 position) {
    IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current;
    if (host == nullptr || host->PlayerControlledBoss() == nullptr) return;
    if (_isDirectionGizmoOpen) {
        _isDirectionGizmoOpen = false;
        if (_directionGizmo != 0) host->SetGizmoVisible(_directionGizmo, true);
    } else if (_isGaugeGizmoOpen) {
        _isGaugeGizmoOpen = false;
        if (_damageRangeGizmo != 0) host->SetGizmoVisible(_damageRangeGizmo, true);
    }
    CalculatePosition(position);
}

void BossSkillGizmoUtil::CalculatePosition(Platform::Vector3 position) {
    IBossSkillGizmoHost* host = IBossSkillGizmoHost::Current;
    Platform::Transform* boss = host != nullptr ? host->PlayerControlledBoss() : nullptr;
    Platform::GameObject* placeholder = _areaGizmoPlaceholder.Get();
    if (boss == nullptr || placeholder == nullptr) return;
    const Platform::Vector3 origin = boss->Position();
    const Platform::Vector3 offset = position - origin;
    Platform::Vector3 aimed = position;
    if (offset.sqrMagnitude() > _lastAreaRangeMinusDamageSqr) aimed = origin + offset.normalized() * _lastAreaRangeMinusDamage;
    placeholder->GetTransform().SetPosition(aimed);
}

}  // namespace Corvane::Gameplay::Unit
