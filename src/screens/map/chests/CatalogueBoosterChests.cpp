/*
 * Answers both calls from config assets fetched anew through the holder each time, so no asset is
 * kept between calls.
 */
#include "screens/map/chests/CatalogueBoosterChests.h"

#include "core/registry/Alias.h"
#include "meta/HolderAssetRows.h"
#include "meta/quests/IDailyQuestManager.h"
#include "meta/shop/BoosterCollectionAsset.h"

namespace Corvane::GUI::Panels {

std::optional<std::string> CatalogueBoosterChests::ChestPrefabPath(int boosterId) const {
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    // Without a holder, a collection or a booster of that id the answer is the same: no path.
    const auto catalogue = holder != nullptr ? holder->Get<Booster::BoosterCollectionAsset>() : nullptr;
    if (!catalogue) return std::nullopt;
    const Booster::BaseBooster* booster = catalogue->BoosterById(boosterId);
    if (booster == nullptr) return std::nullopt;
    return booster->ChestPrefabPath;
}

void CatalogueBoosterChests::UpdateBoosterDailyQuest(int boosters) {
    DailyQuests::IDailyQuestManager* manager = DailyQuests::IDailyQuestManager::Current;
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    if (manager == nullptr || holder == nullptr) return;
    const auto quests = holder->Get<DailyQuests::Slots::DailyQuests>();
    if (!quests) return;
    for (const auto& quest : *quests) {
        // Each matching quest gets the whole number, not a share: with two OpenChest quests and
        // boosters = 3, both are advanced by 3.
        if (quest.Type == POCO::DailyQuestType::OpenChest) manager->UpdateDailyQuestById(quest.Id, boosters);
    }
}

}  // namespace Corvane::GUI::Panels
