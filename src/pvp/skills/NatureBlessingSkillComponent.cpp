/*
 * Casts a healing aura centred on the caster and, tick by tick, walks the caster toward a chosen
 * ally. CustomFindTarget picks the ally, SubStartSkillCast computes the heal and starts the area,
 * ApplyTick steers, and SubEndSkillCast clears the flags for the next channel. HoTEffect keeps the
 * authored multiplier, while _currentEffect carries the computed heal handed to the area.
 */
#include "pvp/skills/NatureBlessingSkillComponent.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/MultiplayerUtils.h"
#include "pvp/skills/AreaObserver.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void NatureBlessingSkillComponent::SubSetup() {
    // Made once and kept for later casts. The heal is written to the clone because HoTEffect.Heal
    // is the multiplier: storing a heal of 200 there (attack 100, multiplier 2) would make the
    // next cast multiply by 200.
    if (_currentEffect == nullptr) _currentEffect = std::make_shared<Gameplay::Unit::HoTEffect>(HoTEffect.Clone());
}

void NatureBlessingSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(CasterGfx.Gfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(HoTEffect.Gfx.Gfx.Get(), PooledHoTGfx);
    allies.clear();
    // Room for the caster's whole side, its summons and clones too, so the first cast grows nothing.
    allies.reserve(TargetQueryCapacity);
    _baked = true;
}

void NatureBlessingSkillComponent::SubRelease() {
    // The aura reads this copy's heal: it ends with the copy rather than outlive it.
    AreaObserver::EndArea(_area);
    allies.clear();
    // Gives back the same amounts SubBake added, and only once: a release without a bake, or a
    // second release, skips this.
    if (_baked) {
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(CasterGfx.Gfx.Get(), 1);
        Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(HoTEffect.Gfx.Gfx.Get(), PooledHoTGfx);
        _baked = false;
    }
}

bool NatureBlessingSkillComponent::CustomFindTarget() {
    IEntity* owner = Entity();
    auto* unit = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    if (unit == nullptr || _combatant == nullptr) return false;
    // Refilled at each search, so no ally of an earlier one lingers; clear keeps the room SubBake
    // reserved.
    allies.clear();
    TeamUtil::FillAllyEntities(*unit, allies);
    if (allies.empty()) return false;
    // Range is not checked here: an ally far away can be chosen, and ApplyTick then closes the
    // distance.
    CombatUtil::SetCurrentTarget(*_combatant, EntityUtil::GetEntityWithLessLife(allies));
    return true;
}

void NatureBlessingSkillComponent::SubStartSkillCast() {
    // The flag keeps it to one aura a channel. It is set only at the end, so a start that found no
    // attributes or transform can be tried again in the same channel.
    if (_auraAlreadyActive || _attribute == nullptr || _casterTransform == nullptr) return;
    SubSetup();
    // Has to come after SubSetup, which makes sure _currentEffect exists, and before Apply, which
    // hands that effect to the area.
    _currentEffect->Heal = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, HoTEffect.Heal));
    AreaApplierRequest request;
    request.Caster = Entity();
    request.CenterTransform = _casterTransform;
    request.IsFixedPosition = false;
    request.Team = BasicDefinition.Team;
    request.Radius = BasicDefinition.Attack.Radius;
    request.Duration = Duration;
    request.Gfx = &CasterGfx;
    _area = HoTArea::Apply(request, _currentEffect);
    _auraAlreadyActive = true;
    _alreadyFollowing = false;
}

void NatureBlessingSkillComponent::ApplyTick() {
    IEntity* target = CurrentTarget();
    Components::MovementComponent* movement = _movementSkillDataWrapper.MovementComponent;
    auto* world = target != nullptr ? target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
    // Without a target that has a place in the world there is nothing to walk to, so the channel
    // ends instead of idling.
    if (world == nullptr || world->Transform == nullptr || _casterTransform == nullptr) {
        EndSkillCast();
        return;
    }
    const Platform::Vector3 at = world->Transform->Position();
    _distanceFromTarget = Platform::Vector3::Distance(_casterTransform->Position(), at);
    // The distance above is refreshed even for a caster without movement; only the steering is
    // skipped.
    if (movement == nullptr) return;
    // With a range of 3, a target at 5 starts one walk, at 4 the walk is left running, at exactly
    // 3 it stops and the flag clears, and at 3.5 a new walk starts toward the target's position at
    // that tick.
    if (_distanceFromTarget <= BasicDefinition.Attack.Range) {
        MovementUtil::StopMovement(*movement);
        _alreadyFollowing = false;
    } else if (!_alreadyFollowing) {
        // The walk is not redirected while it runs: the next tick that finds it stopped sends it again.
        MovementUtil::StartMovement(*movement, at);
        _alreadyFollowing = true;
    }
}

// The area is not ended here: _area keeps its handle, so SubRelease can still end an aura that
// runs on after the channel.
void NatureBlessingSkillComponent::SubEndSkillCast() {
    _auraAlreadyActive = false;
    _alreadyFollowing = false;
}

void NatureBlessingSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    data.SkillName = Name;
    data.Cooldown = BasicDefinition.Basic.Cooldown;
    data.InitialCooldown = InitialCooldown;
    data.Multiplier = BasicDefinition.Attack.Damage;
    // The row takes the multiplier from HoTEffect, not the computed heal in _currentEffect.
    data.ActiveSkillAditionalInformation = {ActiveSkillEffect(SkillExtraInformation::DMGPERCENTAGE, HoTEffect.Heal, POCO::Multiplayer::MinionStat::ATTACK)};
}

}  // namespace Corvane::Multiplayer
