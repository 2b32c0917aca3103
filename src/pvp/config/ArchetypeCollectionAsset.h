#pragma once

#include "core/util/CVRandom.h"
#include "platform/assets/AssetJson.h"
#include "pvp/config/ArchetypeInfo.h"

#include <string>
#include <vector>

namespace Corvane::Multiplayer {

// The minion archetypes and a fixed test match.
class ArchetypeCollectionAsset {
public:
    std::vector<ArchetypeInfo> Archetypes{};
    int League{};
    std::vector<int> AllyTeam{};
    std::vector<int> OpponentTeam{};
    std::vector<int> AllyFormation{};
    std::vector<int> OpponentFormation{};

    // The archetype id at that place of the test match's side: -2 past its end, -1 for an entry 0
    // (any archetype), else the entry.
    int GetIdFromHeroes(int index) const { return IdAt(AllyTeam, index); }
    int GetIdFromEnemies(int index) const { return IdAt(OpponentTeam, index); }
    // The test match's league; 0 draws one from 1 to 30 on the shared random source at each call.
    int GetLeague() const { return League != 0 ? League : Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(1, 30); }

private:
    static int IdAt(const std::vector<int>& team, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= team.size()) return -2;
        const int id = team[static_cast<std::size_t>(index)];
        return id == 0 ? -1 : id;
    }
};

inline void from_json(const nlohmann::json& j, ArchetypeCollectionAsset& a) {
    Platform::Json::RequireObject(j, "ArchetypeCollectionAsset");
    Platform::Json::Read(j, "Archetypes", a.Archetypes);
    Platform::Json::Read(j, "League", a.League);
    Platform::Json::Read(j, "AllyTeam", a.AllyTeam);
    Platform::Json::Read(j, "OpponentTeam", a.OpponentTeam);
    Platform::Json::Read(j, "AllyFormation", a.AllyFormation);
    Platform::Json::Read(j, "OpponentFormation", a.OpponentFormation);
}

}  // namespace Corvane::Multiplayer
