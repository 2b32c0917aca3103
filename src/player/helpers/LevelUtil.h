#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/loot/LevelLootConfig.h"

namespace Corvane::Players {

// A level's kind, which its id alone decides.
enum class LevelType : int { None = 0, Tutorial = 1, Normal = 2, Elite = 3, GuildRaid = 4, LiveOps = 5, Ranked = 6, Heroic = 7, Berserk = 8 };

// The road from the world map into a level and the level questions of screens and level code.
// Stateless; the level entry's answer reaches the player only while the player handler lives.
class LevelUtil {
public:
    // What a play button hands the level entry.
    struct LevelEntry {
        int LevelId = 0;
        std::vector<int> PowerUpIds;
        // -1: the boss has no potion equipped.
        int EquipedPotionId = -1;
        int LuckyCharmSelected = 0;
        // The minigame configuration's ticket price of the level; 0 for a level paid with lucky charm.
        int TicketPrice = 0;
    };

    // The location's assets and scene, the level's spawners, then the level's interface bundles.
    static std::vector<std::string> GetLevelAssetBundles(const std::string& locationAssetsBundle,
                                                         const std::string& locationSceneBundle,
                                                         const std::string& levelSpawnersBundle);
    // Opens the level on the server; once it accepted, books the spending on the current boss and
    // the player and calls `openLevelScene` (which sets the power-ups and opens the level's state).
    // A refused request books nothing.
    static void PlayCurrentLevelInstantly(const LevelEntry& entry, std::function<void()> openLevelScene);
    // The first entry for that class and race; null without one.
    static std::shared_ptr<POCO::LootTableByClassRaceCombination> GetLootTable(POCO::LevelLootConfig* lootConfig,
                                                                               POCO::UnitClassNew unitClass,
                                                                               POCO::UnitRace race);
    static std::shared_ptr<POCO::LootTableByClassRaceCombination> GetLootTableOrCreate(POCO::LevelLootConfig& lootConfig,
                                                                                       POCO::UnitClassNew unitClass,
                                                                                       POCO::UnitRace race);
    // The level's cap, doubled in a double-loot event and again with the loot power-up.
    static int GetMaxBoosterDrop(int levelMaxBoosterDrops, bool doubleLootEvent, bool lootPowerUp);
    static LevelType GetLevelTypeById(int id);
};

}  // namespace Corvane::Players
