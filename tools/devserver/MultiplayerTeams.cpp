/*
 * Builds the mode's fixed teams: the records a player starts with and the opponents a match is
 * played against. Both come from one builder, which turns a short member list into minions, a
 * formation and its placement, tied together by ids and cell positions. The seeded player's richer
 * record is the plain seeded team altered afterwards, so it relies on the order and ids the
 * builder gives. Records are created anew on each call, so a caller may change what it receives
 * without touching another's.
 */
#include "MultiplayerTeams.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/shop/MultiplayerShopEvent.h"
#include "net/records/pvp/UpgradeBox.h"

namespace DevServer {

namespace Records = POCO::Multiplayer;

namespace {
// One minion of a team list. Cell is the formation's own cell number, not the position in its cell
// list; Team derives that position from the member's place in the list.
struct Member {
    int Archetype;
    int Model;
    int Cell;
};

// One side's record: its minions (from `firstId` on) at league 1, level 1, each on its cell of the
// one formation equipped on slot 0.
std::shared_ptr<Records::MultiplayerData> Team(const std::vector<Member>& members, int firstId) {
    // The lists here are optional, so each is emplaced before it is filled. Chests stays present
    // but empty.
    auto data = std::make_shared<Records::MultiplayerData>();
    data->League = 1;
    data->CurrentFormationSlot = 0;
    data->Minions.emplace();
    data->Chests.emplace();
    auto formation = std::make_shared<Records::Formation>();
    formation->Id = 1;
    formation->League = 1;
    formation->Rarity = Records::Rarity::Common;
    formation->Cells.emplace();
    auto equipped = std::make_shared<Records::EquippedFormation>();
    equipped->SlotId = 0;
    // The equipped entry names its formation by id and its slot by number: the id has to match the
    // formation above, and slot 0 has to match CurrentFormationSlot.
    equipped->FormationId = formation->Id;
    equipped->MinionAtCells.emplace();
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto minion = std::make_shared<Records::Minion>();
        minion->Id = firstId + static_cast<int>(i);
        minion->ArchetypeId = members[i].Archetype;
        minion->ModelId = members[i].Model;
        minion->League = 1;
        minion->Level = 1;
        minion->Rarity = Records::Rarity::Common;
        data->Minions->push_back(minion);
        auto cell = std::make_shared<Records::FormationCell>();
        cell->Cell = members[i].Cell;
        // ANY takes every minion, so a team fits its formation whatever its members' classes.
        cell->Archetype = Records::MinionArchetype::ANY;
        formation->Cells->push_back(cell);
        auto at = std::make_shared<Records::MinionAtCell>();
        at->MinionId = minion->Id;
        // CellIndex is the position in the formation's Cells, not the cell number. The seeded
        // team's third member {3, 301, 3} gets cell number 3 but index 2. Cells and minions are
        // pushed in the same pass, which keeps the two in step.
        at->CellIndex = static_cast<int>(i);
        equipped->MinionAtCells->push_back(at);
    }
    data->Formations.emplace().push_back(formation);
    data->EquippedFormations.emplace().push_back(equipped);
    return data;
}

std::shared_ptr<Records::Opponent> Opponent(const char* id, const char* name, const std::vector<Member>& members) {
    auto opponent = std::make_shared<Records::Opponent>();
    opponent->PlayerId = std::string(id);
    opponent->Name = std::string(name);
    // Opponents' minions count from 11 (a team of three has 11, 12 and 13), clear of the seeded
    // player's, which end at 5. Different opponents do reuse the same ids.
    opponent->MultiplayerData = Team(members, 11);
    return opponent;
}
}  // namespace

// Minions get ids 1 to 4 in list order, at indexes 0 to 3. The match routes give this team to a
// player whose record has no mode data yet.
std::shared_ptr<Records::MultiplayerData> MultiplayerTeams::SeededTeam() {
    auto team = Team({{1, 101, 0}, {2, 201, 1}, {3, 301, 3}, {4, 401, 4}}, 1);
    team->Coins = SeededSoulStones;
    // A returning player of the mode: its tutorials are behind it.
    using Records::Tutorial;
    // With WinStreak and Championship listed, the match routes grant no tutorial allowance, so a
    // result counts only after an opponent was asked for.
    team->Tutorials.emplace(std::vector<Tutorial>{Tutorial::PreInitial, Tutorial::Initial, Tutorial::Interface, Tutorial::LoseFight, Tutorial::RematchFight,
                                                  Tutorial::WinStreak, Tutorial::Championship, Tutorial::QuickplaySkip, Tutorial::FreeChest});
    // The shop's soul-stone event is open to it: the client shows the content's running event of that kind.
    auto soulStones = std::make_shared<Records::MultiplayerShopEvent>();
    soulStones->ShopEventType = Records::ShopEventType::SoulStone;
    team->ShopEvents.emplace().push_back(soulStones);
    return team;
}

std::shared_ptr<Records::MultiplayerData> MultiplayerTeams::SeededPlayersTeam() {
    auto team = SeededTeam();
    team->Coins = SeededPlayerSoulStones;
    team->WinsToChest = SeededPlayerWinsToChest;
    team->Experience = SeededPlayerExperience;
    // The content's archetype collection: 1 archer, 2 tank, 3 healer, 4 mage.
    const Records::MinionArchetype typed[] = {Records::MinionArchetype::ARCHER, Records::MinionArchetype::TANK, Records::MinionArchetype::HEALER,
                                              Records::MinionArchetype::MAGE};
    // Team makes exactly one formation and one equipped entry, so index 0 exists in both.
    auto& cells = *(*team->Formations)[0]->Cells;
    // Each cell takes the class of the member built on it, as members are listed in archetype
    // order 1 to 4. The loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < cells.size() && i < std::size(typed); ++i) cells[i]->Archetype = typed[i];
    auto& placed = *(*team->EquippedFormations)[0]->MinionAtCells;
    // Takes the fourth member, the mage with id 4, off its cell. The minion stays in Minions and
    // the MAGE cell stays in the formation, so the player has an empty cell and a minion that fits
    // it.
    placed.erase(std::remove_if(placed.begin(), placed.end(), [](const auto& at) { return at->CellIndex == 3; }), placed.end());
    // Copies the record rather than the pointer, so the new id does not change the first minion.
    // The copy is a second archer that stands on no cell.
    auto archer = std::make_shared<Records::Minion>(*(*team->Minions)[0]);
    // Ids run from 1 without gaps, so size plus one is free: 4 + 1 = 5. It is taken before the
    // push.
    archer->Id = static_cast<int>(team->Minions->size()) + 1;
    team->Minions->push_back(archer);
    auto box = std::make_shared<Records::UpgradeBox>();
    box->Id = 1;
    box->UpgradeBoxConfigId = 1;
    box->League = 1;
    team->UpgradeBoxes.emplace().push_back(box);
    return team;
}

// Order matters: the championship route takes the first entry, while quick play sends the whole
// list. The list must therefore never be empty.
std::vector<std::shared_ptr<Records::Opponent>> MultiplayerTeams::StoredOpponents() {
    return {Opponent("opponent-kessa", "Kessa", {{2, 201, 6}, {2, 201, 7}, {4, 401, 8}}),
            Opponent("opponent-dorn", "Dorn", {{1, 101, 6}, {3, 301, 7}, {2, 201, 8}}),
            Opponent("opponent-ilse", "Ilse", {{4, 401, 6}, {4, 401, 7}, {1, 101, 5}})};
}

// The skip route dereferences this result directly, so it has to be non-null. Its id differs from
// the three stored opponents'.
std::shared_ptr<Records::Opponent> MultiplayerTeams::SkipOpponent() {
    return Opponent("opponent-tamsin", "Tamsin", {{2, 201, 6}, {3, 301, 7}});
}

}  // namespace DevServer
