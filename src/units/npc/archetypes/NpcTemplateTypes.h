#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Corvane::Gameplay::Unit::Npc {

class MeleeBasicAttackComponent;
struct AnimationSkillDefinitionWrapper;
struct BasicSkillDefinitionWrapper;
struct OffensiveSkillDefinitionWrapper;

// Registers the NPC archetypes as scene template types, so unit templates are authored as JSON:
// the unit's numbers, its skills with their settings and animation timelines (events with their
// times), and the archetype's own fields. Every value is checked: a wrong type or an unknown field
// fails the template's load, naming it.
class NpcTemplateTypes {
public:
    static void Register();

    // The readers of the NPC skills' shared settings, for the templates of units that carry NPC skills
    // beside their own (each throws TemplateFieldError as the unit templates do).
    static void ReadMeleeAttack(const nlohmann::json& v, MeleeBasicAttackComponent& skill);
    static void ReadSkillAnimation(const nlohmann::json& v, AnimationSkillDefinitionWrapper& cast);
    static void ReadBasicSettings(const nlohmann::json& v, BasicSkillDefinitionWrapper& basic);
    static void ReadOffensiveSettings(const nlohmann::json& v, OffensiveSkillDefinitionWrapper& attack);
};

}  // namespace Corvane::Gameplay::Unit::Npc
