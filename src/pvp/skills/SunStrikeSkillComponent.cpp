/*
 * Marks the target's position, plays the explosion on the target at once and deals area damage at
 * the marked point after a delay. Apply records each strike in _strikes and starts a timer
 * carrying its id; Land finds the strike by that id, removes it and deals the damage. Several
 * strikes can wait at the same time, and SubRelease cancels their timers before it clears the
 * list.
 */
#include "pvp/skills/SunStrikeSkillComponent.h"

#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Timers = Gameplay::Tasks::WaitForSecondsManager;

namespace {
// A caster calls down a few strikes at most within one delay.
constexpr std::size_t UsualStrikes = 4;
}  // namespace

void SunStrikeSkillComponent::SubBake(const MultiplayerModelInfo*) {
    _strikes.reserve(UsualStrikes);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(ExplosionGfx.Get(), 1);
    _baked = true;
}

void SunStrikeSkillComponent::SubRelease() {
    // A released skill's unit and combatant are going: its strikes in flight land nowhere.
    if (Timers::IsSetUp()) {
        for (const Strike& strike : _strikes) Timers::CancelInstance(strike.Timer);
    }
    _strikes.clear();
    // Reads and clears the flag in one step, so a second release gives nothing back.
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(ExplosionGfx.Get(), 1);
}

void SunStrikeSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        CancelCast();
        return;
    }
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (world == nullptr || world->Transform == nullptr || _attribute == nullptr || _casterTransform == nullptr) return;
    // The point is fixed now: a target that walks away before the delay ends can escape the
    // strike.
    const Platform::Vector3 point = world->Transform->Position();
    if (Platform::GameObject* explosion = ExplosionGfx.Get(); explosion != nullptr && Npc::INpcPresentation::Current != nullptr) {
        Npc::INpcPresentation::Current->PlayPooledGfxAt(*explosion, *world->Transform, _casterTransform->LocalScale(), attackSpeed);
    }
    Strike strike;
    strike.Id = _nextStrikeId++;
    strike.Damage.Combatant = _basicSkillDataWrapper.Combatant;
    strike.Damage.AreaCenter = point;
    strike.Damage.Radius = BasicDefinition.Attack.Radius + CombatUtil::RadiusOffset;
    // Waiting strikes share this one result list, which the skill's target data holds; Land clears
    // it before use.
    strike.Damage.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    strike.Damage.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, point);
    strike.Damage.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    // An id rather than an index goes to the timer: when strike 0 lands and is erased, strike 1
    // moves to index 0 but keeps its id.
    const int id = strike.Id;
    _strikes.push_back(std::move(strike));
    // The timer is cancelled when the skill is released, so it never reaches a skill that is gone.
    _strikes.back().Timer = Timers::WaitForSeconds(DelayToApllyDamage, [this, id] { Land(id); });
}

void SunStrikeSkillComponent::Land(int strikeId) {
    for (std::size_t i = 0; i < _strikes.size(); ++i) {
        if (_strikes[i].Id != strikeId) continue;
        // Copied out first, because the erase below removes the entry; the damage then runs with
        // no reference into _strikes.
        DamageInAreaWrapper damage = _strikes[i].Damage;
        _strikes.erase(_strikes.begin() + static_cast<std::ptrdiff_t>(i));
        if (damage.UnitsInAreaResult != nullptr) damage.UnitsInAreaResult->Data.Clear();
        CombatUtil::DealDamageInRadius(damage);
        return;
    }
}

}  // namespace Corvane::Multiplayer
