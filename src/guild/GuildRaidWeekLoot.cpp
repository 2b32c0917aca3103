/*
 * Derives a sprite name from the current week's element on each enable, so a week that turns while
 * the component stays active shows only after the next enable or a direct call.
 */
#include "guild/GuildRaidWeekLoot.h"

#include "core/util/TextFormat.h"
#include "guild/IGuildElementalWeek.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Guild {

void GuildRaidWeekLoot::OnEnable() { SetupElementalRunesItens(); }

void GuildRaidWeekLoot::SetupElementalRunesItens() {
    const IGuildElementalWeek* week = IGuildElementalWeek::Current;
    Platform::UI::Sprite* rune = RuneSprite.Get();
    if (week == nullptr || rune == nullptr) return;
    // An element named Fire would give "Rune-Fire-Fragment".
    rune->SpriteName = Util::TextFormat::Format("Rune-{0}-Fragment", {week->CurrentWeekElementName()});
}

void GuildRaidWeekLoot::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    RuneSprite = map.Map(RuneSprite);
}

}  // namespace Corvane::Guild
