/*
 * Lists the guild actions in one fixed table of pointers and hands it out as a read-only span, so
 * callers can go through them without naming each. The rows themselves are members of GuildActions
 * and are not copied here.
 */
#include "net/service/GuildActions.h"

#include <array>

namespace Assets::Script::Service {

namespace {

// The size is written out: a thirty-fourth row without raising 33 fails to compile, while removing
// a row and keeping 33 leaves a null pointer at the end.
constexpr std::array<const ActionRow*, 33> Rows{
    &GuildActions::RetrieveGuildById,
    &GuildActions::RetrieveBasicInfo,
    &GuildActions::JoinGuild,
    &GuildActions::LeaveGuild,
    &GuildActions::SearchByName,
    &GuildActions::CreateGuildRequest,
    &GuildActions::AcceptGuildInvite,
    &GuildActions::DenyGuildInvite,
    &GuildActions::CreateGuild,
    &GuildActions::UpdateBasicInfo,
    &GuildActions::AddGuildMessage,
    &GuildActions::UpdateMessageOfTheDay,
    &GuildActions::RetrieveGuildMessages,
    &GuildActions::RetrieveMessageOfTheDay,
    &GuildActions::AddFragmentRequest,
    &GuildActions::DonateToFragmentRequest,
    &GuildActions::RetrieveFragmentRequest,
    &GuildActions::KickPlayer,
    &GuildActions::ChangeOwner,
    &GuildActions::PromotePlayer,
    &GuildActions::DemotePlayer,
    &GuildActions::SearchRecommended,
    &GuildActions::AcceptPlayerRequest,
    &GuildActions::DenyPlayerRequest,
    &GuildActions::RetrievePlayerRequests,
    &GuildActions::CreateGuildInvite,
    &GuildActions::RemoveGuildInvite,
    &GuildActions::RetrieveGuildInvites,
    &GuildActions::StartPlayGuildRaid,
    &GuildActions::FinishPlayGuildRaid,
    &GuildActions::RetrieveGuildRaid,
    &GuildActions::RetrieveGuildRaidRanking,
    &GuildActions::CollectGuildRaidLoot,
};

}  // namespace

// The span views static storage, so it stays valid after the call.
std::span<const ActionRow* const> GuildActions::All() { return Rows; }

}  // namespace Assets::Script::Service
