#pragma once

#include "platform/math/Vector3.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/combat/FindTargetType.h"
#include "units/core/combat/Teams.h"
#include "units/core/skills/TargetSkillDataWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}
namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
class CombatantComponent;
}

namespace Corvane::Multiplayer {

// The rules the minion skills share beyond the unit core's.
class MultiplayerSkillUtil {
public:
    // The hit every damaging minion skill deals: the attack's options with the caster's attack times
    // the multiplier (rounded up) as damage, from that point, without the damage multiplier.
    static Gameplay::Unit::DamageOptions HitOptions(const Gameplay::Unit::Npc::OffensiveSkillDefinitionWrapper& attack,
                                                    const Gameplay::Unit::Components::AttributeComponent& attributes, Platform::Vector3 source);
    // The unit of that id among the caster's enemies within the radius of the point (none when it is
    // not there); the query list is left empty.
    static Gameplay::Unit::IEntity* FindEnemyNear(Gameplay::Unit::IEntity& caster, Gameplay::Unit::Skills::TargetSkillDataWrapper& query,
                                                  Platform::Vector3 point, float radius, int targetId);
    // The target search of a skill's settings around the caster, at the combatant's own range.
    static bool FindTarget(Gameplay::Unit::IEntity& caster, Gameplay::Unit::FindTargetType type, Gameplay::Unit::Teams team,
                           Gameplay::Unit::Components::CombatantComponent& combatant, Platform::Vector3 position);
    // The healers' search: a forced target only when it is a wounded ally, otherwise the best of the
    // wounded allies asking for healing, which becomes the combatant's target.
    static bool FindHealingTarget(Gameplay::Unit::IEntity& caster, Gameplay::Unit::Components::CombatantComponent& combatant,
                                  Platform::Vector3 position);
    // The unit's health bar object on or off, looked up at each call (a bar given back meanwhile is
    // never reached); `fade` also fades it out or in. Nothing without a bar.
    static void SetHealthBarActive(Gameplay::Unit::IEntity& unit, bool active, bool fade);
};

}  // namespace Corvane::Multiplayer
