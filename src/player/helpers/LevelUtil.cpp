/*
 * Starts a level through the server and answers questions about levels from plain arguments:
 * bundles, loot tables, booster cap and kind. Starting a level is the one step that changes the
 * player: the costs are settled first, sent with the request, and booked in its callback from the
 * same captured numbers. GetLootTableOrCreate may add to the loot configuration it is given.
 */
#include "player/helpers/LevelUtil.h"

#include "core/util/TimeUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/ObjectRef.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::Players {

std::vector<std::string> LevelUtil::GetLevelAssetBundles(const std::string& locationAssetsBundle,
                                                         const std::string& locationSceneBundle,
                                                         const std::string& levelSpawnersBundle) {
    return {locationAssetsBundle, locationSceneBundle, levelSpawnersBundle, "ingame/healthbars",
            "ingame/conditiontrackers", "tutorials/interfaces"};
}

void LevelUtil::PlayCurrentLevelInstantly(const LevelEntry& entry, std::function<void()> openLevelScene) {
    PlayerHandler* handler = PlayerHandler::Instance();
    if (handler == nullptr || !handler->Player) return;
    Player::Boss* boss = handler->Player->CurrentBoss();
    if (boss == nullptr) return;
    // A negative price counts as 0. A price of 3 with 5 charm selected spends 3 tickets and no
    // charm; a price of 0 spends the 5 charm.
    const int ticketSpent = std::max(entry.TicketPrice, 0);
    // A level with a ticket price costs tickets instead of lucky charm.
    const int luckyCharmSpent = ticketSpent > 0 ? 0 : entry.LuckyCharmSelected;
    const int levelId = entry.LevelId;
    Assets::Scripts::Service::PlayerService::Instance()->OpenLevel(
        handler->Player->Id, boss->Id, luckyCharmSpent, ticketSpent, levelId, entry.EquipedPotionId, entry.PowerUpIds,
        {handler, [handler, levelId, luckyCharmSpent, ticketSpent, openLevelScene = std::move(openLevelScene)] {
             // The player may have been unloaded while the request was under way; then nothing is
             // booked and the scene does not open.
             if (!handler->Player) return;
             Player& player = *handler->Player;
             PlayerUtil::SetLastTimePlayedOfPlaythroughLevel(player, levelId, Utils::TimeUtil::ServerNow());
             if (Player::Boss* current = player.CurrentBoss()) {
                 // Counting starts at 0 here, so that PlayerUtil::AdjustLevelPotionsOfPlayer later
                 // books the potions of this level alone.
                 current->UsedPotions = 0;
                 current->SetLuckyCharm(current->LuckyCharm() - luckyCharmSpent);
             }
             player.GiveCurrencies(0, 0, 0, 0, 0, "", true, false, 0, -ticketSpent);
             if (openLevelScene) openLevelScene();
         }});
}

// The result shares the entry with the list, so a change made through it changes the
// configuration.
std::shared_ptr<POCO::LootTableByClassRaceCombination> LevelUtil::GetLootTable(POCO::LevelLootConfig* lootConfig,
                                                                               POCO::UnitClassNew unitClass,
                                                                               POCO::UnitRace race) {
    if (lootConfig == nullptr || !lootConfig->LootTable) return nullptr;
    for (const auto& entry : *lootConfig->LootTable) {
        if (entry && entry->Combination && entry->Combination->Class == unitClass && entry->Combination->Race == race) {
            return entry;
        }
    }
    return nullptr;
}

std::shared_ptr<POCO::LootTableByClassRaceCombination> LevelUtil::GetLootTableOrCreate(POCO::LevelLootConfig& lootConfig,
                                                                                       POCO::UnitClassNew unitClass,
                                                                                       POCO::UnitRace race) {
    if (auto found = GetLootTable(&lootConfig, unitClass, race)) return found;
    auto entry = std::make_shared<POCO::LootTableByClassRaceCombination>();
    entry->Combination = std::make_shared<POCO::ClassRaceCombination>();
    entry->Combination->Class = unitClass;
    entry->Combination->Race = race;
    entry->LootTable = std::make_shared<POCO::LootTable>();
    // A new entry gets its three loot parts, empty, so they can be filled at once. A found entry
    // is returned as it is and may lack them.
    entry->LootTable->FragmentLootConfig.emplace();
    entry->LootTable->MineralsLootConfig.emplace();
    entry->LootTable->TrinketsLootConfig.emplace();
    if (!lootConfig.LootTable) lootConfig.LootTable.emplace();
    lootConfig.LootTable->push_back(entry);
    return entry;
}

// A cap of 5 becomes 10 with one of the two bonuses and 20 with both.
int LevelUtil::GetMaxBoosterDrop(int levelMaxBoosterDrops, bool doubleLootEvent, bool lootPowerUp) {
    int cap = levelMaxBoosterDrops;
    if (doubleLootEvent) cap *= 2;
    if (lootPowerUp) cap *= 2;
    return cap;
}

// The tests run from the highest range down, so a lower bound is enough for each; moving the test
// for 0 up would turn elite or raid ids into Normal. For example 1000 is Normal, 2046 Heroic,
// 20000 LiveOps, -1 Tutorial and -2 None.
LevelType LevelUtil::GetLevelTypeById(int id) {
    if (id > 99999) return LevelType::Ranked;
    if (id >= 20000) return LevelType::LiveOps;
    if (id >= 10000) return LevelType::GuildRaid;
    if (id >= 3001) return LevelType::Berserk;
    if (id >= 2001) return LevelType::Heroic;
    if (id >= 1001) return LevelType::Elite;
    if (id >= 0) return LevelType::Normal;
    if (id == -1) return LevelType::Tutorial;
    return LevelType::None;
}

}  // namespace Corvane::Players
