/*
 * Plays both sides of a fragment donation: requests sent straight to the server as Bren, and taps
 * on the player's own guild screen. The first stage posts a fragment request and a chat message,
 * and the following ones wait for the client to show them, donate one fragment and compare the
 * player's count with the server's record. The chat, the raid ranking and the skills popup are
 * then opened from the same screen. Stages share the chosen piece and the count before the gift
 * through shared pointers, so they depend on running in the order they are added. The helpers
 * return null for anything absent or still animating, which the stages read as "keep waiting".
 */
#include "GuildDonationRoad.h"

#include <memory>
#include <string>
#include <vector>

#include "FriendsRoad.h"
#include "RoadScripts.h"
#include "guild/DonationQuantityPopup.h"
#include "guild/GuildDonationItem.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildRankingItem.h"
#include "guild/GuildRankingManagerPopup.h"
#include "guild/GuildSkillPopup.h"
#include "guild/GuildManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/AddGuildMessageTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Http.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/notifications/NotificationGuildChat.h"
#include "social/notifications/NotificationIconGuildFragmentRequest.h"
#include "ui/CVUIPanelType.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::UI::CVUIPanelType;

constexpr const char* ChatText = "Well met";

// Gives the panel only once its lair state has settled, so a screen still in transition looks the
// same to callers as no screen at all.
Corvane::Guild::GuildMainPanel* DonationGuildScreen() {
    Platform::GameObject* state = Platform::GameObject::Find(Corvane::UI::ToString(CVUIPanelType::LairSocialGuild));
    auto* panel = state != nullptr ? state->GetComponent<Corvane::Guild::GuildMainPanel>() : nullptr;
    return panel != nullptr && RoadScripts::LairStateSettled(CVUIPanelType::LairSocialGuild) ? panel : nullptr;
}

// The first piece the player holds fragments of; 0 when none.
int HeldPiece() {
    // The two lists run in parallel, id against quantity, and the shorter one bounds the walk.
    // With ids {4, 9} and quantities {0, 3} the result is 9, because a listed piece with nothing
    // left is passed over.
    const Corvane::Players::Player* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return 0;
    for (std::size_t i = 0; i < player->FragmentsEquipmentIds.size() && i < player->FragmentsQuantity.size(); ++i) {
        if (player->FragmentsQuantity[i] > 0) return player->FragmentsEquipmentIds[i];
    }
    return 0;
}

// Bren's entry on the guild screen.
Corvane::Guild::GuildDonationItem* BrenEntry() {
    auto* screen = DonationGuildScreen();
    if (screen == nullptr) return nullptr;
    // Rows are matched by player id rather than by the shown name, and rows without a request are
    // skipped. If Bren had several requests, the first row would be the one returned.
    for (auto* row : screen->DonationRows()) {
        if (row->Request() && row->Request()->PlayerId == FriendsRoad::AddedPlayerId()) return row;
    }
    return nullptr;
}

// Whether the entry shows its request badge, popped in to its resting size.
bool EntryBadgeLit(const Corvane::Guild::GuildDonationItem& entry) {
    for (const auto* icon : entry.GetGameObject()->GetComponentsInChildren<Corvane::Notifications::NotificationIconGuildFragmentRequest>(true)) {
        const auto* sprite = icon->NotificationSprite.Get();
        // The scale must equal the initial scale exactly, so a badge in the middle of its pop, say
        // at 0.8 of its size, does not count as lit yet.
        if (sprite != nullptr && sprite->Enabled() && icon->GetGameObject()->GetTransform().LocalScale() == icon->InitialScale()) return true;
    }
    return false;
}

// Null when the badge object is not found or lacks the component, so callers test the result
// before asking whether it shows.
Corvane::Notifications::NotificationGuildChat* ChatBadge() {
    Platform::GameObject* badge = Platform::GameObject::Find("GuildChatBadge");
    return badge != nullptr ? badge->GetComponent<Corvane::Notifications::NotificationGuildChat>() : nullptr;
}

Corvane::Guild::GuildRankingManagerPopup* RankingPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    // The cast yields null when some other kind of popup is current, so the stages that use this
    // cannot mistake another popup for the ranking.
    auto* popup = handler != nullptr ? dynamic_cast<Corvane::Guild::GuildRankingManagerPopup*>(handler->CurrentPopup()) : nullptr;
    return popup != nullptr && !popup->IsAnimating() ? popup : nullptr;
}

// An unset label reads as "?", which lets the log lines below be put together without testing each
// label first.
std::string Plain(const Platform::ObjectRef<Platform::UI::Label>& label) { return label ? label->PlainText() : std::string("?"); }

// Works like RankingPopup: null for no popup, another kind of popup, or one that is still
// animating.
Corvane::Guild::GuildSkillPopup* SkillsPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    auto* popup = handler != nullptr ? dynamic_cast<Corvane::Guild::GuildSkillPopup*>(handler->CurrentPopup()) : nullptr;
    return popup != nullptr && !popup->IsAnimating() ? popup : nullptr;
}

// A request sent as Bren, standing in for his device.
template <class T>
std::shared_ptr<Platform::HttpRequest> AsBren(const std::string& action, const T& body) {
    // The action becomes the last part of the path, so "add_guild_message" is posted to
    // api/guild/add_guild_message behind the client's own prefix. Sending through Http directly
    // keeps Bren's call out of the player's request flow; the player's client has to learn of it
    // from the server.
    auto data = Platform::HttpRequestData::Post(Corvane::Network::Service::RequestHandler::UrlPrefix + "api/guild/" + action,
                                                Wire::MessagePackSerializer::Serialize(body), {{"Content-Type", "application/x-msgpack"}});
    data.TimeoutSeconds = 10;
    // The caller keeps the returned handle and polls it for completion and status.
    return Platform::Http::Send(std::move(data));
}

}  // namespace

void GuildDonationRoad::Add(Road& road) {
    RoadStage ask;
    ask.Name = "Bren asks the guild for fragments and writes to its chat";
    ask.FrameBudget = 300;
    // The begin and done steps run after Add has returned, so what they share lives on the heap
    // and is captured by value as a pointer.
    auto sent = std::make_shared<std::vector<std::shared_ptr<Platform::HttpRequest>>>();
    // Chosen when the first stage begins and read by the later stages up to the server check; 0
    // until then.
    auto piece = std::make_shared<int>(0);
    ask.Begin = [sent, piece] {
        // Everything the two requests need is checked before either is sent: a guild with an id,
        // Bren's id from the friends list, and a piece the player can give. A missing one ends the
        // step with its reason and leaves the server untouched.
        const auto* guilds = Corvane::Guild::GuildManager::Instance();
        if (guilds == nullptr || !guilds->Guild || !guilds->Guild->Id) return std::string("no guild to ask");
        if (FriendsRoad::AddedPlayerId().empty()) return std::string("no id of Bren from the friends list");
        *piece = HeldPiece();
        if (*piece == 0) return std::string("the player holds no fragments to give");
        TO::Guild::AddFragmentRequestTO request;
        request.Id = guilds->Guild->Id;
        request.PlayerId = FriendsRoad::AddedPlayerId();
        // Bren asks for a piece the player already holds, since the donation stage has to be able
        // to give one away.
        request.FragmentId = *piece;
        TO::Guild::Message::AddGuildMessageTO message;
        message.Id = guilds->Guild->Id;
        message.PlayerId = FriendsRoad::AddedPlayerId();
        message.Content = ChatText;
        *sent = {AsBren("add_fragment_request", request), AsBren("add_guild_message", message)};
        return std::string();
    };
    ask.Done = [sent, logging = &road](std::string& waiting) {
        waiting = "\"add_fragment_request\" and \"add_guild_message\" to be answered";
        // Both requests are in flight together, and the stage ends only when each has answered
        // 200. One still pending keeps it waiting, while any other status, such as 500, fails the
        // road with that number.
        for (const auto& request : *sent) {
            if (!request || !request->IsDone()) return false;
            if (request->Status() != 200) {
                logging->Fail("the server refused Bren's request or message: status " + std::to_string(request->Status()));
                return false;
            }
        }
        return true;
    };
    road.Add(std::move(ask));

    RoadStage listed;
    listed.Name = "the guild screen lists Bren's request and the chat badge lights";
    // A larger budget than the other stages here, because the request and the message reach the
    // screen only through the client's news poll.
    listed.FrameBudget = 1500;
    listed.Done = [piece, logging = &road](std::string& waiting) {
        waiting = "the news poll to tell of the request and the message, the screen to list the request under its badge and the chat badge to light";
        const auto* entry = BrenEntry();
        const auto* chat = ChatBadge();
        // All the signs must hold in the same check: Bren's row is listed, its badge rests at full
        // size, and the chat badge shows with a label to read the count from.
        if (entry == nullptr || !EntryBadgeLit(*entry) || chat == nullptr || !chat->Showing() || !chat->LabelQuantityChat) return false;
        logging->Log().Line("guild", "the guild screen lists " + Plain(entry->NameLabel) + "'s request for piece " + std::to_string(*piece) +
                                         " (" + Plain(entry->FragmentLabel) + ") under its badge; the chat badge shows " +
                                         chat->LabelQuantityChat->PlainText());
        return true;
    };
    road.Add(std::move(listed));

    // Holds the player's count of the piece just before the gift; set when the donation popup is
    // seen and used in the next stage's log line.
    auto before = std::make_shared<int>(0);
    road.Add(RoadScripts::TapFound(
        "open the donation popup from Bren's request", "GuildDonationItem",
        []() -> Platform::GameObject* {
            // The row is looked up when the tap is due instead of being kept from the previous
            // stage, so a rebuilt list cannot leave a stale pointer here.
            auto* entry = BrenEntry();
            return entry != nullptr ? entry->GetGameObject() : nullptr;
        },
        300,
        [piece, before, logging = &road] {
            const auto* handler = Corvane::UI::PopupHandler::Instance();
            auto* popup = handler != nullptr ? dynamic_cast<Corvane::Guild::DonationQuantityPopup*>(handler->CurrentPopup()) : nullptr;
            // The popup must offer exactly 1, because the next stage presses the donate button
            // without changing the quantity and then expects one received fragment.
            if (popup == nullptr || popup->IsAnimating() || popup->Quantity() != 1) return false;
            const Corvane::Players::Player* player = Corvane::Players::PlayerHandler::CurrentPlayer();
            *before = player != nullptr ? player->FragmentQuantityById(*piece) : 0;
            logging->Log().Line("guild", "the donation popup offers " + Plain(popup->RequesterLabel) + " 1 of the player's " +
                                             std::to_string(*before) + " fragments of piece " + std::to_string(*piece));
            return true;
        },
        "the donation popup to show Bren's request"));
    road.Add(RoadScripts::Tap("give Bren one fragment", "DonateButton", 600,
                              [piece, before, logging = &road] {
                                  const auto* handler = Corvane::UI::PopupHandler::Instance();
                                  const auto* entry = BrenEntry();
                                  const Corvane::Players::Player* player = Corvane::Players::PlayerHandler::CurrentPlayer();
                                  // The popup must be closed, the entry must count exactly 1
                                  // received fragment, and its badge must no longer be lit. The
                                  // exact 1 holds because the request was made by this road and
                                  // nobody has given to it before. The player's own count is only
                                  // logged here, for example 11 of 12; the next stage compares it
                                  // with the server.
                                  if (handler == nullptr || handler->CurrentPopup() != nullptr || entry == nullptr || player == nullptr ||
                                      !entry->Request() || entry->Request()->ReceivedQuantity != 1 || EntryBadgeLit(*entry)) {
                                      return false;
                                  }
                                  logging->Log().Line("guild", "Bren was given a fragment: the entry reads " + Plain(entry->FragmentLabel) +
                                                                   ", its badge fell, the player holds " +
                                                                   std::to_string(player->FragmentQuantityById(*piece)) + " of " +
                                                                   std::to_string(*before));
                                  return true;
                              },
                              "\"donate_to_fragment_request\" to be answered, the popup closed and the entry's badge gone"));
    road.Add(RoadScripts::ServerRecordAgrees(
        road, "the server holds the player's fragments after the gift", "guild",
        [piece] { return "the player's " + std::to_string(Corvane::Players::PlayerHandler::CurrentPlayer()->FragmentQuantityById(*piece)) +
                         " fragments of piece " + std::to_string(*piece); },
        [piece](const POCO::PlayerModel& record) {
            // Taken from the live player at the moment of comparison, not worked out from the
            // count before the gift, so the check is whether client and server agree.
            const int local = Corvane::Players::PlayerHandler::CurrentPlayer()->FragmentQuantityById(*piece);
            // A record without a fragment list is walked as an empty one. The conditional yields a
            // vector of its own, which the range-for keeps alive for the whole loop.
            for (const auto& f : record.Fragments ? *record.Fragments : std::vector<std::shared_ptr<POCO::Fragment>>{}) {
                if (f && f->Id == *piece) {
                    // An empty string means agreement, and any other text describes the
                    // difference. With 11 on both sides the result is empty; with 12 on the server
                    // and 11 here it names both numbers.
                    return f->Quantity == local ? std::string()
                                                : "the server holds " + std::to_string(f->Quantity) + " fragments, the player " + std::to_string(local);
                }
            }
            return std::string("the server holds no fragments of the piece");
        }));
    road.Add(RoadScripts::Tap("open the guild's chat", "GuildChatButton", 300,
                              [logging = &road] {
                                  auto* screen = DonationGuildScreen();
                                  const auto* chat = ChatBadge();
                                  // The badge was seen lit in an earlier stage, so finding it out
                                  // here shows that opening the chat cleared it. At least one row
                                  // is needed as well, so an open but still empty chat keeps the
                                  // stage waiting.
                                  if (screen == nullptr || chat == nullptr || chat->Showing() || screen->ChatRows().empty()) return false;
                                  std::string rows;
                                  // The separator goes in front of every row but the first, giving
                                  // "a, b" with no trailing comma.
                                  for (auto* row : screen->ChatRows()) rows += (rows.empty() ? "" : ", ") + row->PlainText();
                                  logging->Log().Line("guild", "the guild's chat shows [" + rows + "]; its badge fell");
                                  return true;
                              },
                              "the chat to show Bren's message and its badge to fall"));
    road.Add(RoadScripts::Tap("open the guilds' raid ranking", "GuildRankingButton", 600,
                              [logging = &road] {
                                  const auto* popup = RankingPopup();
                                  // The popup can be open before the server has answered, so an
                                  // empty list counts as not ready yet.
                                  if (popup == nullptr || popup->Rows().empty()) return false;
                                  std::string rows;
                                  for (const auto* row : popup->Rows()) {
                                      // Labels reading 1, Wolves and 340 become "1. Wolves (340
                                      // points)".
                                      rows += (rows.empty() ? "" : ", ") + Plain(row->PositionLabel) + ". " + Plain(row->NameLabel) + " (" +
                                              Plain(row->PointsLabel) + " points)";
                                  }
                                  logging->Log().Line("guild", "the guilds' raid ranking lists [" + rows + "]");
                                  return true;
                              },
                              "\"retrieve_guild_global_ranking\" to be answered and the ranking popup to list the guilds"));
    road.Add(RoadScripts::TapFound(
        "close the guilds' raid ranking", "CloseButton",
        []() -> Platform::GameObject* {
            // The button is taken from the open ranking popup itself, and null is returned until
            // that popup is at rest and has one.
            const auto* popup = RankingPopup();
            return popup != nullptr && popup->CancelButtonBehaviour ? popup->CancelButtonBehaviour->GetGameObject() : nullptr;
        },
        300,
        [] {
            // No popup may remain and the guild screen must be settled again, because the next
            // stage taps a button on that screen.
            const auto* handler = Corvane::UI::PopupHandler::Instance();
            return handler != nullptr && handler->CurrentPopup() == nullptr && DonationGuildScreen() != nullptr;
        },
        "the ranking popup to close over the guild screen"));
    road.Add(RoadScripts::Tap("open the guild's skills", "GuildSkillsButton", 600,
                              [logging = &road] {
                                  auto* popup = SkillsPopup();
                                  if (popup == nullptr) return false;
                                  std::string skills;
                                  // The popup's labels are gathered from its whole object tree, so
                                  // the log holds its title and button texts along with whatever
                                  // else it shows. The texts are recorded and not compared with
                                  // anything.
                                  for (auto* label : popup->GetGameObject()->GetComponentsInChildren<Platform::UI::Label>()) {
                                      skills += (skills.empty() ? "" : ", ") + label->PlainText();
                                  }
                                  logging->Log().Line("guild", "the guild's skills popup shows [" + skills + "]");
                                  return true;
                              },
                              "the guild's skills popup to open"));
    road.Add(RoadScripts::TapFound(
        "close the guild's skills", "CloseButton",
        []() -> Platform::GameObject* {
            // Closed in the same way as the ranking, through the popup's own cancel button.
            const auto* popup = SkillsPopup();
            return popup != nullptr && popup->CancelButtonBehaviour ? popup->CancelButtonBehaviour->GetGameObject() : nullptr;
        },
        300,
        [] {
            // The road ends on the settled guild screen with no popup over it, which is the state
            // that stages added afterwards start from.
            const auto* handler = Corvane::UI::PopupHandler::Instance();
            return handler != nullptr && handler->CurrentPopup() == nullptr && DonationGuildScreen() != nullptr;
        },
        "the skills popup to close over the guild screen"));
}
