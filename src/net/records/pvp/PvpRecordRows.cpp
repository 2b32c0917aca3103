/*
 * Fills formatter tables with the types of the player-against-player mode, one function for what
 * the server sends and one for what requests carry. Both add the shared lists, enums and records;
 * the first adds results and opponents to these, the second the TO types. Neither returns anything
 * or keeps state: the caller's table is the only thing changed. The two sets overlap, so running
 * both on one table would add the shared types twice. Types from elsewhere that MultiplayerData
 * uses, such as Wire::Text, DateTime and MultiplayerShopEvent, get no row here.
 */
#include "net/records/pvp/PvpRecordRows.h"

#include <cstdint>

#include "net/records/pvp/Buff.h"
#include "net/records/pvp/CachedAction.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/pvp/ChampionshipChest.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/ChestLootByRarity.h"
#include "net/records/pvp/ConfigByRarity.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/GameResultTO.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MinionSkin.h"
#include "net/records/pvp/MinionStat.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/Rarity.h"
#include "net/records/pvp/ResetResult.h"
#include "net/records/pvp/StartGameTO.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/TimedChestTO.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/pvp/TutorialTO.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/pvp/UpgradeBoxTO.h"

namespace Corvane::Network::Records {

// Adds 42 rows, 32 of which the request function adds too. Its own ten are the lists of
// ConfigByRarity and Opponent, and the records ConfigByRarity, ChestLootByRarity,
// ChampionshipChest, ResetResult, EndGameChampionshipResult, EndGameResult, Opponent and
// OpponentList.
void AddPvpServerRecordRows(Wire::FormatterTable& table) {
    // A list is a C++ type of its own, distinct from its element, so both get a row: TimedChest,
    // for example, is added once inside a list of shared pointers and once as the plain record.
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::ConfigByRarity>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::MinionSkin>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::FormationBuff>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::FormationCell>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::Buff>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::TimedChest>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::MinionAtCell>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::EquippedFormation>>>();
    // The element is the enum itself, not a shared pointer, to match Tutorials and
    // TutorialChestsCollected in MultiplayerData. A row for a list of pointers would be a
    // different type.
    table.Add<Wire::List<POCO::Multiplayer::Tutorial>>();
    // Needed for the Opponents member of OpponentList.
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::Opponent>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::ChestContent>>>();
    // Both template arguments are part of the type, so a dictionary with another key or value type
    // would be a separate row.
    table.Add<Wire::Dictionary<POCO::Multiplayer::CachedAction::Arg, std::int32_t>>();
    // The enums, including the two nested in CachedAction, are types of their own and are listed
    // apart from the records that use them.
    table.Add<POCO::Multiplayer::Rarity>();
    table.Add<POCO::Multiplayer::MinionStat>();
    table.Add<POCO::Multiplayer::MinionArchetype>();
    table.Add<POCO::Multiplayer::CachedAction::Type>();
    table.Add<POCO::Multiplayer::CachedAction::Arg>();
    table.Add<POCO::Multiplayer::Tutorial>();
    table.Add<POCO::Multiplayer::ConfigByRarity>();
    table.Add<POCO::Multiplayer::MinionSkin>();
    table.Add<POCO::Multiplayer::ChestLootByRarity>();
    table.Add<POCO::Multiplayer::Buff>();
    table.Add<POCO::Multiplayer::CachedAction>();
    table.Add<POCO::Multiplayer::ChampionshipChest>();
    table.Add<POCO::Multiplayer::FormationBuff>();
    table.Add<POCO::Multiplayer::FormationCell>();
    table.Add<POCO::Multiplayer::Formation>();
    table.Add<POCO::Multiplayer::UpgradeBox>();
    table.Add<POCO::Multiplayer::Minion>();
    table.Add<POCO::Multiplayer::ChestContent>();
    table.Add<POCO::Multiplayer::TimedChest>();
    table.Add<POCO::Multiplayer::MinionAtCell>();
    table.Add<POCO::Multiplayer::EquippedFormation>();
    // Its members draw on many rows above: the lists of chests, minions, formations, equipped
    // formations, skins, upgrade boxes and tutorial steps. A new member of another list type from
    // this mode calls for a look at both functions.
    table.Add<POCO::Multiplayer::MultiplayerData>();
    table.Add<POCO::Multiplayer::ResetResult>();
    table.Add<POCO::Multiplayer::EndGameChampionshipResult>();
    table.Add<POCO::Multiplayer::EndGameResult>();
    // An opponent list nests three levels of records: OpponentList holds Opponents, and each of
    // those points to a MultiplayerData.
    table.Add<POCO::Multiplayer::Opponent>();
    table.Add<POCO::Multiplayer::OpponentList>();
}

// Adds 39 rows: the 32 shared with the server function, the list of CachedAction and the six TO
// types. A type used in both directions is written out in each function, so a change to one set
// does not reach the other.
void AddPvpRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::FormationBuff>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::FormationCell>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::Buff>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::MinionSkin>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::ChestContent>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::TimedChest>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::MinionAtCell>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::EquippedFormation>>>();
    table.Add<Wire::List<POCO::Multiplayer::Tutorial>>();
    table.Add<Wire::Dictionary<POCO::Multiplayer::CachedAction::Arg, std::int32_t>>();
    // Added on this side only; the server function has CachedAction as a single record but not as
    // a list.
    table.Add<Wire::List<std::shared_ptr<POCO::Multiplayer::CachedAction>>>();
    table.Add<POCO::Multiplayer::Rarity>();
    table.Add<POCO::Multiplayer::MinionStat>();
    table.Add<POCO::Multiplayer::MinionArchetype>();
    table.Add<POCO::Multiplayer::Tutorial>();
    table.Add<POCO::Multiplayer::CachedAction::Type>();
    table.Add<POCO::Multiplayer::CachedAction::Arg>();
    table.Add<POCO::Multiplayer::FormationBuff>();
    table.Add<POCO::Multiplayer::FormationCell>();
    table.Add<POCO::Multiplayer::Formation>();
    table.Add<POCO::Multiplayer::Buff>();
    table.Add<POCO::Multiplayer::UpgradeBox>();
    table.Add<POCO::Multiplayer::Minion>();
    table.Add<POCO::Multiplayer::MinionSkin>();
    table.Add<POCO::Multiplayer::ChestContent>();
    table.Add<POCO::Multiplayer::TimedChest>();
    table.Add<POCO::Multiplayer::MinionAtCell>();
    table.Add<POCO::Multiplayer::EquippedFormation>();
    table.Add<POCO::Multiplayer::MultiplayerData>();
    table.Add<POCO::Multiplayer::CachedAction>();
    // From here on the types live in TO::Multiplayer rather than POCO::Multiplayer, and the server
    // function adds none of them.
    table.Add<TO::Multiplayer::GameResultTO>();
    table.Add<TO::Multiplayer::CachedActionsTO>();
    table.Add<TO::Multiplayer::StartGameTO>();
    table.Add<TO::Multiplayer::TimedChestTO>();
    table.Add<TO::Multiplayer::TutorialTO>();
    table.Add<TO::Multiplayer::UpgradeBoxTO>();
}

}  // namespace Corvane::Network::Records
