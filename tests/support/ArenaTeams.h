/*
 * Builds the data an arena battle needs without a server: a side's mode record assembled in
 * memory, and the mode's configuration read from the content bundles into the registry. The two
 * functions share no state. The record ties its parts together by ids and indices, so minions,
 * formation cells and placements have to be filled in step.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/registry/Alias.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/assets/AssetBundle.h"
#include "pvp/config/ConfigAssetRows.h"

namespace TestSupport {

// One side's mode record as the server sends it: its minions (archetype id, model id) at league 1,
// level 1, each on the arena cell given in order, in the one formation equipped on slot 0.
inline std::shared_ptr<POCO::Multiplayer::MultiplayerData> ArenaTeam(const std::vector<std::pair<int, int>>& minions,
                                                                     const std::vector<int>& cells, int firstId) {
    namespace Records = POCO::Multiplayer;
    auto data = std::make_shared<Records::MultiplayerData>();
    data->CurrentFormationSlot = 0;
    // The list is created before anything is pushed through it, so a team without minions has an
    // empty list and not an absent one.
    data->Minions.emplace();
    auto formation = std::make_shared<Records::Formation>();
    formation->Id = 1;
    formation->League = 1;
    formation->Rarity = Records::Rarity::Common;
    formation->Cells.emplace();
    auto equipped = std::make_shared<Records::EquippedFormation>();
    equipped->SlotId = 0;
    // Matches the formation's Id above, just as SlotId matches CurrentFormationSlot; the equipped
    // entry refers to the formation by id and not by pointer.
    equipped->FormationId = 1;
    equipped->MinionAtCells.emplace();
    // Stops at the shorter list: three minions with two cells give two placed minions, and the
    // third is left out of the record altogether.
    for (std::size_t i = 0; i < minions.size() && i < cells.size(); ++i) {
        auto minion = std::make_shared<Records::Minion>();
        // Ids run upwards from firstId, so with 100 the minions get 100, 101 and so on. Two sides
        // in one battle need ranges that do not overlap if their ids are to stay distinct.
        minion->Id = firstId + static_cast<int>(i);
        minion->ArchetypeId = minions[i].first;
        minion->ModelId = minions[i].second;
        minion->League = 1;
        minion->Level = 1;
        minion->Rarity = Records::Rarity::Common;
        data->Minions->push_back(minion);
        auto cell = std::make_shared<Records::FormationCell>();
        cell->Cell = cells[i];
        cell->Archetype = Records::MinionArchetype::ANY;
        formation->Cells->push_back(cell);
        auto at = std::make_shared<Records::MinionAtCell>();
        at->MinionId = minion->Id;
        // This is the index into the formation's Cells, not the arena cell number. With cells {7,
        // 12} the second minion gets CellIndex 1, and Cells[1] holds 12.
        at->CellIndex = static_cast<int>(i);
        equipped->MinionAtCells->push_back(at);
    }
    data->Formations.emplace();
    data->Formations->push_back(formation);
    data->EquippedFormations.emplace();
    data->EquippedFormations->push_back(equipped);
    return data;
}

// The mode's configuration the battle reads, from the content's essential and mode bundles, into the
// registry (as its essential and mode stages fill it). False when a bundle or asset is missing.
inline bool CacheArenaConfiguration() {
    using namespace Corvane;
    auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
    auto mode = Platform::AssetBundle::Open("multiplayer/scriptableobjects/misc");
    if (essential == nullptr || mode == nullptr) return false;
    auto config = essential->LoadAsset<Multiplayer::MultiplayerConfigAsset>("MultiplayerConfig");
    auto archetypes = essential->LoadAsset<Multiplayer::ArchetypeCollectionAsset>("ArchetypeCollection");
    auto minions = mode->LoadAsset<Multiplayer::MinionsAsset>("MinionsCollection");
    auto minionBuffs = mode->LoadAsset<Multiplayer::MinionBuffsAsset>("MinionBuffsConfig");
    auto formationBuffs = mode->LoadAsset<Multiplayer::FormationBuffsAsset>("FormationBuffsConfig");
    auto passives = mode->LoadAsset<Multiplayer::MultiplayerPassiveSkillCollection>("MultiplayerPassiveSkillCollection");
    // Every asset is checked before the first Set, so a false return leaves the registry as it
    // was.
    if (!config || !archetypes || !minions || !minionBuffs || !formationBuffs || !passives) return false;
    // The configuration is copied out of its asset into an object of its own, and the minions
    // below are turned into a dictionary first; the other entries share the loaded asset itself.
    Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(std::make_shared<Multiplayer::MultiplayerConfiguration>(config.Asset->MultiplayerConfig));
    Util::Alias::Set<Multiplayer::ArchetypeCollectionAsset>(archetypes.Asset);
    Util::Alias::Set<Multiplayer::Slots::Minions>(std::make_shared<Multiplayer::Slots::Minions::Slot>(minions.Asset->ToDict()));
    Util::Alias::Set<Multiplayer::MinionBuffsAsset>(minionBuffs.Asset);
    Util::Alias::Set<Multiplayer::FormationBuffsAsset>(formationBuffs.Asset);
    Util::Alias::Set<Multiplayer::MultiplayerPassiveSkillCollection>(passives.Asset);
    return true;
}

}  // namespace TestSupport
