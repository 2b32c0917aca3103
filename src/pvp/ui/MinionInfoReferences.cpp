/*
 * Points a minion info block's references at a clone's own widgets when the component holding it
 * is cloned, both the authored ones and the lists built from its templates.
 */
#include "pvp/ui/MinionInfoReferences.h"

#include "platform/engine/CloneMap.h"
#include "pvp/ui/BuffUI.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/StatUI.h"

namespace Corvane::Multiplayer::GUI {

void MinionInfoReferences::RemapReferences(const Platform::CloneMap& map) {
    MinionName = map.Map(MinionName);
    ArchetypeName = map.Map(ArchetypeName);
    BuffUI = map.Map(BuffUI);
    StatPrefab = map.Map(StatPrefab);
    StatsContainer = map.Map(StatsContainer);
    SkillPrefab = map.Map(SkillPrefab);
    PassiveSkillsContainer = map.Map(PassiveSkillsContainer);
    ActiveSkillsContainer = map.Map(ActiveSkillsContainer);
    // Entries are rewritten in place, so order and length stay.
    for (auto& widget : StatUIs) widget = map.Map(widget);
    for (auto& widget : PassiveSkills) widget = map.Map(widget);
    for (auto& widget : ActiveSkills) widget = map.Map(widget);
}

}  // namespace Corvane::Multiplayer::GUI
