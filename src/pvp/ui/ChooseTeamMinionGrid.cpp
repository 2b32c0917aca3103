#include "pvp/ui/ChooseTeamMinionGrid.h"

#include "app/localization/LocalizationUtil.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/match/MinionUtils.h"

namespace Corvane::Multiplayer {

void ChooseTeamMinionGrid::RemapReferences(const Platform::CloneMap& map) {
    LeagueLabel = map.Map(LeagueLabel);
    PrestigeContainer = map.Map(PrestigeContainer);
    PrestigeLabel = map.Map(PrestigeLabel);
    for (auto& entry : Entries) entry = map.Map(entry);
}

std::string ChooseTeamMinionGrid::EntryText(const POCO::Multiplayer::Minion& minion, const POCO::Multiplayer::Formation* formation,
                                            const std::vector<POCO::Multiplayer::BuffAttribute>& buffs) {
    using Stat = MinionUtils::Stat;
    const ArchetypeInfo* archetype = MinionUtils::GetArchetypeInfoByArchetypeId(minion.ArchetypeId);
    // A key the table lacks shows as itself.
    const std::string name = archetype != nullptr ? Localization::LocalizationUtil::MainTableText(archetype->NameKey)
                                                  : "archetype " + std::to_string(minion.ArchetypeId);
    const auto stat = [&](Stat s) { return std::to_string(Platform::Mathf::FloatToInt(MinionUtils::GetMinionStatWithBuffs(minion, formation, s, buffs))); };
    return name + " L" + std::to_string(minion.Level) + ": health " + stat(Stat::HEALTH) + ", attack " + stat(Stat::ATTACK) + ", speed " +
           stat(Stat::SPEED);
}

void ChooseTeamMinionGrid::Show(int league, int prestige, bool showPrestige, const std::vector<std::shared_ptr<POCO::Multiplayer::Minion>>& minions,
                                const POCO::Multiplayer::Formation* formation,
                                const std::vector<std::vector<POCO::Multiplayer::BuffAttribute>>& minionBuffs) {
    if (Platform::UI::Label* label = LeagueLabel.Get()) label->SetText(std::to_string(league));
    if (Platform::UI::Label* label = PrestigeLabel.Get()) label->SetText(std::to_string(prestige));
    if (Platform::GameObject* container = PrestigeContainer.Get()) container->SetActive(showPrestige);
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        Platform::UI::Label* entry = Entries[i].Get();
        if (entry == nullptr) continue;
        const bool shown = i < minions.size() && i < static_cast<std::size_t>(MAX_MINIONS_PER_PARTY) && minions[i] != nullptr;
        entry->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        static const std::vector<POCO::Multiplayer::BuffAttribute> none;
        entry->SetText(EntryText(*minions[i], formation, i < minionBuffs.size() ? minionBuffs[i] : none));
    }
}

int ChooseTeamMinionGrid::ShownEntries() const {
    int shown = 0;
    for (const auto& entry : Entries) {
        if (const Platform::UI::Label* label = entry.Get(); label != nullptr && label->GetGameObject()->ActiveSelf()) ++shown;
    }
    return shown;
}

}  // namespace Corvane::Multiplayer
