/*
 * Describes guild calls as compile-time data, so that the code making a call needs no knowledge of
 * paths or answer types. Each row binds a request type and an answer type to a method name, a path
 * family, an action literal and an overlay rule. A service method picks a row and supplies a
 * matching request; the row's template arguments then decide which record and which callback type
 * the compiler accepts. The rows hold no mutable state and depend on no call order, but the two
 * shared constants must stay above them, since their initializers use both.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AcceptPlayerRequestTO.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/AddGuildMessageTO.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/ChatMessageModel.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/CollectGuildRaidLootTO.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/DemoteFromAdmTO.h"
#include "net/records/guild/DenyGuildInviteTO.h"
#include "net/records/guild/DenyPlayerRequestTO.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FinishPlayGuildRaidTO.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/GuildRaidAndRankingModel.h"
#include "net/records/guild/LeaveGuildTO.h"
#include "net/records/guild/MessageOfTheDayModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"
#include "net/records/guild/PromoteToGuildAdmTO.h"
#include "net/records/guild/RemoveGuildInviteTO.h"
#include "net/records/guild/RemoveGuildPlayerTO.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/records/guild/RetrieveGuildInviteTO.h"
#include "net/records/guild/RetrieveGuildMessageTO.h"
#include "net/records/guild/RetrieveGuildRaidGlobalRankingTO.h"
#include "net/records/guild/RetrieveGuildRaidTO.h"
#include "net/records/guild/RetrieveMessageOfTheDayTO.h"
#include "net/records/guild/RetrievePlayerRequestTO.h"
#include "net/records/guild/RetrieveRequestTO.h"
#include "net/records/guild/SearchRecommendedTO.h"
#include "net/records/guild/StartPlayGuildRaidTO.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "net/records/guild/UpdateGuildOwnerTO.h"
#include "net/records/guild/UpdateMessageOfTheDayTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/ServiceAction.h"

namespace Assets::Script::Service {

using Corvane::Network::Service::ActionRow;
using Corvane::Network::Service::ServiceAction;

// The server's guild actions, one row each: the facade method, the action literal of its path in
// the family "api/guild", the request record (std::string: the argument text itself) and the
// answer record (none: the plain envelope). Every guild action leaves the overlay to its caller's
// autoHandleLoading and has no offline answer. A new action is a new row here and, in
// GuildService, a method that fills the row's request from its arguments and hands it to the row.
struct GuildActions {
    // Every row passes this as its path family, so changing the literal moves the whole table at
    // once. It has to be declared before the rows because a static member's in-class initializer
    // can name only members declared earlier.
    static constexpr std::string_view Guild = "api/guild";
    // A short alias for the overlay rule that every row passes last. A row needing another rule
    // would name that Overlay value in its own initializer and leave this constant alone.
    static constexpr auto Caller = Corvane::Network::Service::Overlay::Caller;

    // Shares both its request and its answer type with RetrieveBasicInfo. The compiler therefore
    // can't notice if the two rows are swapped in a call; only the action literal tells them
    // apart.
    static constexpr ServiceAction<TO::Guild::Retrieve::RetrieveGuildByIdTO, POCO::Guild::GuildModel> RetrieveGuildById{
        "RetrieveGuildById", Guild, "retrieve_by_id", Caller};
    // The request record is the full retrieval's, ClearNews included, so the method using this row
    // has to choose a value for that flag too.
    static constexpr ServiceAction<TO::Guild::Retrieve::RetrieveGuildByIdTO, POCO::Guild::GuildModel> RetrieveBasicInfo{
        "RetrieveBasicInfo", Guild, "retrieve_guild_basic_info", Caller};
    // The method name and the action literal differ here: joining is sent as add_guild_player.
    // Renaming the method must leave the literal alone, as it is part of the request path.
    static constexpr ServiceAction<TO::Guild::Player::AddGuildPlayerTO> JoinGuild{
        "JoinGuild", Guild, "add_guild_player", Caller};
    static constexpr ServiceAction<TO::Guild::Player::LeaveGuildTO> LeaveGuild{
        "LeaveGuild", Guild, "leave_guild", Caller};
    // The only row whose request is plain text instead of a record. The method must hand over a
    // shared string, not a filled TO object.
    static constexpr ServiceAction<std::string, POCO::Guild::GuildModelList> SearchByName{
        "SearchByName", Guild, "search_guild", Caller};
    // The request runs from player to guild, and its literal says create_player_request.
    // CreateGuildInvite below is the opposite direction, from guild to player, with its own record
    // and literal.
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::CreatePlayerRequestTO> CreateGuildRequest{
        "CreateGuildRequest", Guild, "create_player_request", Caller};
    // Accepting and denying an invite use separate request types although both are filled with the
    // same two ids. Pairing one's record with the other's row therefore fails to compile.
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::AcceptGuildInviteTO> AcceptGuildInvite{
        "AcceptGuildInvite", Guild, "accept_guild_invite", Caller};
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::DenyGuildInviteTO> DenyGuildInvite{
        "DenyGuildInvite", Guild, "deny_guild_invite", Caller};
    // Answers with a GuildModel, so the caller gets the new guild in the same reply. The request
    // type lives in the TO::CreateGuild namespace, not in TO::Guild like most of its neighbours.
    static constexpr ServiceAction<TO::CreateGuild::CreateGuildTO, POCO::Guild::GuildModel> CreateGuild{
        "CreateGuild", Guild, "create_guild", Caller};
    static constexpr ServiceAction<TO::Guild::Update::UpdateGuildBasicInfoTO, POCO::Guild::GuildModel> UpdateBasicInfo{
        "UpdateBasicInfo", Guild, "update_guild_basic_info", Caller};
    static constexpr ServiceAction<TO::Guild::Message::AddGuildMessageTO,
                                   POCO::Guild::ChatMessageModel>
        AddGuildMessage{"AddGuildMessage", Guild, "add_guild_message", Caller};
    // Answers with a ChatMessageModel, the same type AddGuildMessage gives, and not with the
    // MessageOfTheDayModel that RetrieveMessageOfTheDay returns. A callback written for one of the
    // two message-of-the-day rows doesn't fit the other.
    static constexpr ServiceAction<TO::Guild::Message::UpdateMessageOfTheDayTO,
                                   POCO::Guild::ChatMessageModel>
        UpdateMessageOfTheDay{"UpdateMessageOfTheDay", Guild, "update_message_of_the_day", Caller};
    // Returns the list form of the model that AddGuildMessage returns singly. The literal is the
    // shorter retrieve_messages, without the word guild.
    static constexpr ServiceAction<TO::Guild::Message::RetrieveGuildMessageTO,
                                   POCO::Guild::ChatMessageModelList>
        RetrieveGuildMessages{"RetrieveGuildMessages", Guild, "retrieve_messages", Caller};
    static constexpr ServiceAction<TO::RetrieveMessageOfTheDayTO,
                                   POCO::Guild::MessageOfTheDayModel>
        RetrieveMessageOfTheDay{"RetrieveMessageOfTheDay", Guild, "retrieve_message_of_the_day", Caller};
    static constexpr ServiceAction<TO::Guild::AddFragmentRequestTO,
                                   POCO::Guild::FragmentRequestModel>
        AddFragmentRequest{"AddFragmentRequest", Guild, "add_fragment_request", Caller};
    // The answer is the same FragmentRequestModel type that AddFragmentRequest gives, so one
    // handler can process both replies. The record type is spelled Donato, while the row and the
    // literal say Donate.
    static constexpr ServiceAction<TO::Guild::DonatoToFragmentRequestTO,
                                   POCO::Guild::FragmentRequestModel>
        DonateToFragmentRequest{"DonateToFragmentRequest", Guild, "donate_to_fragment_request", Caller};
    // The literal is the general retrieve_requests, but the answer type is specific to fragment
    // requests. Join requests from players go through RetrievePlayerRequests instead.
    static constexpr ServiceAction<TO::Guild::RetrieveRequestTO,
                                   POCO::Guild::FragmentRequestModelList>
        RetrieveFragmentRequest{"RetrieveFragmentRequest", Guild, "retrieve_requests", Caller};
    // Another row whose name and literal differ: kicking is sent as remove_guild_player, whereas a
    // player who leaves by choice uses leave_guild and a different record.
    static constexpr ServiceAction<TO::Guild::Player::RemoveGuildPlayerTO> KickPlayer{
        "KickPlayer", Guild, "remove_guild_player", Caller};
    static constexpr ServiceAction<TO::Guild::Update::UpdateGuildOwnerTO> ChangeOwner{
        "ChangeOwner", Guild, "change_guild_owner", Caller};
    static constexpr ServiceAction<TO::Guild::Player::PromoteToGuildAdmTO> PromotePlayer{
        "PromotePlayer", Guild, "promote_guild_adm", Caller};
    static constexpr ServiceAction<TO::Guild::Player::DemoteFromAdmTO> DemotePlayer{
        "DemotePlayer", Guild, "demote_guild_adm", Caller};
    static constexpr ServiceAction<TO::Guild::SearchRecommendedTO, POCO::Guild::GuildModelList> SearchRecommended{
        "SearchRecommended", Guild, "search_recommended_guild", Caller};
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::AcceptPlayerRequestTO> AcceptPlayerRequest{
        "AcceptPlayerRequest", Guild, "accept_player_request", Caller};
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::DenyPlayerRequestTO> DenyPlayerRequest{
        "DenyPlayerRequest", Guild, "deny_player_request", Caller};
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::RetrievePlayerRequestTO,
                                   POCO::Guild::PlayerRequestToGuildModelList>
        RetrievePlayerRequests{"RetrievePlayerRequests", Guild, "retrieve_player_request", Caller};
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::CreateGuildInviteTO> CreateGuildInvite{
        "CreateGuildInvite", Guild, "create_guild_invite", Caller};
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::RemoveGuildInviteTO> RemoveGuildInvite{
        "RemoveGuildInvite", Guild, "remove_guild_invite", Caller};
    static constexpr ServiceAction<TO::Guild::InviteAndRequest::RetrieveGuildInviteTO,
                                   POCO::Guild::GuildInviteToPlayerModelList>
        RetrieveGuildInvites{"RetrieveGuildInvites", Guild, "retrieve_guild_invite", Caller};
    // No answer record, so success brings only the plain envelope. Rewards arrive with the
    // FinishPlayGuildRaid and CollectGuildRaidLoot rows, which both answer with RewardInfo.
    static constexpr ServiceAction<TO::Guild::Raid::StartPlayGuildRaidTO> StartPlayGuildRaid{
        "StartPlayGuildRaid", Guild, "start_play_guild_raid", Caller};
    static constexpr ServiceAction<TO::Guild::Raid::FinishPlayGuildRaidTO, POCO::RewardInfo> FinishPlayGuildRaid{
        "FinishPlayGuildRaid", Guild, "finish_play_guild_raid", Caller};
    static constexpr ServiceAction<TO::Guild::Raid::RetrieveGuildRaidTO,
                                   POCO::Guild::GuildRaidAndRankingModel>
        RetrieveGuildRaid{"RetrieveGuildRaid", Guild, "retrieve_guild_raid", Caller};
    // The answer is a plain GuildModelList, as in the two search rows, while RetrieveGuildRaid has
    // a combined raid and ranking model of its own.
    static constexpr ServiceAction<TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO,
                                   POCO::Guild::GuildModelList>
        RetrieveGuildRaidRanking{"RetrieveGuildRaidRanking", Guild, "retrieve_guild_global_ranking", Caller};
    static constexpr ServiceAction<TO::Guild::Raid::CollectGuildRaidLootTO, POCO::RewardInfo> CollectGuildRaidLoot{
        "CollectGuildRaidLoot", Guild, "collect_guild_raid_loot", Caller};

    // Every row above, in table order.
    static std::span<const ActionRow* const> All();
};

}  // namespace Assets::Script::Service
