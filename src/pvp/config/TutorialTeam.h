/*
 * Builds one side of a tutorial match from JSON, using the net records for its parts. from_json
 * reads the team's own keys, hands each minion and the formation to the helpers in Detail, and
 * builds the cell placements itself. Each nested record is allocated separately and held by shared
 * pointer, so copying a team copies the pointers and both copies refer to the same records.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// One side of a scripted tutorial match: its minions, their formation and the cell of each.
struct TutorialTeam {
    POCO::Multiplayer::Tutorial Tutorial = POCO::Multiplayer::Tutorial::None;
    std::string Name;
    std::vector<std::shared_ptr<POCO::Multiplayer::Minion>> Minions;
    // Null when the JSON gives no formation, so a reader has to test it before use.
    std::shared_ptr<POCO::Multiplayer::Formation> Formation;
    std::vector<std::shared_ptr<POCO::Multiplayer::MinionAtCell>> MinionAtCells;
};

namespace Detail {
// The authored teams carry the records' battle fields only; the rest keeps the records' defaults.
inline std::shared_ptr<POCO::Multiplayer::Minion> ReadTutorialMinion(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "TutorialTeam minion");
    auto m = std::make_shared<POCO::Multiplayer::Minion>();
    Platform::Json::Read(j, "Id", m->Id);
    Platform::Json::Read(j, "ArchetypeId", m->ArchetypeId);
    Platform::Json::Read(j, "Level", m->Level);
    Platform::Json::Read(j, "League", m->League);
    Platform::Json::Read(j, "ModelId", m->ModelId);
    Platform::Json::Read(j, "Rarity", m->Rarity);
    Platform::Json::Read(j, "AttackDV", m->AttackDV);
    Platform::Json::Read(j, "HealthDV", m->HealthDV);
    Platform::Json::Read(j, "SpeedDV", m->SpeedDV);
    Platform::Json::Read(j, "CriticalDV", m->CriticalDV);
    Platform::Json::Read(j, "ActiveSkillAssets", m->ActiveSkillAssets);
    Platform::Json::Read(j, "PassiveSkillIds", m->PassiveSkillIds);
    return m;
}

inline std::shared_ptr<POCO::Multiplayer::Formation> ReadTutorialFormation(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "TutorialTeam formation");
    auto f = std::make_shared<POCO::Multiplayer::Formation>();
    Platform::Json::Read(j, "Id", f->Id);
    Platform::Json::Read(j, "League", f->League);
    Platform::Json::Read(j, "Rarity", f->Rarity);
    std::vector<std::shared_ptr<POCO::Multiplayer::FormationCell>> cells;
    // A missing Cells key, or one that is not a list, ends as no cells instead of an error; an
    // entry of a list still has to be an object.
    if (auto it = j.find("Cells"); it != j.end() && it->is_array()) {
        for (const auto& c : *it) {
            Platform::Json::RequireObject(c, "TutorialTeam formation cell");
            auto cell = std::make_shared<POCO::Multiplayer::FormationCell>();
            Platform::Json::Read(c, "Cell", cell->Cell);
            Platform::Json::Read(c, "Archetype", cell->Archetype);
            cells.push_back(std::move(cell));
        }
    }
    // Set even when no cell was read, so a formation made here has a present, possibly empty,
    // list.
    f->Cells.emplace(std::move(cells));
    return f;
}
}  // namespace Detail

inline void from_json(const nlohmann::json& j, TutorialTeam& t) {
    Platform::Json::RequireObject(j, "TutorialTeam");
    Platform::Json::Read(j, "Tutorial", t.Tutorial);
    Platform::Json::Read(j, "Name", t.Name);
    // This reset and the two below make the JSON replace the nested data of a team that was
    // already filled; appending alone would mix two teams.
    t.Minions.clear();
    if (auto it = j.find("Minions"); it != j.end() && it->is_array()) {
        for (const auto& m : *it) t.Minions.push_back(Detail::ReadTutorialMinion(m));
    }
    t.Formation = nullptr;
    // Only a missing or null value means no formation; anything else goes to the helper, which
    // requires an object.
    if (auto it = j.find("Formation"); it != j.end() && !it->is_null()) t.Formation = Detail::ReadTutorialFormation(*it);
    t.MinionAtCells.clear();
    if (auto it = j.find("MinionAtCells"); it != j.end() && it->is_array()) {
        for (const auto& c : *it) {
            Platform::Json::RequireObject(c, "TutorialTeam minion at cell");
            // A placement stores an id and a cell index rather than a pointer to a minion, so
            // reading it does not depend on Minions having been read.
            auto at = std::make_shared<POCO::Multiplayer::MinionAtCell>();
            Platform::Json::Read(c, "MinionId", at->MinionId);
            Platform::Json::Read(c, "CellIndex", at->CellIndex);
            t.MinionAtCells.push_back(std::move(at));
        }
    }
}

}  // namespace Corvane::Multiplayer
