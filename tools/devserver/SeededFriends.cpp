/*
 * Builds two finished players as full records and stores them, then ties them to the returning
 * player and to each other. Bren goes in first, then Orla; the friend request, the guild and the
 * ranked scores follow only when Orla's record was created by this run. The helpers return false
 * with `problem` set, and the first failure ends the seeding. Ids are computed from the device
 * names, so the ties need no read of the stored players.
 */
#include "SeededFriends.h"

#include <memory>
#include <utility>
#include <vector>

#include "Answers.h"
#include "FriendLists.h"
#include "GuildMemberships.h"
#include "NewsLog.h"
#include "RankingScores.h"
#include "SeededPlayer.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/inventory/Item.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

namespace {

constexpr std::int32_t NewsFriendRequest = 0x1;

std::shared_ptr<POCO::Item> Piece(std::int32_t instanceId, std::int32_t id) {
    auto item = std::make_shared<POCO::Item>();
    item->InstanceId = instanceId;
    item->Id = id;
    return item;
}

// A finished player with one boss, which `dressed` gives a helmet and a helmet skin (catalogue
// pieces 1000 and 1001); `created` is false when the device already had it.
bool SeedOne(Database& db, std::int64_t ticks, const std::string& device, const std::string& name, const std::string& bossName,
             POCO::UnitClassNew bossClass, std::int32_t experience, bool dressed, bool& created, std::string& problem) {
    // Cleared before the early return, so a device that already has a player reports success with
    // `created` false and its record is not rewritten.
    created = false;
    if (!db.PlayerByDevice(device).empty()) return true;
    POCO::PlayerModel player;
    player.Id = SeededPlayer::PlayerIdFor(device);
    player.UniqueDeviceId = device;
    player.Name = name;
    player.CreationTime = Platform::DateTime(ticks, Platform::DateTimeKind::Utc);
    player.FinishedInitialTutorial = true;
    player.FinishedBossCreationTutorial = true;
    player.Experience = experience;
    POCO::UnitType type;
    type.Controller = POCO::UnitController::Player;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = bossClass;
    auto boss = std::make_shared<POCO::BossModel>();
    // The ranked score rows name the boss by this same id, 1.
    boss->Id = 1;
    boss->Name = bossName;
    boss->UnitType = POCO::UnitTypeText::Format(type);
    boss->CreationTime = player.CreationTime;
    boss->Experience = experience;
    boss->EquipedPotion = -1;
    if (dressed) {
        // The two pieces lie in different lists but carry different instance ids, 1 and 2, because
        // a player's pieces are numbered together wherever they lie.
        boss->EquippedItems.emplace().push_back(Piece(1, 1000));
        boss->EquippedSkins.emplace().push_back(Piece(2, 1001));
    }
    player.Bosses.emplace().push_back(boss);
    // The record is a snapshot, so every field has to be set before this line.
    const auto record = Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
    switch (db.CreatePlayer(*player.Id, device, name, ticks, record)) {
    case Database::Insert::Created: created = true; return true;
    // The device gained a player after the check at the top: still a success, but `created` stays
    // false and the caller adds no ties for it.
    case Database::Insert::DeviceTaken: return true;
    case Database::Insert::NameTaken: problem = "the seeded player name " + name + " is taken by another device"; return false;
    case Database::Insert::Failed: break;
    }
    problem = "the seeded player " + name + " could not be stored";
    return false;
}

// The guild a seeded player owns, open to anyone: the one the social road joins.
bool SeedGuild(Database& db, const std::string& ownerId, const std::string& ownerName, std::string& problem) {
    POCO::Guild::GuildModel guild;
    guild.Id = std::string("guild-") + SeededFriends::GuildName;
    guild.Name = std::string(SeededFriends::GuildName);
    guild.IsOpen = true;
    auto owner = std::make_shared<POCO::Guild::GuildMemberModel>();
    owner->PlayerId = ownerId;
    owner->PlayerName = ownerName;
    owner->Privilege = POCO::Guild::GuildPrivilege::Owner;
    guild.Members.emplace().push_back(owner);
    // Kept equal to the length of the members list, which holds just the owner.
    guild.MembersCount = 1;
    guild.PlayersRequests.emplace();
    guild.InvitesToPlayers.emplace();
    POCO::Guild::PlayerGuildModel membership;
    membership.GuildId = guild.Id;
    membership.GuildName = guild.Name;
    // The guild and its owner's membership refer to each other, so both records go in with one
    // call: the guild under its own id, the membership under the player's.
    const bool stored = db.SetGuildStates({{GuildMemberships::GuildKey(*guild.Id), Wire::MessagePackSerializer::Serialize(guild, Answers::Resolver())},
                                           {GuildMemberships::MembershipKey(ownerId),
                                            Wire::MessagePackSerializer::Serialize(membership, Answers::Resolver())}});
    if (!stored) problem = "the seeded guild could not be stored";
    return stored;
}

// Orla's boss first, Bren's after it; a ranking already stored is left as it is.
bool SeedRankedScores(Database& db, const std::string& orla, const std::string& bren, std::string& problem) {
    // One stored row is enough to skip the seeding, whoever it belongs to.
    if (!RankingScores::Of(db, SeededFriends::RankedLevelId).empty()) return true;
    std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>> rows;
    // The pairs run from the higher score to the lower, 4200 and then 1300, and the rows are
    // handed over in that order.
    for (const auto& [player, score] : {std::pair{orla, SeededFriends::AskingScore}, std::pair{bren, SeededFriends::AddedScore}}) {
        auto row = std::make_shared<POCO::Ranking::LevelRanking>();
        row->LevelId = SeededFriends::RankedLevelId;
        row->PlayerId = player;
        row->BossId = 1;
        row->LevelScore = score;
        rows.push_back(std::move(row));
    }
    if (RankingScores::Store(db, SeededFriends::RankedLevelId, std::move(rows))) return true;
    problem = "the seeded ranked scores were not stored";
    return false;
}

}  // namespace

bool SeededFriends::Seed(Database& db, std::int64_t ticks, const std::string& returningId, std::string& problem) {
    bool created = false;
    if (!SeedOne(db, ticks, "tyrantfall-bren", AddedName, AddedBoss, POCO::UnitClassNew::Warrior, 1200, false, created, problem)) return false;
    if (!SeedOne(db, ticks, "tyrantfall-orla", AskingName, AskingBoss, POCO::UnitClassNew::Mage, 2400, true, created, problem)) return false;
    // The second call has overwritten `created`, so it speaks for Orla alone. If Bren is new and
    // Orla is not, no ties are written.
    if (created) {
        // Held to the end of the block, so the request, the guild and the scores are all written
        // under one lock.
        const auto editing = db.EditLock();
        const std::string orla = SeededPlayer::PlayerIdFor("tyrantfall-orla");
        FriendLists::Change request(db);
        request.Request(orla, returningId);
        // The request and the news flag for its receiver go through the same change, and one
        // commit answers for both.
        request.Raise(returningId, NewsFriendRequest);
        if (!request.Commit()) {
            problem = "the seeded friend request could not be stored";
            return false;
        }
        if (!SeedGuild(db, orla, AskingName, problem)) return false;
        if (!SeedRankedScores(db, orla, SeededPlayer::PlayerIdFor("tyrantfall-bren"), problem)) return false;
    }
    return true;
}

}  // namespace DevServer
