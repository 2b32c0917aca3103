#include "ContentLevels.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "level/flow/LocationAsset.h"
#include "level/flow/conditions/LevelConditionReader.h"
#include "pvp/config/SinglePlayerChestsAsset.h"

namespace DevServer {

std::optional<LevelRewards> ContentLevels::Find(const std::string& contentDir, std::int32_t levelId) {
    std::lock_guard lock(mutex_);
    auto folder = byFolder_.find(contentDir);
    if (folder == byFolder_.end()) folder = byFolder_.emplace(contentDir, Read(contentDir)).first;
    const auto level = folder->second.find(levelId);
    if (level == folder->second.end()) return std::nullopt;
    return level->second;
}

std::map<std::int32_t, LevelRewards> ContentLevels::Read(const std::string& contentDir) {
    std::map<std::int32_t, LevelRewards> levels;
    const std::filesystem::path path = std::filesystem::path(contentDir) / "holder" / "Locations.json";
    std::ifstream file(path);
    if (!file) return levels;
    std::vector<Corvane::Level::LocationAsset> locations;
    try {
        locations = nlohmann::json::parse(file).get<std::vector<Corvane::Level::LocationAsset>>();
    } catch (const std::exception&) {
        // A content folder whose locations do not read has no levels to pay for.
        return levels;
    }
    for (const auto& location : locations) {
        for (const auto& level : location.Levels) {
            LevelRewards& rewards = levels[level.Id];
            rewards.DoubleLootPrice = level.DoubleLootPrice;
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
    AddCages(contentDir, levels);
    return levels;
}

void ContentLevels::AddCages(const std::string& contentDir, std::map<std::int32_t, LevelRewards>& levels) {
    const std::filesystem::path path = std::filesystem::path(contentDir) / "bundles" / "multiplayer" / "scriptableobjects" /
                                       "misc" / "SinglePlayerChests.json";
    std::ifstream file(path);
    if (!file) return;
    Corvane::Multiplayer::SinglePlayerChestsAsset chests;
    try {
        chests = nlohmann::json::parse(file).get<Corvane::Multiplayer::SinglePlayerChestsAsset>();
    } catch (const std::exception&) {
        // A chest configuration that does not read drops no cage.
        return;
    }
    for (const auto& chest : chests.Chests) {
        const auto level = levels.find(chest.LevelId);
        if (level == levels.end() || !chest.Minions) continue;
        for (const auto& minion : *chest.Minions) {
            if (minion) level->second.CageMinions.push_back({minion->ArchetypeId, minion->ModelId});
        }
    }
}

}  // namespace DevServer
