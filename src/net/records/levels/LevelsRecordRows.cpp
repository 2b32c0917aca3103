/*
 * Fills a formatter table with the record types of this folder, one function for what the server
 * sends and one for what requests carry. Neither function keeps state: each only adds rows to the
 * table the caller passes in. A record used in both directions is listed in both functions, so a
 * change to its direction has to be made in each place.
 */
#include "net/records/levels/LevelsRecordRows.h"

#include <cstdint>

#include "net/records/levels/EnergyTO.h"
#include "net/records/levels/FailedLevelReward.h"
#include "net/records/levels/FillEnergyTO.h"
#include "net/records/levels/HandleOverloadedItemTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelConditionInfo.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/LevelInfo.h"
#include "net/records/levels/LevelPlayedInfoModel.h"
#include "net/records/levels/LevelRanking.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingPosition.h"
#include "net/records/levels/LevelRankingReward.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/levels/LootForReviveTO.h"
#include "net/records/levels/LootInfoModel.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/PlayedLevel.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/levels/RaidWithoutItemsTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/levels/RetrieveFastestByRaidIdTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/levels/ReviveLevelTO.h"

namespace Corvane::Network::Records {

// Rows are chosen by type at compile time, so a new server record needs its header above and a
// line here. LevelLootConfig, which LevelInfo points to, gets its row from AddLootServerRecordRows
// instead.
void AddLevelsServerRecordRows(Wire::FormatterTable& table) {
    // A list is a type of its own and has a row apart from its element: LevelRankingList needs the
    // row for the list of LevelRanking as well as the one for LevelRanking.
    table.Add<Wire::List<std::shared_ptr<POCO::Ranking::LevelRankingPosition>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Player::PlayedLevel>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::LevelConditionInfo>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Ranking::LevelRanking>>>();
    table.Add<POCO::Ranking::LevelRankingPosition>();
    table.Add<POCO::FailedLevelReward>();
    table.Add<POCO::Player::LevelPlayedInfoModel>();
    table.Add<POCO::Player::PlayedLevel>();
    table.Add<POCO::Player::LootInfoModel>();
    table.Add<POCO::LevelConditionInfo>();
    table.Add<POCO::LevelInfo>();
    table.Add<POCO::Ranking::LevelRanking>();
    table.Add<POCO::Ranking::LevelRankingList>();
    table.Add<POCO::Ranking::LevelRankingReward>();
}

// Seven rows here repeat rows of the server function: the lists of LevelRankingPosition and
// PlayedLevel, those two records themselves, LootInfoModel, FailedLevelReward and
// LevelPlayedInfoModel. Passing one table to both functions would add these types twice.
void AddLevelsRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Ranking::LevelRankingPosition>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Player::PlayedLevel>>>();
    table.Add<POCO::Player::LootInfoModel>();
    table.Add<POCO::Ranking::LevelRankingPosition>();
    table.Add<POCO::FailedLevelReward>();
    table.Add<POCO::Player::LevelPlayedInfoModel>();
    table.Add<POCO::Player::PlayedLevel>();
    table.Add<TO::Energy::EnergyTO>();
    table.Add<TO::Energy::FillEnergyTO>();
    table.Add<TO::Level::HandleOverloadedItemTO>();
    table.Add<TO::Level::LevelCompleteTO>();
    // A row does not show that a request is in use: this one, ReviveLevelTO, RaidWithoutItemsTO
    // and RetrieveFastestByRaidIdTO are listed although their headers name no sender.
    table.Add<TO::Level::LootForReviveTO>();
    table.Add<TO::Level::LevelFailedTO>();
    table.Add<TO::Level::OpenLevelTO>();
    table.Add<TO::Level::QuitLevelTO>();
    table.Add<TO::Level::ReplayLevelTO>();
    table.Add<TO::Level::RetryLevelTO>();
    table.Add<TO::Level::ReviveLevelTO>();
    table.Add<TO::Raid::RaidTO>();
    table.Add<TO::Raid::RaidWithoutItemsTO>();
    table.Add<TO::Ranking::LevelRankingTO>();
    table.Add<TO::WallOfFame::RetrieveFastestByRaidIdTO>();
}

}  // namespace Corvane::Network::Records
