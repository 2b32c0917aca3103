/*
 * Reads the league rewards from JSON into shared records. The asset reader walks the Chests list
 * and builds one record per entry, handing a nested ChestConfig object to Loot, which builds the
 * loot table and its rarity rows. Optional parts are set just when the JSON holds them in the
 * expected form.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/records/pvp/ChampionshipChest.h"
#include "net/records/pvp/ChestLootByRarity.h"
#include "net/records/pvp/ConfigByRarity.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The league rewards: entry i is what reaching league i + 2 grants (a passive or active minion skill,
// else the chest of its loot table).
class ChampionshipChestsAsset {
public:
    // Position carries meaning: entry 0 belongs to league 2 and entry 3 to league 5, so reordering
    // the list moves the rewards.
    std::vector<std::shared_ptr<POCO::Multiplayer::ChampionshipChest>> Chests;
};

namespace ChampionshipChestsJson {
inline std::shared_ptr<POCO::Multiplayer::ChestLootByRarity> Loot(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "ChestLootByRarity");
    auto loot = std::make_shared<POCO::Multiplayer::ChestLootByRarity>();
    Platform::Json::Read(j, "Coins", loot->Coins);
    Platform::Json::Read(j, "FormationsQuantity", loot->FormationsQuantity);
    // Without a list here ConfigByRarity stays unset, while an empty list makes it present with no
    // rows.
    if (auto rarities = j.find("ConfigByRarity"); rarities != j.end() && rarities->is_array()) {
        loot->ConfigByRarity.emplace();
        for (const auto& entry : *rarities) {
            Platform::Json::RequireObject(entry, "ConfigByRarity");
            auto config = std::make_shared<POCO::Multiplayer::ConfigByRarity>();
            // The file holds the rarity as a plain number, so it is read into an int and then cast
            // to the enum.
            int rarity = 0;
            Platform::Json::Read(entry, "Rarity", rarity);
            config->Rarity = static_cast<POCO::Multiplayer::Rarity>(rarity);
            Platform::Json::Read(entry, "Quantity", config->Quantity);
            loot->ConfigByRarity->push_back(config);
        }
    }
    return loot;
}
}  // namespace ChampionshipChestsJson

inline void from_json(const nlohmann::json& j, ChampionshipChestsAsset& a) {
    Platform::Json::RequireObject(j, "ChampionshipChestsAsset");
    const auto chests = j.find("Chests");
    // A missing list is accepted and adds nothing; a value of another kind, null included, throws.
    if (chests == j.end()) return;
    if (!chests->is_array()) throw nlohmann::json::type_error::create(302, std::string("ChampionshipChestsAsset: Chests must be a JSON list"), &*chests);
    for (const auto& entry : *chests) {
        Platform::Json::RequireObject(entry, "ChampionshipChest");
        auto chest = std::make_shared<POCO::Multiplayer::ChampionshipChest>();
        Platform::Json::Read(entry, "League", chest->League);
        Platform::Json::Read(entry, "ArchetypeId", chest->ArchetypeId);
        Platform::Json::Read(entry, "PassiveSkill", chest->PassiveSkill);
        // A null or non-string value leaves ActiveSkill unset.
        if (auto skill = entry.find("ActiveSkill"); skill != entry.end() && skill->is_string()) chest->ActiveSkill = skill->get<std::string>();
        if (auto loot = entry.find("ChestConfig"); loot != entry.end() && loot->is_object()) chest->ChestConfig = ChampionshipChestsJson::Loot(*loot);
        // Entries are appended and nothing is cleared, so reading into an asset that already has
        // chests would shift the league positions.
        a.Chests.push_back(chest);
    }
}

}  // namespace Corvane::Multiplayer
