/*
 * Hangs a cloud on the caster during a channel and at each tick damages one enemy drawn at random
 * from those in range. The base class drives the ticks, the start and end hooks own the cloud
 * through a stored handle, and each tick borrows the shared target list for its search. Release
 * stops the cloud before the pooled effects go back.
 */
#include "pvp/skills/ThunderStormSkillComponent.h"

#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Transform.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void ThunderStormSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(CloudGfx.Gfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(LightiningGfx.Get(), 1);
    _baked = true;
}

void ThunderStormSkillComponent::SubRelease() {
    SubEndSkillCast();
    // The flag is read and cleared in one step, so a second release leaves the pool counts alone.
    if (!std::exchange(_baked, false)) return;
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(CloudGfx.Gfx.Get(), 1);
    Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(LightiningGfx.Get(), 1);
}

void ThunderStormSkillComponent::SubStartSkillCast() {
    Platform::GameObject* cloud = CloudGfx.Gfx.Get();
    // The _showCloud test keeps a second start from overwriting the handle of a cloud still
    // playing, which could then no longer be stopped.
    if (cloud == nullptr || _showCloud || _casterTransform == nullptr || IEffectVisuals::Current == nullptr) return;
    _currentCloud = IEffectVisuals::Current->PlayAttached(*cloud, *_casterTransform, attackSpeed);
    _showCloud = true;
}

void ThunderStormSkillComponent::SubEndSkillCast() {
    // The handle is zeroed as it is read. When release follows a cast that has already ended, this
    // runs a second time, finds 0 and stops nothing.
    const int cloud = std::exchange(_currentCloud, 0);
    if (cloud != 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(cloud, false);
    _showCloud = false;
}

void ThunderStormSkillComponent::ApplyTick() {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _casterTransform == nullptr || _attribute == nullptr || _combatant == nullptr) return;
    const Platform::Vector3 here = _casterTransform->Position();
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, here, BasicDefinition.Attack.Radius, *found);
    // With nobody in reach the tick passes without a strike. The draw needs at least one entry, as
    // its upper bound is the last index: 2 for three enemies, 0 for a single one.
    if (found->Data.Count == 0) return;
    // The first and the last of the list are half as likely as each other one, as the draw rounds.
    const int index = Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(found->Data.Count - 1);
    IEntity* struck = found->Data[index];
    // The struck unit is already held in a local, so the shared list can be emptied without
    // keeping unit pointers until the next tick.
    found->Data.Clear();
    auto* world = struck->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    Platform::GameObject* bolt = LightiningGfx.Get();
    if (bolt != nullptr && world != nullptr && world->Transform != nullptr && Npc::INpcPresentation::Current != nullptr) {
        // The bolt falls from the cloud, which hangs off the caster by its offset.
        Npc::INpcPresentation::Current->PlayLineGfxBetween(*bolt, here + CloudOffset, world->Transform->Position(), StartWidth, EndWidth,
                                                           Platform::Vector3::one);
    }
    // Damage does not depend on the bolt being drawn: a missing effect or presentation costs only
    // the visual.
    if (auto* alive = struck->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)) {
        CombatUtil::DoDamage(*_combatant, *alive, MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, here));
    }
}

}  // namespace Corvane::Multiplayer
