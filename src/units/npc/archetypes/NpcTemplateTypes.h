#pragma once

namespace Corvane::Gameplay::Unit::Npc {

// Registers the NPC archetypes as scene template types, so unit templates are authored as JSON:
// the unit's numbers, its skills with their settings and animation timelines (events with their
// times), and the archetype's own fields. Every value is checked: a wrong type or an unknown field
// fails the template's load, naming it.
class NpcTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::Npc
