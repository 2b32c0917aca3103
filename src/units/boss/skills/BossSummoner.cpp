/*
 * Spawns units around a boss, at once or after a delay, and fits them to the boss. Summon either
 * goes straight to Appear or queues an offset with its timer; OnPendingDue later takes the front
 * entry and passes it to Appear. The queue and the running timers have to stay in step, so both
 * cancel methods stop a timer along with its entry. Setup must come before Summon, which otherwise
 * does nothing.
 */
#include "units/boss/skills/BossSummoner.h"

#include "core/util/CVRandom.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"

namespace Corvane::Gameplay::Unit::BossSkills {

using Tasks::WaitForSecondsManager;

// Summons still waiting are dropped, since they were asked for under the earlier settings. The
// boss, the config and the attribute list in the shape are kept by pointer and must outlive their
// use here.
void BossSummoner::Setup(Bosses::Boss& boss, const BossSummonSpawnConfig& config, Shape shape) {
    CancelAll();
    _boss = &boss;
    _config = &config;
    _shape = shape;
}

void BossSummoner::Summon(Platform::Vector3 offset, float attackSpeed) {
    if (_boss == nullptr || _config == nullptr) return;
    if (!(_config->Delay > 0.0f)) {
        Appear(offset);
        return;
    }
    // The attack speed shortens the wait: a delay of 1.5 at speed 2 gives 0.75 seconds.
    auto timer = WaitForSecondsManager::WaitForSeconds(_config->Delay / attackSpeed, [this] { OnPendingDue(); });
    // No timer manager to wait on: the summon comes now rather than never.
    if (timer.InstanceId <= 0) {
        Appear(offset);
        return;
    }
    _pending.push_back(PendingSummon{offset, timer});
}

void BossSummoner::OnPendingDue() {
    // Every pending summon waits the same delay, so they come due in the order they were made.
    if (_boss == nullptr || _pending.empty()) return;
    const Platform::Vector3 offset = _pending.front().Offset;
    // The entry leaves the queue before the unit is spawned, so a cancel during the spawn no
    // longer finds it.
    _pending.pop_front();
    Appear(offset);
}

void BossSummoner::Appear(Platform::Vector3 offset) {
    Platform::Transform* t = _boss->GetTransform();
    if (t == nullptr) return;
    auto& services = IBossSkillServices::Current();
    // The offset is added along the world axes, not turned with the boss: a boss at (10, 0, 5)
    // with offset (2, 0, 0) asks for the walkable point nearest (12, 0, 5) whichever way it faces.
    const Platform::Vector3 position = services.GetNearestWalkablePosition(t->Position() + offset);
    Unit::Entity* unit = services.SummonAtPosition(*_config, position, t->Rotation());
    if (unit == nullptr) return;
    if (auto* attributes = unit->GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent)) {
        // The level is applied first and the share of the boss's attributes after it. A summon
        // without an attribute component skips both.
        AttributeUtil::ScaleLevel(*attributes, _boss->UnitComponent.Level);
        if (_shape.AttributesToScale != nullptr) {
            AttributeUtil::ScaleByAnotherComponent(*attributes, _boss->AttributeComponent, *_shape.AttributesToScale);
        }
    }
    if (auto* u = unit->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent)) u->SetLevel(_boss->UnitComponent.Level);
    if (auto* movement = unit->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent)) {
        if (_shape.KnockOut) {
            MovementUtil::StartKnockback(*movement, Wrappers::CVRandom::GlobalRandom().RangeF(2.0f, 6.0f), t->Position(), 6.0f);
        }
        // Size is set through the movement component's transform, so a summon without that
        // component keeps its own scale.
        if (_shape.ScaleSize && movement->Transform != nullptr) movement->Transform->SetLocalScale(t->LocalScale());
    }
    // Expiry does not depend on the attribute component: a summon without one still goes.
    services.SetToExpire(_shape.LifeTime, _boss->UnitComponent, *unit);
}

void BossSummoner::CancelLatest() {
    if (_pending.empty()) return;
    // The timer goes together with its entry: left running, it would later take the front entry
    // and bring another summon too early.
    WaitForSecondsManager::CancelInstance(_pending.back().Timer);
    _pending.pop_back();
}

void BossSummoner::CancelAll() {
    for (const auto& p : _pending) WaitForSecondsManager::CancelInstance(p.Timer);
    _pending.clear();
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
