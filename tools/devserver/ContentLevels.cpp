/*
 * Turns the content folder's JSON files into per-level facts: prices, condition rewards, cage
 * minions and a bound on defeated heroes. Find answers from a per-folder cache that Read fills on
 * the first request for a folder, with AddCages as its last step. The ticket, raid and guild raid
 * lookups bypass that cache and read their file again on every call. MostHeroes serves both sides,
 * for the cached levels and for guild raid levels. Missing or unreadable files lead to empty or
 * default answers instead of errors.
 */
#include "ContentLevels.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <iterator>

#include "ContentConfiguration.h"
#include "app/config/RankedConfigurationAsset.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/conditions/LevelConditionReader.h"
#include "meta/powerups/PowerUpAsset.h"
#include "pvp/config/SinglePlayerChestsAsset.h"

namespace DevServer {

// Holds the lock through the first read, so two requests cannot load the same folder at once. The
// mutex is not recursive, so nothing Read calls may call Find. The result is a copy that the
// caller can use after the lock is released. An empty reading is cached as well: content edited
// later is not seen while the process runs.
std::optional<LevelRewards> ContentLevels::Find(const std::string& contentDir, std::int32_t levelId) {
    std::lock_guard lock(mutex_);
    auto folder = byFolder_.find(contentDir);
    if (folder == byFolder_.end()) folder = byFolder_.emplace(contentDir, Read(contentDir)).first;
    const auto level = folder->second.find(levelId);
    if (level == folder->second.end()) return std::nullopt;
    return level->second;
}

std::int32_t ContentLevels::MostRaidsAtOnce(const std::string& contentDir) {
    const auto misc = ContentConfiguration::ReadEssential<nlohmann::json>(contentDir, "MiscConfiguration");
    if (!misc || !misc->is_object()) return MaxRaidsAtOnce;
    const auto found = misc->find("MaxSimultaneousRaid");
    if (found == misc->end() || !found->is_number_integer()) return MaxRaidsAtOnce;
    // Bounds the configured number at both ends: 0 or a negative one gives 1, 40 stays 40 and 250
    // gives 100.
    return std::clamp(found->get<std::int32_t>(), 1, MaxRaidsAtOnce);
}

std::int32_t ContentLevels::TicketPrice(const std::string& contentDir, std::int32_t levelId) {
    const auto minigames = ContentConfiguration::Read<nlohmann::json>(
        contentDir, std::filesystem::path("bundles") / "scriptableobjects" / "misc" / "MinigamesConfiguration.json");
    if (!minigames || !minigames->is_object()) return 0;
    const auto levels = minigames->find("Levels");
    if (levels == minigames->end() || !levels->is_array()) return 0;
    for (const auto& entry : *levels) {
        // An entry without an integer "LevelId" default of its own counts as -1 and is passed over
        // for real ids. The first match ends the search, even when it has no "Tickets" and so
        // costs 0.
        if (!entry.is_object() || entry.value("LevelId", -1) != levelId) continue;
        const auto tickets = entry.find("Tickets");
        return tickets != entry.end() && tickets->is_number_integer() ? std::max(0, tickets->get<std::int32_t>()) : 0;
    }
    return 0;
}

std::vector<std::int32_t> ContentLevels::GuildRaidOptionalConditions(const std::string& contentDir, std::int32_t levelId) {
    std::vector<std::int32_t> ids;
    const auto locations = ContentConfiguration::Read<std::vector<Corvane::Level::LocationAsset>>(
        contentDir, std::filesystem::path("holder") / "GuildRaidLevels.json");
    // An absent file stands in as an empty list, so the loop does not run and the answer is empty.
    for (const auto& location : locations ? *locations : std::vector<Corvane::Level::LocationAsset>{}) {
        for (const auto& level : location.Levels) {
            if (level.Id != levelId) continue;
            for (const std::string& text : level.LevelConditionsSerialized) {
                std::string error;
                const auto condition = Corvane::Gameplay::Level::LevelConditionReader::Read(text, error);
                // Text the reader cannot turn into a condition is skipped, and its error text is
                // dropped; the level's other conditions still count.
                if (condition && condition->IsOptional) ids.push_back(condition->Id);
            }
        }
    }
    return ids;
}

std::int32_t ContentLevels::GuildRaidMostHeroes(const std::string& contentDir, std::int32_t levelId) {
    const auto locations = ContentConfiguration::Read<std::vector<Corvane::Level::LocationAsset>>(
        contentDir, std::filesystem::path("holder") / "GuildRaidLevels.json");
    for (const auto& location : locations ? *locations : std::vector<Corvane::Level::LocationAsset>{}) {
        for (const auto& level : location.Levels) {
            // The first level with the id decides, unlike the optional conditions above, which are
            // gathered from every level bearing it.
            if (level.Id == levelId) return MostHeroes(contentDir, level.SpawnersAssetBundleName, level.SpawnersHolderName);
        }
    }
    return 0;
}

// Adds up the spawn components of one spawner file. Three "SpawnPoint", one "ChanceSpawnPoint" and
// two "InfinitySpawnPoint" give 3 + 1 + 1000 = 1004: endless points set a flag and are not counted
// themselves. Component types not named here add nothing.
std::int32_t ContentLevels::MostHeroes(const std::string& contentDir, const std::string& folder, const std::string& holder) {
    if (folder.empty() || holder.empty()) return 0;
    const auto spawner = ContentConfiguration::Read<nlohmann::json>(contentDir, std::filesystem::path(folder) / (holder + ".json"));
    if (!spawner || !spawner->is_object()) return 0;
    const auto objects = spawner->find("objects");
    if (objects == spawner->end() || !objects->is_array()) return 0;
    // The triggers that spawn once; the others spawn as often as they are met.
    static const char* const once[] = {"SerialSpawnPoint", "ChanceSpawnPoint", "OnHealthSpawnPoint", "ObjectiveSpawnPoint",
                                       "TriggeredSpawnPoint", "OnDeathSpawnPoint", "TriggerStaySpawnPoint", "OnCarrySpawnPoint"};
    std::int64_t heroes = 0;
    bool endless = false;
    for (const auto& object : *objects) {
        const auto components = object.is_object() ? object.find("components") : object.end();
        if (!object.is_object() || components == object.end() || !components->is_array()) continue;
        for (const auto& component : *components) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
            const std::string type = component["type"].get<std::string>();
            const auto fieldsAt = component.find("fields");
            // Without a "fields" object the defaults below decide: a "TriggeredSpawnPoint" then
            // counts once, while an "OnDeathSpawnPoint" or "ObjectiveSpawnPoint" counts as
            // endless.
            const nlohmann::json fields = fieldsAt != component.end() && fieldsAt->is_object() ? *fieldsAt : nlohmann::json::object();
            // The order of the branches matters: three types in the once list can also be endless,
            // so the endless test must come before the list is searched.
            if (type == "SpawnPoint" || type == "GuildBossSpawnPoint") {
                ++heroes;
            } else if (type == "InfinitySpawnPoint" || type == "OnHealthChangeSpawnPoint" ||
                       (type == "TriggeredSpawnPoint" && fields.value("CanTriggerMultipleTimes", false)) ||
                       ((type == "OnDeathSpawnPoint" || type == "ObjectiveSpawnPoint") && !fields.value("OnlyOnce", false))) {
                endless = true;
            } else if (std::find(std::begin(once), std::end(once), type) != std::end(once)) {
                ++heroes;
            }
        }
    }
    if (endless) heroes += EndlessHeroesPerPlay;
    // The sum is kept in 64 bits and capped before narrowing, so it cannot wrap to a negative
    // bound.
    return static_cast<std::int32_t>(std::min<std::int64_t>(heroes, INT32_MAX));
}

std::map<std::int32_t, LevelRewards> ContentLevels::Read(const std::string& contentDir) {
    std::map<std::int32_t, LevelRewards> levels;
    // A content folder whose locations are missing or do not read has no levels to pay for.
    const auto locations =
        ContentConfiguration::Read<std::vector<Corvane::Level::LocationAsset>>(contentDir, std::filesystem::path("holder") / "Locations.json");
    // The ranked levels' location stands in the ranked configuration, not among the world map's.
    const auto ranked = ContentConfiguration::Read<Corvane::Configuration::RankedConfigurationAsset>(
        contentDir, std::filesystem::path("bundles") / "scriptableobjects" / "misc" / "RankedConfig.json");
    std::vector<Corvane::Level::LocationAsset> all = locations ? *locations : std::vector<Corvane::Level::LocationAsset>{};
    // Marks where the world map's locations end. The ranked ones are appended behind them, and
    // their position is what later tells them apart.
    const std::size_t worldMapLocations = all.size();
    for (const auto& config : ranked ? ranked->LevelsConfig : std::vector<Corvane::Configuration::RankedLevelConfig>{}) {
        if (config.Location) all.push_back(*config.Location);
    }
    // Without levels there is nothing for power-ups or cages to attach to, so the remaining files
    // are not read.
    if (all.empty()) return levels;
    std::size_t place = 0;
    // Missing power-ups offer none.
    const auto powerUps = ContentConfiguration::Read<std::vector<Corvane::PowerUps::PowerUpAsset>>(
        contentDir, std::filesystem::path("holder") / "PowerUps.json");
    for (const auto& location : all) {
        // With three world map locations, places 0 to 2 are unranked and 3 onwards ranked. The
        // counter must advance once per location, including those without levels.
        const bool ranked = place++ >= worldMapLocations;
        for (const auto& level : location.Levels) {
            LevelRewards& rewards = levels[level.Id];
            rewards.Ranked = ranked;
            rewards.DoubleLootPrice = level.DoubleLootPrice;
            rewards.LuckyCharmRate = std::max(level.LuckyCharmRate, 0);
            // Opens the level's spawner file, so the first request for a folder pays for all of
            // these reads while Find holds the lock.
            rewards.MostHeroes = MostHeroes(contentDir, level.SpawnersAssetBundleName, level.SpawnersHolderName);
            for (const auto& powerUp : powerUps ? *powerUps : std::vector<Corvane::PowerUps::PowerUpAsset>{}) {
                using Corvane::PowerUps::PowerUpType;
                // Health, attack and loot have prices of their own; any other type is charged the
                // level's XP price.
                const std::int32_t price = powerUp.Type == PowerUpType::Health        ? level.PowerUpHealthPrice
                                           : powerUp.Type == PowerUpType::AttackPower ? level.PowerUpAttackPrice
                                           : powerUp.Type == PowerUpType::Loot        ? level.PowerUpLootPrice
                                                                                      : level.PowerUpXpPrice;
                rewards.PowerUps[powerUp.Id] = {price, powerUp.CurrencyType};
            }
            // A chance of 0.5 leaves the booster unset, as does a booster id of 0 or less.
            if (level.ShopBoosterToDrop > 0 && level.ChanceToDropShopBooster >= 1.0f) {
                rewards.CertainShopBooster = level.ShopBoosterToDrop;
            }
            for (const std::string& text : level.LevelConditionsSerialized) {
                std::string error;
                const auto condition = Corvane::Gameplay::Level::LevelConditionReader::Read(text, error);
                if (!condition) continue;
                rewards.Conditions.push_back({condition->Id, condition->IsOptional, condition->Rewards.SoftCurrency,
                                              condition->Rewards.HardCurrency, condition->Rewards.Xp});
            }
        }
    }
    // Must follow the loop above, because cages are added to levels already in the map.
    AddCages(contentDir, levels);
    return levels;
}

void ContentLevels::AddCages(const std::string& contentDir, std::map<std::int32_t, LevelRewards>& levels) {
    // A chest configuration that is missing or does not read drops no cage.
    const auto chests = ContentConfiguration::Read<Corvane::Multiplayer::SinglePlayerChestsAsset>(
        contentDir, std::filesystem::path("bundles") / "multiplayer" / "scriptableobjects" / "misc" / "SinglePlayerChests.json");
    if (!chests) return;
    for (const auto& chest : chests->Chests) {
        const auto level = levels.find(chest.LevelId);
        // Looks the level up without creating it, so a chest for an unknown level adds no entry
        // that Find would then report as a real level.
        if (level == levels.end() || !chest.Minions) continue;
        for (const auto& minion : *chest.Minions) {
            // Several chest entries for one level add up in the same list; null minions are left
            // out.
            if (minion) level->second.CageMinions.push_back({minion->ArchetypeId, minion->ModelId});
        }
    }
}

}  // namespace DevServer
