/*
 * Works out hits, finds targets and switches health bars for minion skills. The methods keep no
 * state of their own: each works on the caster, combatant or query list it is handed.
 * FindHealingTarget stores the ally it picks in the combatant and returns only whether there is
 * someone to heal, whereas FindEnemyNear returns the entity itself.
 */
#include "pvp/skills/MultiplayerSkillUtil.h"

#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarInstance.h"
#include "platform/engine/GameObject.h"

#include "pvp/match/MultiplayerUtils.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/npc/skills/NpcSkillUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

DamageOptions MultiplayerSkillUtil::HitOptions(const Npc::OffensiveSkillDefinitionWrapper& attack, const Components::AttributeComponent& attributes,
                                               Platform::Vector3 source) {
    // A copy, so the three overrides below don't touch the skill's own definition. With an attack
    // of 100 and a multiplier of 1.25, Damage becomes 125.
    DamageOptions options = attack.Options;
    options.Damage = static_cast<float>(MultiplayerUtils::CalculateDamageAttributeComponent(attributes, attack.Damage));
    options.DamageSource = source;
    options.DisableDamageMultiplier = true;
    return options;
}

IEntity* MultiplayerSkillUtil::FindEnemyNear(IEntity& caster, Skills::TargetSkillDataWrapper& query, Platform::Vector3 point, float radius,
                                             int targetId) {
    auto* found = query.UnitsInAreaResult.get();
    // Id 0 counts as no target and is refused before the area query runs.
    if (found == nullptr || targetId == 0) return nullptr;
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(caster, point, radius, *found);
    IEntity* target = nullptr;
    // The id is compared only with the enemies the query returned, so a unit outside the radius
    // gives null even if it still exists.
    for (int i = 0; i < found->Data.Count && target == nullptr; ++i) {
        if (found->Data[i]->Id() == targetId) target = found->Data[i];
    }
    // Only the list is emptied; target points at the entity and not into the list, so it can still
    // be returned.
    found->Data.Clear();
    return target;
}

bool MultiplayerSkillUtil::FindTarget(IEntity& caster, FindTargetType type, Teams team, Components::CombatantComponent& combatant,
                                      Platform::Vector3 position) {
    // CurrentValue is read at each call, so a range changed during the battle applies to the next
    // search.
    return CombatUtil::FindTarget(caster, type, team, combatant, position, combatant.Range.CurrentValue);
}

bool MultiplayerSkillUtil::FindHealingTarget(IEntity& caster, Components::CombatantComponent& combatant, Platform::Vector3 position) {
    auto* unit = caster.GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    if (unit == nullptr) return false;
    // A forced target settles the answer either way: if it refuses the heal the method returns
    // false rather than look for another ally, and no new target is set here.
    if (CombatUtil::HasForcedTarget(combatant)) return !Gameplay::Unit::Npc::NpcSkillUtil::ForcedTargetRefusesHeal(combatant, *unit);
    // With nobody to heal the combatant keeps the target it had, since SetCurrentTarget is not
    // reached.
    if (!AliveUtil::HasAnyoneToHeal(*unit)) return false;
    Components::AliveEntityComponent* best = AliveUtil::ChooseBestUnitToHeal(*unit, position, unit->GetTeam());
    if (best == nullptr || best->Entity() == nullptr) return false;
    CombatUtil::SetCurrentTarget(combatant, best->Entity());
    return true;
}

void MultiplayerSkillUtil::SetHealthBarActive(Gameplay::Unit::IEntity& unit, bool active, bool fade) {
    using Bars = Gameplay::UI::InGame::HealthBar::HealthBarController;
    auto* alive = unit.GetEntityComponent<Gameplay::Unit::Components::AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
    auto* instance = alive != nullptr ? Bars::EntityBarOf(alive) : nullptr;
    auto* bar = instance != nullptr ? instance->HealthBar.Get() : nullptr;
    if (bar == nullptr) return;
    // The object is switched on before the fade in and off after the fade out is requested, so
    // ShowInstance and HideInstance both meet an object that has not just been deactivated.
    if (active) {
        bar->GetGameObject()->SetActive(true);
        if (fade) Bars::ShowInstance(instance);
    } else {
        if (fade) Bars::HideInstance(instance);
        bar->GetGameObject()->SetActive(false);
    }
}

}  // namespace Corvane::Multiplayer
