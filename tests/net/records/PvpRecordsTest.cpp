/*
 * Pins the wire layout of the player-against-player records and of the request objects sent for
 * them. One test fixes each member's key and the number of keys a record spans; the other fills
 * every listed type, writes it, reads it back and compares the bytes. They depend on each other: a
 * round trip still passes when two members swap keys, since writing and reading go by the same
 * layout, while the key lists say nothing about whether the values themselves survive.
 */
#include <gtest/gtest.h>

#include "KeyPins.h"
#include "RecordFill.h"
#include "RecordTestSupport.h"
#include "net/records/pvp/Buff.h"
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
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MinionSkin.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/ResetResult.h"
#include "net/records/pvp/StartGameTO.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/TimedChestTO.h"
#include "net/records/pvp/TutorialTO.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/pvp/UpgradeBoxTO.h"

using namespace RecordTests;

// The player-against-player records and requests.
TEST(PvpRecords, KeysAreTheDocumentedOnes) {
    // A key is the member's position in the array that the record is written as. The last argument
    // is the number of positions, not of names: four are named here, but the envelope ends at key
    // 904, so the array spans 905.
    ExpectKeys<POCO::Multiplayer::UpgradeBox>(
        {{"Id", 0}, {"UpgradeBoxConfigId", 1}, {"League", 2}, {"CreationDate", 3}}, 905);
    ExpectKeys<POCO::Multiplayer::TimedChest>(
        {{"SlotIndex", 0}, {"Rarity", 1}, {"Crowns", 2}, {"OpeningStarted", 3}, {"EndDate", 4}}, 905);
    // Without an envelope the count is simply the last key plus one, here 2.
    ExpectKeys<POCO::Multiplayer::Buff>({{"AttributeId", 0}, {"MinionArchetype", 1}}, 2);
    ExpectKeys<POCO::Multiplayer::MinionSkin>({{"ModelId", 0}, {"ArchetypeId", 1}}, 2);
    // Names are paired with explicit keys, so a member inserted in the middle of the class must
    // not shift the others. A new one would take key 17 and leave the count at 905, as the
    // envelope already sets the length.
    ExpectKeys<POCO::Multiplayer::Minion>({{"Id", 0},
                                           {"ArchetypeId", 1},
                                           {"Experience", 2},
                                           {"Level", 3},
                                           {"League", 4},
                                           {"ModelId", 5},
                                           {"Rarity", 6},
                                           {"AttackDV", 7},
                                           {"HealthDV", 8},
                                           {"SpeedDV", 9},
                                           {"CriticalDV", 10},
                                           {"Buffs", 11},
                                           {"Crowns", 12},
                                           {"ActiveSkillAssets", 13},
                                           {"PassiveSkillIds", 14},
                                           {"CreationDate", 15},
                                           {"UpgradesActive", 16}},
                                          905);
    ExpectKeys<POCO::Multiplayer::FormationBuff>({{"AttributeId", 0}, {"AttributeDV", 1}}, 2);
    ExpectKeys<POCO::Multiplayer::FormationCell>({{"Cell", 0}, {"Archetype", 1}}, 2);
    // Seven members and a count of 7: this record carries no envelope, although it has an id and a
    // creation date much like the minion above. The count has to be looked up for each record and
    // cannot be guessed from its members.
    ExpectKeys<POCO::Multiplayer::Formation>(
        {{"Id", 0}, {"League", 1}, {"Rarity", 2}, {"Buffs", 3}, {"Cells", 4}, {"Crowns", 5}, {"CreationDate", 6}}, 7);
    ExpectKeys<POCO::Multiplayer::MinionAtCell>({{"MinionId", 0}, {"CellIndex", 1}}, 2);
    ExpectKeys<POCO::Multiplayer::EquippedFormation>({{"SlotId", 0}, {"FormationId", 1}, {"MinionAtCells", 2}}, 3);
    // The largest record here without an envelope. Its 26 keys run from 0 to 25 without a gap, so
    // a further member would take key 26 and raise the count to 27. An array of more than 15
    // elements no longer fits the one-byte header, so it starts with dc 00 1a.
    ExpectKeys<POCO::Multiplayer::MultiplayerData>({{"Experience", 0},
                                                    {"League", 1},
                                                    {"Coins", 2},
                                                    {"WinStreak", 3},
                                                    {"WinsToChest", 4},
                                                    {"TimedChestCount", 5},
                                                    {"CurrentFormationSlot", 6},
                                                    {"Chests", 7},
                                                    {"Minions", 8},
                                                    {"Formations", 9},
                                                    {"EquippedFormations", 10},
                                                    {"LastFreeChestCollected", 11},
                                                    {"Tutorials", 12},
                                                    {"TutorialChestsCollected", 13},
                                                    {"LastOpponents", 14},
                                                    {"NextOpponents", 15},
                                                    {"SkipCount", 16},
                                                    {"StartedQuickPlay", 17},
                                                    {"StartedChampionship", 18},
                                                    {"LastWatchedVideo", 19},
                                                    {"WatchedVideoCount", 20},
                                                    {"ShopEvents", 21},
                                                    {"MinionSkins", 22},
                                                    {"MinionSkinToCollect", 23},
                                                    {"UpgradeBoxes", 24},
                                                    {"Prestige", 25}},
                                                   26);
    // Here the envelope applies again: keys 0 to 6 are the record's own and the count is 905,
    // which gives the header dc 03 89.
    ExpectKeys<POCO::Multiplayer::ChestContent>({{"Rarity", 0},
                                                 {"Formations", 1},
                                                 {"Minions", 2},
                                                 {"Coins", 3},
                                                 {"MinionSkins", 4},
                                                 {"UpgradeBoxes", 5},
                                                 {"HardCurrency", 6}},
                                                905);
    // This record and the two after it have no envelope, so their counts of 2, 4 and 5 match the
    // names listed.
    ExpectKeys<POCO::Multiplayer::ConfigByRarity>({{"Rarity", 0}, {"Quantity", 1}}, 2);
    ExpectKeys<POCO::Multiplayer::ChestLootByRarity>(
        {{"Coins", 0}, {"FormationsQuantity", 1}, {"ConfigByRarity", 2}, {"MinionSkins", 3}}, 4);
    ExpectKeys<POCO::Multiplayer::ChampionshipChest>(
        {{"League", 0}, {"ChestConfig", 1}, {"ArchetypeId", 2}, {"ActiveSkill", 3}, {"PassiveSkill", 4}}, 5);
    // From here to the reset result each record carries the envelope, even the list with a single
    // member of its own.
    ExpectKeys<POCO::Multiplayer::Opponent>({{"PlayerId", 0}, {"Name", 1}, {"MultiplayerData", 2}}, 905);
    ExpectKeys<POCO::Multiplayer::OpponentList>({{"Opponents", 0}}, 905);
    // "TimedChestAdded" at key 1 and "TimedChest" at key 3 are separate members with similar
    // names; swapping them would change the layout without breaking a round trip.
    ExpectKeys<POCO::Multiplayer::EndGameResult>({{"CrownAdded", 0},
                                                  {"TimedChestAdded", 1},
                                                  {"CrownedChestSlot", 2},
                                                  {"TimedChest", 3},
                                                  {"NoChestsToBeCrowned", 4},
                                                  {"NoEmptyChestSlots", 5}},
                                                 905);
    ExpectKeys<POCO::Multiplayer::EndGameChampionshipResult>({{"WonChest", 0}, {"ChestContent", 1}}, 905);
    ExpectKeys<POCO::Multiplayer::ResetResult>({{"MultiplayerData", 0}, {"Chest", 1}}, 905);
    // The request objects have no envelope and share one rule: the player's id is at key 0 and
    // anything specific to the request follows it.
    ExpectKeys<TO::Multiplayer::GameResultTO>({{"PlayerId", 0}, {"Win", 1}}, 2);
    // A single member still makes an array: the request starts with 91 and is not written as the
    // bare id.
    ExpectKeys<TO::Multiplayer::StartGameTO>({{"PlayerId", 0}}, 1);
    ExpectKeys<TO::Multiplayer::TimedChestTO>({{"PlayerId", 0}, {"ChestSlotId", 1}}, 2);
    ExpectKeys<TO::Multiplayer::TutorialTO>({{"PlayerId", 0}, {"Tutorial", 1}}, 2);
    ExpectKeys<TO::Multiplayer::UpgradeBoxTO>({{"PlayerId", 0}, {"UpgradeBoxConfigId", 1}}, 2);
}

TEST(PvpRecords, RoundTripByteForByte) {
    // Each type runs in a function of its own, so a fatal failure in one ends only that type's
    // check and the rest still run. Fill values come from the key and from the path to the record:
    // an integer at key 0 of an outer record is 300, and at key 0 of a record nested at key 2,
    // whose salt is 3000, it is 300 * 3001 = 900300. Pointers to records are left null from depth
    // 2 on, so types that reach each other through pointers do not recurse for ever.
    ExpectRoundTrips<POCO::Multiplayer::UpgradeBox, POCO::Multiplayer::TimedChest, POCO::Multiplayer::Buff,
                     POCO::Multiplayer::MinionSkin, POCO::Multiplayer::Minion, POCO::Multiplayer::FormationBuff,
                     POCO::Multiplayer::FormationCell, POCO::Multiplayer::Formation, POCO::Multiplayer::MinionAtCell,
                     POCO::Multiplayer::EquippedFormation, POCO::Multiplayer::MultiplayerData,
                     POCO::Multiplayer::ChestContent, POCO::Multiplayer::ConfigByRarity,
                     POCO::Multiplayer::ChestLootByRarity, POCO::Multiplayer::ChampionshipChest,
                     POCO::Multiplayer::Opponent, POCO::Multiplayer::OpponentList, POCO::Multiplayer::EndGameResult,
                     POCO::Multiplayer::EndGameChampionshipResult, POCO::Multiplayer::ResetResult,
                     TO::Multiplayer::GameResultTO, TO::Multiplayer::StartGameTO, TO::Multiplayer::TimedChestTO,
                     TO::Multiplayer::TutorialTO, TO::Multiplayer::UpgradeBoxTO>();
}
