#include "units/boss/skills/melee/BossMeleeSummonMultipleComponent.h"

#include "core/util/CVRandom.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/SkillEventsIds.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Skills::BossSkillCancelationType;
using Skills::SkillEventsIds;
using Tasks::WaitForSecondsManager;

bool BossMeleeSummonMultipleComponent::Setup() {
    if (!TakeBoss()) return false;
    SetupBasicWrapper(true, true, false);
    _spawnPoint = nullptr;
    for (auto& entry : Definition.SpawnPoints) {
        if (entry.Race != _bossType.Race) continue;
        entry.Prefab.Options.Level = _boss->UnitComponent.Level;
        entry.Prefab.Options.OverrideTeam = true;
        entry.Prefab.Options.TeamToSet = _boss->UnitComponent.Team;
        _spawnPoint = &entry.Prefab;
        break;
    }
    // Without a configuration for its race the boss has nothing to summon: the skill is not usable.
    if (_spawnPoint == nullptr) {
        ReleaseCommon();
        return false;
    }
    if (_bossType.Controller != Bosses::BossController::Player) SetupFindAndFollow(_boss->WorldEntityComponent.Diameter, true);
    SetAttackSpeed();
    return true;
}

void BossMeleeSummonMultipleComponent::Cast() {
    if (_boss == nullptr) return;
    if (_bossType.Controller == Bosses::BossController::Player) {
        InnerCast();
    } else if (_preCaster != nullptr) {
        _preCaster->Start();
    }
}

void BossMeleeSummonMultipleComponent::InnerCast() {
    StartCast();
    AnimationUtil::PlayAnimationWithDefaultTransition(_boss->AnimationComponent, Settings().AnimationName, 1.0f);
    SetAttackSpeed();
    PlayTimeline(_attackSpeed);
    MovementUtil::StopMovement(_boss->MovementComponent);
    if (auto* caster = Caster()) Skills::SkillUtil::StartBossSkillCooldownAndNotify(*caster, *this);
    _cancelationType = BossSkillCancelationType::Nothing;
    PlayOnCastCameraEffects();
}

void BossMeleeSummonMultipleComponent::OnAnimationEvent(int eventId) {
    if (eventId == SkillEventsIds::OnStartAnimation()) {
        if (_basicSkillDataWrapper.WorldEntity != nullptr && _basicSkillDataWrapper.WorldEntity->Transform != nullptr) {
            const Platform::Transform& t = *_basicSkillDataWrapper.WorldEntity->Transform;
            IBossSkillServices::Current().PlayPooledGfxAt(Settings().GfxCastId, t, t.LocalScale(), _attackSpeed);
        }
    } else if (eventId == SkillEventsIds::OnSkillApply()) {
        PlayOnApplyCameraEffects();
        SummonUnit();
    } else if (eventId == SkillEventsIds::OnCanMove()) {
        _cancelationType = BossSkillCancelationType::Anything;
    }
}

void BossMeleeSummonMultipleComponent::SummonUnit() {
    Platform::Transform* t = _boss->GetTransform();
    if (t == nullptr || _spawnPoint == nullptr) return;
    ++teste;
    switch (teste) {
        case 0: newPos = t->Forward(); break;
        case 1: newPos = -t->Forward(); break;
        case 2: newPos = t->Right(); break;
        default:
            newPos = -t->Right();
            teste = -1;
            break;
    }
    const Platform::Vector3 offset = newPos * t->LocalScale().x + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(10.0f);
    if (!(_spawnPoint->Delay > 0.0f)) {
        InnerSummonUnit(offset);
        return;
    }
    auto timer = WaitForSecondsManager::WaitForSeconds(_spawnPoint->Delay / _attackSpeed, [this] { OnPendingDue(); });
    // No timer manager to wait on: the summon comes now rather than never.
    if (timer.InstanceId <= 0) {
        InnerSummonUnit(offset);
        return;
    }
    _pending.push_back(PendingSummon{offset, timer});
}

void BossMeleeSummonMultipleComponent::OnPendingDue() {
    // Every pending summon waits the same delay, so they come due in the order they were made.
    if (_boss == nullptr || _pending.empty()) return;
    const Platform::Vector3 offset = _pending.front().Offset;
    _pending.pop_front();
    InnerSummonUnit(offset);
}

void BossMeleeSummonMultipleComponent::InnerSummonUnit(Platform::Vector3 offset) {
    Platform::Transform* t = _boss->GetTransform();
    if (t == nullptr || _spawnPoint == nullptr) return;
    auto& services = IBossSkillServices::Current();
    const Platform::Vector3 position = services.GetNearestWalkablePosition(t->Position() + offset);
    Unit::Entity* unit = services.SummonAtPosition(*_spawnPoint, position, t->Rotation());
    if (unit == nullptr) return;
    if (auto* attributes = unit->GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent)) {
        AttributeUtil::ScaleLevel(*attributes, _boss->UnitComponent.Level);
        AttributeUtil::ScaleByAnotherComponent(*attributes, _boss->AttributeComponent, Definition.AttributesToScale);
    }
    if (auto* u = unit->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent)) u->SetLevel(_boss->UnitComponent.Level);
    if (auto* movement = unit->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent)) {
        MovementUtil::StartKnockback(*movement, Wrappers::CVRandom::GlobalRandom().RangeF(2.0f, 6.0f), t->Position(), 6.0f);
        if (Definition.ScaleSize && movement->Transform != nullptr) movement->Transform->SetLocalScale(t->LocalScale());
    }
    // Expiry does not depend on the attribute component: a summon without one still goes.
    services.SetToExpire(Definition.SummonedLifeTime, _boss->UnitComponent, *unit);
}

void BossMeleeSummonMultipleComponent::CancelPending(bool all) {
    if (_pending.empty()) return;
    if (!all) {
        WaitForSecondsManager::CancelInstance(_pending.back().Timer);
        _pending.pop_back();
        return;
    }
    for (const auto& p : _pending) WaitForSecondsManager::CancelInstance(p.Timer);
    _pending.clear();
}

void BossMeleeSummonMultipleComponent::CancelCast() {
    if (_boss == nullptr) return;
    CancelPreCaster();
    CancelTimeline(_attackSpeed);
    CancelPending(false);
    Finilize();
}

void BossMeleeSummonMultipleComponent::Bake() {
    if (_boss != nullptr) IBossSkillServices::Current().BakeSkillSettings(Settings(), *_boss);
}

void BossMeleeSummonMultipleComponent::Release() {
    CancelPending(true);
    ReleaseCommon();
    Definition.Release();
    _spawnPoint = nullptr;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
