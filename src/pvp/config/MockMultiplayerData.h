#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/MultiplayerData.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Gameplay::Wrappers {
class CVRandom;
}

namespace Corvane::Multiplayer {

class ArchetypeCollectionAsset;
class MinionGameData;
class MultiplayerConfiguration;

// Sample mode data for developers: the record's minions and formations, authored only by how many of
// each there are, are rewritten into random but consistent data (minions of the catalogue's
// archetypes, formations of distinct grid cells, and equipped slots whose cells hold minions of the
// archetype each cell asks for). The game neither bakes nor reads it.
class MockMultiplayerData {
public:
    static inline MockMultiplayerData* Instance = nullptr;
    // Draws before a cell of an equipped formation is left empty.
    static constexpr int MaxDraws = 1000;

    POCO::Multiplayer::MultiplayerData DebugData;

    // Bakes from the registry's archetypes, minion catalogue and mode configuration with the shared
    // random source; false (logged, nothing changed) when one is missing.
    bool BakeDebugData();
    // False (logged, nothing changed) for a collection without archetypes, or a grid with fewer cells
    // than the formations take together.
    bool BakeDebugData(const ArchetypeCollectionAsset& archetypes, const std::vector<MinionGameData>& catalogue,
                       const MultiplayerConfiguration& config, Gameplay::Wrappers::CVRandom& random);
};

// {"DebugData": {"Minions": [...], "Formations": [...]}}: each entry one record, whatever it holds,
// since the bake writes every field it uses.
inline void from_json(const nlohmann::json& j, MockMultiplayerData& a) {
    Platform::Json::RequireObject(j, "MockMultiplayerData");
    const auto data = j.find("DebugData");
    if (data == j.end() || data->is_null()) return;
    Platform::Json::RequireObject(*data, "MockMultiplayerData.DebugData");
    const auto count = [&](const char* key) -> std::size_t {
        const auto list = data->find(key);
        if (list == data->end() || list->is_null()) return 0;
        if (!list->is_array()) throw nlohmann::json::type_error::create(302, std::string("MockMultiplayerData: ") + key + " must be a JSON list", &*list);
        return list->size();
    };
    std::vector<std::shared_ptr<POCO::Multiplayer::Minion>> minions;
    for (std::size_t i = count("Minions"); i > 0; --i) minions.push_back(std::make_shared<POCO::Multiplayer::Minion>());
    std::vector<std::shared_ptr<POCO::Multiplayer::Formation>> formations;
    for (std::size_t i = count("Formations"); i > 0; --i) formations.push_back(std::make_shared<POCO::Multiplayer::Formation>());
    a.DebugData.Minions = std::move(minions);
    a.DebugData.Formations = std::move(formations);
}

}  // namespace Corvane::Multiplayer
