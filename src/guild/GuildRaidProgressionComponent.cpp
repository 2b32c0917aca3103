/*
 * Copies the raid points out of the held guild and lets the current elemental week, if there is
 * one, fill the title widgets. The points are a snapshot: a later change to the guild shows only
 * once SetupInfo runs again.
 */
#include "guild/GuildRaidProgressionComponent.h"

#include "guild/IGuildElementalWeek.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Guild {

void GuildRaidProgressionComponent::SetupInfo() {
    _shownRaidPoints = _guild ? _guild->CurrentRaidPoints : 0;
    UpdateElementalInfo();
}

void GuildRaidProgressionComponent::UpdateElementalInfo() {
    if (IGuildElementalWeek* week = IGuildElementalWeek::Current) week->SetElementalWeekInfo(ElementalWeekReferences);
}

void GuildRaidProgressionComponent::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    auto& r = ElementalWeekReferences;
    r.ElementalBackground = map.Map(r.ElementalBackground);
    r.ElementalIconLeft = map.Map(r.ElementalIconLeft);
    r.ElementalIconRight = map.Map(r.ElementalIconRight);
    r.ElementalTitle = map.Map(r.ElementalTitle);
    r.ElementalTitleShadow = map.Map(r.ElementalTitleShadow);
    r.ElementalTitleLocalizeLabel = map.Map(r.ElementalTitleLocalizeLabel);
    r.ElementalTitleShadowLocalizeLabel = map.Map(r.ElementalTitleShadowLocalizeLabel);
    // The copy drops the guild and the snapshot together, so it reports 0 points until it is given
    // a guild of its own and SetupInfo runs.
    _guild.reset();
    _shownRaidPoints = 0;
}

}  // namespace Corvane::Guild
