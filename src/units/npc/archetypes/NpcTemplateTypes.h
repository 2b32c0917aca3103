#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Gameplay::Unit::Npc {

class GoToWaypointComponent;
class MeleeBasicAttackComponent;
class RangedExplosiveAoEAttackComponent;
class RangedSeekerAttackComponent;
struct AnimationSkillDefinitionWrapper;
struct BasicSkillDefinitionWrapper;
struct OffensiveSkillDefinitionWrapper;

// Registers the NPC archetypes as scene template types, so unit templates are authored as JSON:
// the unit's numbers, its skills with their settings and animation timelines (events with their
// times), and the archetype's own fields. Every value is checked: a wrong type or an unknown field
// fails the template's load, naming it.
//
// Effects, projectiles, bombs and summoned units live in templates of their own, so a skill names
// them by asset name ("Gfx": "FX_Slash", "Projectile": {"Line": "Arrow"}, "ToSpawn": "Skeleton") and
// they are found through Templates. A name the lookup does not find fails the unit's load; a name
// that is still being looked up (a template that names itself, directly or through others) too.
class NpcTemplateTypes {
public:
    using TemplateLookup = std::function<Platform::GameObject*(std::string_view assetName)>;

    static void Register();

    // Set by the level before it loads its unit templates; none refuses every template name. The
    // objects it hands out are held weakly: a template gone later leaves its link empty.
    static inline TemplateLookup Templates{};

    // The readers of the NPC skills' shared settings, for the templates of units that carry NPC skills
    // beside their own (each throws TemplateFieldError as the unit templates do).
    static void ReadMeleeAttack(const nlohmann::json& v, MeleeBasicAttackComponent& skill);
    static void ReadSkillAnimation(const nlohmann::json& v, AnimationSkillDefinitionWrapper& cast);
    static void ReadBasicSettings(const nlohmann::json& v, BasicSkillDefinitionWrapper& basic);
    static void ReadOffensiveSettings(const nlohmann::json& v, OffensiveSkillDefinitionWrapper& attack);
    static void ReadSeekerAttack(const nlohmann::json& v, RangedSeekerAttackComponent& skill);
    static void ReadExplosiveAoEAttack(const nlohmann::json& v, RangedExplosiveAoEAttackComponent& skill);
    static void ReadWaypoints(const nlohmann::json& v, GoToWaypointComponent& skill);
    // A template named by asset name, found through Templates (as every link of a unit is).
    static void ReadTemplateLink(const nlohmann::json& v, Platform::ObjectRef<Platform::GameObject>& link);
};

}  // namespace Corvane::Gameplay::Unit::Npc
