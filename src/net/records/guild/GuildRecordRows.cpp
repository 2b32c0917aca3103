/*
 * Adds a row to the caller's formatter table for the guild, guild chat and guild raid types that
 * travel between client and server. The work is split in two: one function adds the models and the
 * lists that hold them, the other adds the request records along with a few model rows that the
 * first one also has. Neither function calls the other or keeps state of its own; the table passed
 * in is all they change. Types are named only as template arguments, so a record that is included
 * above but has no Add line gets no row from here.
 */
#include "net/records/guild/GuildRecordRows.h"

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
#include "net/records/guild/FragmentDonatorModel.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildMessageType.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/GuildPrivilege.h"
#include "net/records/guild/GuildRaidAndRankingModel.h"
#include "net/records/guild/GuildRaidModel.h"
#include "net/records/guild/GuildRaidPlayerContributionModel.h"
#include "net/records/guild/LeaveGuildTO.h"
#include "net/records/guild/MessageOfTheDayModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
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
#include "net/records/guild/UpdateGuildAvatarTO.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "net/records/guild/UpdateGuildCountryTO.h"
#include "net/records/guild/UpdateGuildDescriptionTO.h"
#include "net/records/guild/UpdateGuildIsOpenTO.h"
#include "net/records/guild/UpdateGuildMinLevelTO.h"
#include "net/records/guild/UpdateGuildNameTO.h"
#include "net/records/guild/UpdateGuildOwnerTO.h"
#include "net/records/guild/UpdateMessageOfTheDayTO.h"

namespace Corvane::Network::Records {

// The table is taken by reference, so the rows land in the caller's object and remain there after
// the return. The leading :: on the type names starts the lookup at the global namespace; without
// it, a POCO or TO namespace declared inside Corvane would be found first.
void AddGuildServerRecordRows(Wire::FormatterTable& table) {
    // A list of shared pointers is a different C++ type from its element, so it has its own Add.
    // This row is for a list of ChatMessageModel, and the ChatMessageModel row further down is for
    // a single message.
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::ChatMessageModel>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::FragmentDonatorModel>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::FragmentRequestModel>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::GuildInviteToPlayerModel>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::GuildMemberModel>>>();
    // PlayerRequestToGuildModelList declares its Requests member with exactly this type, pointer
    // included. If that member became a list of plain values, this row would no longer name its
    // type and would have to change with it.
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::PlayerRequestToGuildModel>>>();
    // GuildRaidModel declares PlayersContribution with this type, but its WireKeys is empty, so no
    // key of that record refers to the list.
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::GuildRaidPlayerContributionModel>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::GuildModel>>>();
    table.Add<::POCO::Guild::GuildMessageType>();
    table.Add<::POCO::Guild::GuildPrivilege>();
    table.Add<::POCO::Guild::ChatMessageModel>();
    table.Add<::POCO::Guild::ChatMessageModelList>();
    table.Add<::POCO::Guild::FragmentDonatorModel>();
    table.Add<::POCO::Guild::FragmentRequestModel>();
    table.Add<::POCO::Guild::FragmentRequestModelList>();
    table.Add<::POCO::Guild::GuildInviteToPlayerModel>();
    table.Add<::POCO::Guild::GuildInviteToPlayerModelList>();
    table.Add<::POCO::Guild::GuildMemberModel>();
    table.Add<::POCO::Guild::PlayerRequestToGuildModel>();
    // This record, GuildRaidModel and MessageOfTheDayModel are added like the keyed ones although
    // their key lists are empty; their WireUnread names the member that takes the elements
    // instead.
    table.Add<::POCO::Guild::GuildRaidPlayerContributionModel>();
    table.Add<::POCO::Guild::GuildRaidModel>();
    table.Add<::POCO::Guild::GuildModel>();
    table.Add<::POCO::Guild::GuildModelList>();
    table.Add<::POCO::Guild::MessageOfTheDayModel>();
    table.Add<::POCO::Guild::PlayerRequestToGuildModelList>();
    table.Add<::POCO::Guild::GuildRaidAndRankingModel>();
    table.Add<::POCO::Guild::PlayerGuildModel>();
}

// Four rows here also stand in AddGuildServerRecordRows: the invitation list, PlayerGuildModel,
// GuildInviteToPlayerModel and PlayerRequestToGuildModel. A table filled by this function alone
// therefore has them too, and a table passed to both functions gets Add called twice for each of
// the four.
void AddGuildRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<::POCO::Guild::GuildInviteToPlayerModel>>>();
    table.Add<::POCO::Guild::PlayerGuildModel>();
    table.Add<::POCO::Guild::GuildInviteToPlayerModel>();
    table.Add<::POCO::Guild::PlayerRequestToGuildModel>();
    table.Add<::TO::CreateGuild::CreateGuildTO>();
    table.Add<::TO::Guild::InviteAndRequest::AcceptGuildInviteTO>();
    table.Add<::TO::Guild::InviteAndRequest::AcceptPlayerRequestTO>();
    table.Add<::TO::Guild::InviteAndRequest::CreateGuildInviteTO>();
    table.Add<::TO::Guild::InviteAndRequest::CreatePlayerRequestTO>();
    table.Add<::TO::Guild::InviteAndRequest::DenyGuildInviteTO>();
    table.Add<::TO::Guild::InviteAndRequest::DenyPlayerRequestTO>();
    table.Add<::TO::Guild::InviteAndRequest::RemoveGuildInviteTO>();
    table.Add<::TO::Guild::InviteAndRequest::RetrieveGuildInviteTO>();
    table.Add<::TO::Guild::InviteAndRequest::RetrievePlayerRequestTO>();
    table.Add<::TO::Guild::Player::AddGuildPlayerTO>();
    table.Add<::TO::Guild::Player::DemoteFromAdmTO>();
    table.Add<::TO::Guild::Player::PromoteToGuildAdmTO>();
    table.Add<::TO::Guild::Player::RemoveGuildPlayerTO>();
    table.Add<::TO::Guild::Player::LeaveGuildTO>();
    table.Add<::TO::Guild::Retrieve::RetrieveGuildByIdTO>();
    table.Add<::TO::Guild::SearchRecommendedTO>();
    // This record carries six settings at once, while the Country, Avatar, Description, IsOpen,
    // MinLevel and Name records below carry one of them each. They are all separate types, so one
    // row cannot stand for another.
    table.Add<::TO::Guild::Update::UpdateGuildBasicInfoTO>();
    table.Add<::TO::Guild::Update::UpdateGuildCountryTO>();
    table.Add<::TO::Guild::Update::UpdateGuildOwnerTO>();
    table.Add<::TO::Guild::Update::UpdateGuildAvatarTO>();
    table.Add<::TO::Guild::Update::UpdateGuildDescriptionTO>();
    table.Add<::TO::Guild::Update::UpdateGuildIsOpenTO>();
    table.Add<::TO::Guild::Update::UpdateGuildMinLevelTO>();
    table.Add<::TO::Guild::Update::UpdateGuildNameTO>();
    table.Add<::TO::Guild::RetrieveRequestTO>();
    table.Add<::TO::Guild::DonatoToFragmentRequestTO>();
    table.Add<::TO::Guild::AddFragmentRequestTO>();
    // This request is declared directly in TO, while UpdateMessageOfTheDayTO is in
    // TO::Guild::Message. The qualified name has to follow the declaration, not the topic, or the
    // line does not compile.
    table.Add<::TO::RetrieveMessageOfTheDayTO>();
    table.Add<::TO::Guild::Message::RetrieveGuildMessageTO>();
    table.Add<::TO::Guild::Message::AddGuildMessageTO>();
    table.Add<::TO::Guild::Message::UpdateMessageOfTheDayTO>();
    table.Add<::TO::Guild::Raid::CollectGuildRaidLootTO>();
    table.Add<::TO::Guild::Raid::FinishPlayGuildRaidTO>();
    table.Add<::TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO>();
    table.Add<::TO::Guild::Raid::RetrieveGuildRaidTO>();
    table.Add<::TO::Guild::Raid::StartPlayGuildRaidTO>();
}

}  // namespace Corvane::Network::Records
