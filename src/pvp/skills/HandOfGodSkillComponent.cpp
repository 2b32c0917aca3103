/*
 * Heals the allies around the caster, and is worth casting only when some teammate is hurt.
 * CustomFindTarget walks the registered units and makes the first wounded living teammate the
 * current target. Apply does not use that target: it searches the area around the caster again and
 * heals whom it finds there.
 */
#include "pvp/skills/HandOfGodSkillComponent.h"

#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Transform.h"
#include "pvp/match/MultiplayerUtils.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void HandOfGodSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(HealingGfx.Gfx.Get(), HealingGfxBaked);
    _baked = true;
}

void HandOfGodSkillComponent::SubRelease() {
    if (std::exchange(_baked, false)) Gameplay::Pool::Scene::ScenePool::RemoveGfxToPool(HealingGfx.Gfx.Get(), HealingGfxBaked);
}

// Takes the first match, not the most wounded. The caster is left out, so its own wounds alone do
// not find a target, and distance plays no part until Apply.
bool HandOfGodSkillComponent::CustomFindTarget() {
    IEntity* owner = Entity();
    auto* mine = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    if (mine == nullptr || _combatant == nullptr) return false;
    if (!UnitRegister::IsSetup()) return false;
    IEntity* wounded = nullptr;
    // Any serves as a loop that can stop early: returning false moves on to the next unit, and
    // returning true ends the walk with the unit kept in wounded.
    UnitRegister::Entities().Any([&](Components::IUnitComponent* theirs) {
        IEntity* unit = theirs != nullptr ? theirs->Entity() : nullptr;
        if (unit == nullptr || unit == owner || theirs->GetTeam() != mine->GetTeam()) return false;
        auto* alive = unit->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        if (alive == nullptr) return false;
        // A corpse is below its full health too, and no heal brings it back.
        if (AliveUtil::IsDead(*unit)) return false;
        // A unit at 80 of 100 qualifies; one at 100 of 100, or above it, does not.
        if (alive->Health.CurrentValue >= alive->Health.DefaultValue) return false;
        wounded = unit;
        return true;
    });
    if (wounded == nullptr) return false;
    CombatUtil::SetCurrentTarget(*_combatant, wounded);
    return true;
}

void HandOfGodSkillComponent::Apply() {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _attribute == nullptr || _casterTransform == nullptr) return;
    // The attack's damage setting acts as the strength of the heal here. It is worked out once, so
    // each ally is given the same amount.
    const float heal = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(*_attribute, BasicDefinition.Attack.Damage));
    found->Data.Clear();
    CombatUtil::GetAlliesInArea(*owner, _casterTransform->Position(), Radius, *found, false);
    Platform::GameObject* visual = HealingGfx.Gfx.Get();
    for (int i = 0; i < found->Data.Count; ++i) {
        IEntity* ally = found->Data[i];
        auto* alive = ally->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        // An ally without a health component gets neither heal nor visual, and the loop goes on
        // with the next.
        if (alive == nullptr) continue;
        AliveUtil::DoHeal(*owner, *alive, heal);
        auto* world = ally->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        // The visual is optional: the heal has already been given, so a missing effect or
        // transform only means nothing is shown.
        if (visual != nullptr && world != nullptr && world->Transform != nullptr && IEffectVisuals::Current != nullptr) {
            IEffectVisuals::Current->PlayAttached(*visual, *world->Transform, 1.0f);
        }
    }
    found->Data.Clear();
}

}  // namespace Corvane::Multiplayer
