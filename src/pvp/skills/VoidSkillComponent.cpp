/*
 * Opens areas at the target's position that drag caught enemies toward their centre until each
 * area runs out. Apply moves a prepared record from the spare list to the open list and joins the
 * frame loop. OnUpdate drags the caught units, looks for new ones at intervals and closes what has
 * expired, and Close hands the record back to the spare list. One registration on the frame loop
 * serves all open voids and ends with the last of them.
 */
#include "pvp/skills/VoidSkillComponent.h"

#include <utility>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/Entity.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;

namespace {
// SubSetup makes this many records ready; a third void open at the same time is created by Apply.
constexpr std::size_t WarmVoids = 2;
// The units one void usually holds at once.
constexpr std::size_t UsualCaught = 8;
}  // namespace

VoidSkillComponent::VoidSkillComponent(const VoidSkillComponent& other)
    : DefaultSkillBase(other),
      IUpdatable(),
      Duration(other.Duration),
      PullVelocity(other.PullVelocity),
      CheckCollisionInterval(other.CheckCollisionInterval),
      LoopGfx(other.LoopGfx) {}

VoidSkillComponent::~VoidSkillComponent() { Unregister(); }

void VoidSkillComponent::Unregister() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

void VoidSkillComponent::SubSetup() {
    _instances.clear();
    _instances.reserve(WarmVoids);
    _spare.clear();
    _spare.reserve(WarmVoids);
    for (std::size_t i = 0; i < WarmVoids; ++i) {
        _spare.emplace_back();
        // Clearing or moving the list keeps this room, so a record used again can catch the usual
        // number without growing it.
        _spare.back().PulledEntities.reserve(UsualCaught);
    }
}

void VoidSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(LoopGfx.Get(), 1);
    _baked = true;
}

void VoidSkillComponent::SubRelease() {
    // A void left open would leave its loop playing on the arena.
    while (!_instances.empty()) Close(_instances.size() - 1);
    // Emptied after the loop, because Close puts each record into this list.
    _spare.clear();
    Unregister();
    // Reads and clears the flag in one step, so a release without a bake, or a second release,
    // takes nothing from the pool.
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(LoopGfx.Get(), 1);
}

void VoidSkillComponent::Apply() {
    IEntity* target = CurrentTarget();
    if (target == nullptr) {
        CancelCast();
        return;
    }
    auto* world = target->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    // A target without a place opens no void, but unlike a missing target it doesn't cancel the
    // cast.
    if (world == nullptr || world->Transform == nullptr) return;
    // A void made ready before, so that a cast makes none (one more only when more are open at once).
    if (_spare.empty()) _spare.emplace_back();
    VoidInstance& open = _spare.back();
    const float now = Platform::Time::time();
    open.CenterPosition = world->Transform->Position();
    // Due at once, so the first update already searches instead of waiting an interval.
    open.NextTickTime = now;
    open.EndTime = now + Duration;
    // Zero means no effect is playing; Close stops only a nonzero instance.
    open.GfxInstance = 0;
    Platform::GameObject* loop = LoopGfx.Get();
    if (loop != nullptr && IEffectVisuals::Current != nullptr) {
        const Platform::Vector3 scale = _casterTransform != nullptr ? _casterTransform->LocalScale() : Platform::Vector3::one;
        open.GfxInstance = IEffectVisuals::Current->PlayAt(*loop, open.CenterPosition, scale, attackSpeed);
    }
    // The record is moved out before pop_back destroys it, and the reference must not be used
    // after that.
    _instances.push_back(std::move(open));
    _spare.pop_back();
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void VoidSkillComponent::Close(std::size_t index) {
    VoidInstance& open = _instances[index];
    if (open.GfxInstance != 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(open.GfxInstance, false);
    open.GfxInstance = 0;
    // Emptied before the record is kept as a spare; otherwise the next void would begin with this
    // one's units.
    open.PulledEntities.clear();
    open.PulledEntitiesHash.Clear();
    _spare.push_back(std::move(open));
    // The later voids move down one place, so OnUpdate stays on the same index after closing one.
    _instances.erase(_instances.begin() + static_cast<std::ptrdiff_t>(index));
}

void VoidSkillComponent::Catch(VoidInstance& open) {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr) return;
    // The result buffer belongs to the skill and is used again by each search. It is emptied
    // before the search, and again afterwards so that it holds no unit pointers between searches.
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, open.CenterPosition, BasicDefinition.Attack.Radius, *found);
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* unit = found->Data[i];
        // A unit is stopped and listed once per void. The record is per void, so two that overlap
        // can both catch and drag the same unit.
        if (open.PulledEntitiesHash.Contains(unit->Id()) || !unit->HasFlag(EntityContraint::CanBePulled)) continue;
        auto* engineUnit = dynamic_cast<Gameplay::Unit::Entity*>(unit);
        // These checks come before the id is recorded, so a unit that fails them is looked at
        // again in the next search.
        if (engineUnit == nullptr || unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) == nullptr ||
            unit->GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent) == nullptr) {
            continue;
        }
        if (IEntityController* controller = unit->EntityController()) controller->Stop(*unit, StopOption::All);
        open.PulledEntities.emplace_back(engineUnit);
        open.PulledEntitiesHash.Add(unit->Id());
    }
    found->Data.Clear();
}

void VoidSkillComponent::OnUpdate() {
    const float now = Platform::Time::time();
    const float dt = Platform::Time::deltaTime();
    for (std::size_t k = 0; k < _instances.size();) {
        VoidInstance& open = _instances[k];
        if (now >= open.EndTime) {
            Close(k);
            continue;
        }
        // Dragging comes before the search, so a unit caught in this frame first moves in the next
        // one. Units stay on the list until the void closes, even outside its radius.
        for (const auto& pulled : open.PulledEntities) {
            Gameplay::Unit::Entity* unit = pulled.Get();
            auto* world = unit != nullptr ? unit->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent) : nullptr;
            if (world == nullptr || world->Transform == nullptr) continue;
            const Platform::Vector3 toCentre = open.CenterPosition - world->Transform->Position();
            // The offset is not normalised, so the step grows with the distance: 5 units away,
            // with a velocity of 2 and a frame of 0.02 seconds, a unit moves 5 * 0.04 = 0.2.
            // Within 1 unit of the centre it is left where it is.
            if (toCentre.sqrMagnitude() > 1.0f) world->Transform->SetPosition(world->Transform->Position() + toCentre * (dt * PullVelocity));
        }
        if (now >= open.NextTickTime) {
            Catch(open);
            // Counted from now, so a long frame is followed by one search and not by several to
            // catch up.
            open.NextTickTime = now + CheckCollisionInterval;
        }
        ++k;
    }
    // Apply registers again when the next void opens.
    if (_instances.empty()) Unregister();
}

void VoidSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
