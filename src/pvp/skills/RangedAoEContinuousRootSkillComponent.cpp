/*
 * Lays a damaging zone where the target stands and keeps it running from the frame loop. Apply
 * fixes the centre and the end time and registers the skill for updates; OnUpdate then deals
 * damage at intervals, and OnDidDamage roots the units that damage reached. The root's duration is
 * shared state: each tick rewrites it before dealing damage, and the callback reads it. EndZone
 * stops the visual and leaves the loop, both on expiry and on release.
 */
#include "pvp/skills/RangedAoEContinuousRootSkillComponent.h"

#include <utility>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;

// Covers destruction while still registered, which would leave the loop with a pointer to a dead
// object.
RangedAoEContinuousRootSkillComponent::~RangedAoEContinuousRootSkillComponent() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

// Keeps the configured length aside, because OnUpdate overwrites RootEffect.Duration with the time
// the zone has left.
void RangedAoEContinuousRootSkillComponent::SubSetup() { _duration = RootEffect.Duration; }

void RangedAoEContinuousRootSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(AreaEffect.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(RootEffect.Gfx.Gfx.Get(), 1);
    _baked = true;
}

void RangedAoEContinuousRootSkillComponent::SubRelease() {
    // Runs before the bake check, so a zone ends even when nothing was baked.
    EndZone();
    if (!std::exchange(_baked, false)) return;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(AreaEffect.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(RootEffect.Gfx.Gfx.Get(), 1);
}

void RangedAoEContinuousRootSkillComponent::StopZoneEffect() {
    // The handle is cleared before the stop, so a repeated call finds 0, which stands for no
    // effect playing.
    const int effect = std::exchange(_effectInstance, 0);
    if (effect != 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(effect, false);
}

void RangedAoEContinuousRootSkillComponent::EndZone() {
    StopZoneEffect();
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

void RangedAoEContinuousRootSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        CancelCast();
        return;
    }
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (world == nullptr || world->Transform == nullptr) return;
    // Taken once: the zone stays here when the target walks on.
    _areaCenter = world->Transform->Position();
    // A zone laid again moves: the earlier zone's effect would otherwise stay on the ground.
    StopZoneEffect();
    if (Platform::GameObject* zone = AreaEffect.Get(); zone != nullptr && IEffectVisuals::Current != nullptr) {
        // The visual grows with the damage radius: a radius of 4 gives scale 1, a radius of 6
        // gives 1.5.
        const float scale = BasicDefinition.Attack.Radius * 0.25f;
        _effectInstance = IEffectVisuals::Current->PlayAt(*zone, _areaCenter, Platform::Vector3(scale, scale, scale), 1.0f);
    }
    // Laying the zone again restarts its time and doesn't add to it: with a duration of 5, casts
    // applied at 10 and 12 end at 17.
    _endTime = Platform::Time::time() + _duration;
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void RangedAoEContinuousRootSkillComponent::OnUpdate() {
    const float now = Platform::Time::time();
    if (now > _endTime) {
        EndZone();
        return;
    }
    // The tick time isn't reset by Apply, so a zone laid again soon after a tick still waits out
    // the running interval.
    if (now <= _nextTickTime || _combatant == nullptr || _attribute == nullptr) return;
    // Must precede the damage call, whose callback applies this root. With an end time of 15, a
    // tick at 12 roots for 3 seconds, so the root doesn't outlast the zone.
    RootEffect.Duration = _endTime - now;
    DamageInAreaWrapper area;
    area.Combatant = _combatant;
    area.AreaCenter = _areaCenter;
    area.Radius = BasicDefinition.Attack.Radius;
    area.UnitsInAreaResult = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (area.UnitsInAreaResult != nullptr) area.UnitsInAreaResult->Data.Clear();
    area.DamageOptions = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, _areaCenter);
    area.WorldEntity = _basicSkillDataWrapper.WorldEntity;
    CombatUtil::DealDamageInRadiusAndNotify(*this, area);
    // Counted from this frame, not from the time the tick was due, so a late frame delays the
    // following ticks instead of bunching them.
    _nextTickTime = now + DelayForNextTick;
}

void RangedAoEContinuousRootSkillComponent::OnDidDamage(IEntity*, Components::AliveEntityComponent* receiver, DamageResult) {
    IEntity* unit = receiver != nullptr ? receiver->Entity() : nullptr;
    if (unit == nullptr || !MultiplayerUtils::CanApplyDebuff(unit)) return;
    if (auto* effects = unit->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent)) {
        ApplicableEffectManager::ApplyRoot(*effects, RootEffect);
    }
}

void RangedAoEContinuousRootSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // Before SubSetup _duration is 0 and the configured value is shown; afterwards
    // RootEffect.Duration may hold a tick's shortened remainder, so the kept length is used.
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, _duration > 0.0f ? _duration : RootEffect.Duration,
                                                                     POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
