#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "platform/time/DateTime.h"

namespace POCO::Guild {

// A guild with its members, pending requests and invitations, chat, fragment requests and raids.
// The chat messages, fragment requests and the two raids are kept as the very bytes that arrived
// (nil included): the keys of the chat and raid records are not known to the client, so they are
// carried whole and written back byte for byte rather than read by guessed keys.
struct GuildModel : Misc::ReturnPackage {
    Wire::Text Id;
    Wire::Text Name;
    Wire::Text Description;
    bool IsOpen = false;
    std::int32_t AvatarId = 0;
    std::int32_t Country = 0;
    std::int32_t MinLevel = 0;
    Wire::Text MessageOfTheDay;
    Wire::List<std::shared_ptr<GuildMemberModel>> Members;
    std::int32_t MembersCount = 0;
    std::int32_t MembersAndInvitesCount = 0;
    Platform::DateTime CreationTime;
    Wire::List<std::shared_ptr<PlayerRequestToGuildModel>> PlayersRequests;
    Wire::List<std::shared_ptr<GuildInviteToPlayerModel>> InvitesToPlayers;
    Wire::RawValue Messages;
    Wire::RawValue FragmentRequests;
    Platform::DateTime LastTimeResetWeaklyDonations;
    Wire::RawValue LastGuildRaid;
    Wire::RawValue CurrentGuildRaid;
    std::int32_t CurrentRaidPoints = 0;
    std::int32_t LastGuildRaidPoints = 0;
    std::int32_t GuildRaidLifeTimeWon = 0;
    std::int32_t LastRankingPosition = 0;
    std::int32_t CurrentRankingPosition = 0;

    static constexpr auto WireKeys = Wire::Keys<GuildModel>(
        Wire::Key<0>(&GuildModel::Id, "Id"),
        Wire::Key<1>(&GuildModel::Name, "Name"),
        Wire::Key<2>(&GuildModel::Description, "Description"),
        Wire::Key<3>(&GuildModel::IsOpen, "IsOpen"),
        Wire::Key<4>(&GuildModel::AvatarId, "AvatarId"),
        Wire::Key<5>(&GuildModel::Country, "Country"),
        Wire::Key<6>(&GuildModel::MinLevel, "MinLevel"),
        Wire::Key<7>(&GuildModel::MessageOfTheDay, "MessageOfTheDay"),
        Wire::Key<8>(&GuildModel::Members, "Members"),
        Wire::Key<9>(&GuildModel::MembersCount, "MembersCount"),
        Wire::Key<10>(&GuildModel::MembersAndInvitesCount, "MembersAndInvitesCount"),
        Wire::Key<11>(&GuildModel::CreationTime, "CreationTime"),
        Wire::Key<12>(&GuildModel::PlayersRequests, "PlayersRequests"),
        Wire::Key<13>(&GuildModel::InvitesToPlayers, "InvitesToPlayers"),
        Wire::Key<14>(&GuildModel::Messages, "Messages"),
        Wire::Key<15>(&GuildModel::FragmentRequests, "FragmentRequests"),
        Wire::Key<16>(&GuildModel::LastTimeResetWeaklyDonations, "LastTimeResetWeaklyDonations"),
        Wire::Key<17>(&GuildModel::LastGuildRaid, "LastGuildRaid"),
        Wire::Key<18>(&GuildModel::CurrentGuildRaid, "CurrentGuildRaid"),
        Wire::Key<19>(&GuildModel::CurrentRaidPoints, "CurrentRaidPoints"),
        Wire::Key<20>(&GuildModel::LastGuildRaidPoints, "LastGuildRaidPoints"),
        Wire::Key<21>(&GuildModel::GuildRaidLifeTimeWon, "GuildRaidLifeTimeWon"),
        Wire::Key<22>(&GuildModel::LastRankingPosition, "LastRankingPosition"),
        Wire::Key<23>(&GuildModel::CurrentRankingPosition, "CurrentRankingPosition"));
};

using GuildModelFormatter = Wire::Formatter<GuildModel>;

}  // namespace POCO::Guild
