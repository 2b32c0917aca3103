/*
 * Builds the road that walks a player through the lair's social screens: mailbox, guild, members,
 * the owner's changes and the avatar. Helpers in the unnamed namespace look up the screen or popup
 * now shown and give null until it is ready, so stages can poll them. The Add methods queue stages
 * whose lambdas run later, and values noted by one stage reach the next through shared pointers
 * made at build time. Stages depend on the screen the one before leaves open, so the order set in
 * Build matters. Several are wrapped to log a line or to fail the road when a figure does not add
 * up.
 */
#include "SocialRoad.h"

#include <memory>
#include <string>

#include "AccountLinkRoad.h"
#include "FriendsRoad.h"
#include "GuildDonationRoad.h"
#include "GuildRaidRoad.h"
#include "GuildSearchRoad.h"
#include "RoadScripts.h"
#include "SettingsRoad.h"
#include "platform/engine/GameObject.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/Object.h"
#include "platform/net/Http.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "guild/GuildEditPopup.h"
#include "guild/GuildMainPanel.h"
#include "guild/GuildManager.h"
#include "guild/GuildMemberRow.h"
#include "guild/GuildRequestRow.h"
#include "guild/IconSelectionItem.h"
#include "guild/InspectGuildMemberPopup.h"
#include "net/records/player/PlayerModel.h"
#include "guild/IconSelectionPopup.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "screens/lair/items/SchematicSet.h"
#include "screens/lair/items/SchematicSlot.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "social/mail/MailBoxPanel.h"
#include "social/notifications/NotificationManager.h"
#include "ui/PopupHandler.h"
#include "social/notifications/NotificationIconGuildFragmentRequest.h"
#include "social/notifications/NotificationIconGuildMenu.h"
#include "ui/CVUIPanelType.h"

using Corvane::UI::CVUIPanelType;

namespace {

// The panel is found through the game object named after its lair state, and looked up again on
// each call. A null answer covers both an absent object and one without the component; a found
// panel may still be on its way in, so the stage that opens the mailbox also asks whether the
// state has settled.
Corvane::Social::MailBoxPanel* Mailbox() {
    Platform::GameObject* state = Platform::GameObject::Find(Corvane::UI::ToString(CVUIPanelType::LairMailBox));
    return state != nullptr ? state->GetComponent<Corvane::Social::MailBoxPanel>() : nullptr;
}

// The count the mailbox button's badge shows; 0 while it is hidden.
int BadgeShown() {
    // A hidden badge, a missing label and an empty text count as 0, so a badge that goes out after
    // its last message reads as a fall from 1 to 0. Other text must start with a number, as
    // std::stoi throws when it finds none.
    Platform::GameObject* holder = Platform::GameObject::Find("MailBadgeHolder");
    if (holder == nullptr || !holder->ActiveInHierarchy()) return 0;
    const auto* label = holder->GetComponent<Platform::UI::Label>();
    return label != nullptr && !label->Text().empty() ? std::stoi(label->Text()) : 0;
}

int SocialGold() {
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player->SoftCurrency() : 0;
}

// The first listed message that carries a gift.
Corvane::Social::MailBoxItem* GiftEntry() {
    auto* mailbox = Mailbox();
    if (mailbox == nullptr) return nullptr;
    for (const auto& ref : mailbox->Items) {
        auto* item = ref.Get();
        if (item != nullptr && item->GetGameObject()->ActiveInHierarchy() && item->ContainsRewards) return item;
    }
    return nullptr;
}

// What the collection is measured against: the badge on the hub, the gift and the gold before it.
struct SocialBefore {
    int Gold = 0;
    int Badge = 0;
    // The gold part of the gift alone, 0 when the message has no rewards object.
    int Gift = 0;
    // Tells the message apart by number, since its entry leaves the list once the gift is
    // collected.
    int Id = 0;
};

// Whether the badge object of that name shows, popped in to its resting size.
template <class Icon>
bool BadgeLit(const char* name) {
    // Icon is the component that holds the badge's sprite and its resting scale. While the badge
    // is still popping in, its scale differs from that size and the answer is false, so a stage
    // waiting for the badge ends after the animation. False therefore also covers a missing,
    // hidden or disabled badge, and a stage waiting for it to go out needs a second condition
    // beside this one.
    Platform::GameObject* badge = Platform::GameObject::Find(name);
    if (badge == nullptr || !badge->ActiveInHierarchy()) return false;
    const auto* icon = badge->GetComponent<Icon>();
    const auto* sprite = icon != nullptr ? icon->NotificationSprite.Get() : nullptr;
    return sprite != nullptr && sprite->Enabled() && badge->GetTransform().LocalScale() == icon->InitialScale();
}

// Whether the hub's guild button shows its badge.
bool GuildBadgeLit() { return BadgeLit<Corvane::Notifications::NotificationIconGuildMenu>("GuildBadge"); }

// The guild screen once it is shown and has listed the player's guild.
Corvane::Guild::GuildMainPanel* SocialGuildScreen() {
    // Null covers a missing object or panel, a state that has not settled and a list without
    // member rows. Callers that get a pointer can read the rows at once, and a stage can use the
    // null test as its whole condition.
    Platform::GameObject* state = Platform::GameObject::Find(Corvane::UI::ToString(CVUIPanelType::LairSocialGuild));
    auto* panel = state != nullptr ? state->GetComponent<Corvane::Guild::GuildMainPanel>() : nullptr;
    return panel != nullptr && RoadScripts::LairStateSettled(CVUIPanelType::LairSocialGuild) && !panel->MemberRows().empty() ? panel : nullptr;
}

// The member popup on top once it has shown its member.
Corvane::Guild::InspectGuildMemberPopup* SocialMemberPopup() {
    // The cast gives null when another kind of popup is on top, and also when there is none. A
    // popup that is still moving or has no member id yet counts as not open, so the labels are
    // read after it has been given its member.
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    auto* popup = handler != nullptr ? dynamic_cast<Corvane::Guild::InspectGuildMemberPopup*>(handler->CurrentPopup()) : nullptr;
    return popup != nullptr && !popup->IsAnimating() && !popup->MemberId().empty() ? popup : nullptr;
}

// The question mark keeps a log line whole when a label is not set; no stage's outcome is decided
// by this text.
std::string PlainText(const Platform::ObjectRef<Platform::UI::Label>& label) { return label ? label->PlainText() : std::string("?"); }

// The guild's schematics once shown, in the guild's mode, with their rows laid out.
Corvane::Lair::Items::SchematicsPanel* GuildSchematics() {
    // Being settled is not enough: the panel must also be in the guild's mode, done loading and
    // have rows, or the slot search below would run over an unfinished list or one of another
    // mode.
    auto* recipes = Corvane::Lair::Items::SchematicsPanel::Instance();
    return recipes != nullptr && RoadScripts::LairStateSettled(CVUIPanelType::LairCraftRecipes) && recipes->GuildMode() &&
                   !recipes->Loading() && recipes->ActiveRows() > 0
               ? recipes
               : nullptr;
}

// The first shown schematic of a piece whose fragments the player holds some of.
Corvane::Lair::Items::SchematicSlot* HeldFragmentSlot() {
    const auto* recipes = GuildSchematics();
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    const auto* player = handler != nullptr ? handler->Player.get() : nullptr;
    if (recipes == nullptr || player == nullptr) return nullptr;
    // Goes row by row and slot by slot and returns the first match, so the same piece is found
    // again while the list stands. Hidden rows, empty slots and slots without a piece are skipped,
    // which is why a caller may read the returned slot's piece without a test.
    for (const auto& row : recipes->AllSchematicSets()) {
        if (row.Get() == nullptr || !row->GetGameObject()->ActiveInHierarchy()) continue;
        for (const auto& slot : row->Slots) {
            const auto* piece = slot.Get() != nullptr ? slot->Equipment : nullptr;
            if (piece != nullptr && player->FragmentQuantityById(piece->Id) >= 0) return slot.Get();
        }
    }
    return nullptr;
}

// Searches the live objects by type, where the other popup helpers ask the popup handler for its
// current one. The active and animation tests pick out the one that is shown and at rest.
Corvane::Lair::Items::RequestSelectedSetPopup* SetPopup() {
    for (auto* popup : Platform::Object::FindObjectsOfType<Corvane::Lair::Items::RequestSelectedSetPopup>()) {
        if (popup->GetGameObject()->ActiveInHierarchy() && !popup->IsAnimating()) return popup;
    }
    return nullptr;
}

// The guild's member other than the player, as the guild client holds it; none when it is alone.
std::shared_ptr<POCO::Guild::GuildMemberModel> OtherMember() {
    // Reads the guild client's model and not the rows on the screen, so a stage can compare the
    // two. With two members the first one that is not the player is the other one; after the
    // removal the loop finds nobody, and the null answer is what the removal stage waits for.
    const auto* guilds = Corvane::Guild::GuildManager::Instance();
    if (guilds == nullptr || !guilds->Guild || !guilds->Guild->Members) return nullptr;
    for (const auto& member : *guilds->Guild->Members) {
        if (member && member->PlayerId != guilds->LocalPlayerId()) return member;
    }
    return nullptr;
}

Corvane::Guild::GuildEditPopup* EditPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    auto* popup = handler != nullptr ? dynamic_cast<Corvane::Guild::GuildEditPopup*>(handler->CurrentPopup()) : nullptr;
    return popup != nullptr && !popup->IsAnimating() ? popup : nullptr;
}

// What the member popup offers: the member, its rank and the two buttons with whether they take a tap.
std::string MemberPopupShows(const Corvane::Guild::InspectGuildMemberPopup& popup) {
    const auto state = [](const Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>& button) {
        return std::string(button && button->IsActive() ? "active" : "inactive");
    };
    return PlainText(popup.MemberNameLabel) + ", " + PlainText(popup.PrivilegeLabel) + "; promote (" + state(popup.PromoteButtonBehavior) +
           "), '" + PlainText(popup.DemoteButtonLabel) + "' (" + state(popup.DemoteButtonBehavior) + ")";
}

// Asks for the notification as it is stored, where BadgeLit looks at what is drawn. The request
// stage needs both to be gone, as a badge that is merely hidden or still scaling would pass the
// second test.
bool RequestBadgeStored() {
    const auto* notifications = Corvane::Notifications::NotificationManager::Instance();
    return notifications != nullptr &&
           notifications->HasGuildNotification(std::string(Corvane::Guild::GuildManager::RequestFragmentBadge));
}

Corvane::Guild::IconSelectionPopup* IconPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    auto* popup = handler != nullptr ? dynamic_cast<Corvane::Guild::IconSelectionPopup*>(handler->CurrentPopup()) : nullptr;
    return popup != nullptr && !popup->IsAnimating() ? popup : nullptr;
}

// A missing handler gives false, so a stage that waits for the popups to close keeps waiting
// instead of taking the absence for success.
bool NoPopupOpen() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr && handler->OpenCount() == 0;
}

// The icon popup's title, as the English table has it.
constexpr const char* IconPopupTitle = "Choose your icon";

// The -1 for no player is also the value that stands for nothing picked yet, so the picking stage
// tests for it before it compares the two.
int AvatarId() {
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player->AvatarId() : -1;
}

}  // namespace

// From the top bar's avatar, the picture list opens; a picture other than the player's own is
// picked and confirmed, and the server's answer gives the player that avatar.
void SocialRoad::AddAvatarChoice(Road& road) {
    // Shared by the finder, which writes the picture's number, and by the done test and log line,
    // which read it. It is made here on the heap because the lambdas outlive this call.
    auto picked = std::make_shared<int>(-1);
    RoadStage open = RoadScripts::Tap("open the avatar pictures", "PlayerAvatarButton", 300,
                                      [logging = &road] {
                                          auto* popup = IconPopup();
                                          if (popup == nullptr || popup->Items().empty()) return false;
                                          logging->Log().Line("avatar", "the picture list shows " +
                                                                            std::to_string(popup->Items().size()) +
                                                                            " player pictures; the player's is " +
                                                                            std::to_string(AvatarId()));
                                          return true;
                                      },
                                      "the icon selection popup to list the player's pictures");
    open.ExpectedPopups = {IconPopupTitle};
    road.Add(std::move(open));
    // Once a picture is picked the popup's confirm takes a tap, and the player's hand answers it.
    RoadStage pick = RoadScripts::TapFound("pick another picture", "IconEntry",
                                           [picked]() -> Platform::GameObject* {
                                               auto* popup = IconPopup();
                                               if (popup == nullptr) return nullptr;
                                               // Takes the first picture that is not the player's
                                               // own: with picture 1 worn and pictures 1, 2 and 3
                                               // listed, it notes 2 and returns that entry. Another
                                               // number is needed because the stage ends when the
                                               // player's avatar equals the noted one, and the
                                               // current picture would meet that without an answer
                                               // from the server.
                                               for (const auto& ref : popup->Items()) {
                                                   const auto* item = ref.Get();
                                                   if (item != nullptr && item->IconId != AvatarId()) {
                                                       *picked = item->IconId;
                                                       return const_cast<Platform::GameObject*>(item->GetGameObject());
                                                   }
                                               }
                                               return nullptr;
                                           },
                                           600, [picked] { return *picked != -1 && NoPopupOpen() && AvatarId() == *picked; },
                                           "the picture to be picked and confirmed, \"update_avatar\" answered and the player to take it");
    pick.ExpectedPopups = {IconPopupTitle};
    // The copy is taken before pick.Done is replaced, and the new function holds it by value; the
    // stage object itself is moved into the road further down, so a reference to it would not
    // last.
    auto done = pick.Done;
    pick.Done = [done, picked, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("avatar", "the player's avatar is now picture " + std::to_string(*picked));
        return true;
    };
    road.Add(std::move(pick));
    road.Add(RoadScripts::ServerRecordAgrees(
        road, "the server holds the avatar", "avatar", [] { return "the avatar is picture " + std::to_string(AvatarId()); },
        [](const POCO::PlayerModel& record) {
            // An empty text means that the record agrees; otherwise the text names both numbers
            // for the report.
            return record.AvatarId == AvatarId() ? std::string()
                                                 : "the server holds picture " + std::to_string(record.AvatarId) + ", the player " +
                                                       std::to_string(AvatarId());
        }));
}

// Once the player is in a guild, its fragment request is due (the seeded player never asked one):
// the guild client raises the guild badge, which the hub's guild button shows.
void SocialRoad::AddGuildBadge(Road& road) {
    road.Add(RoadScripts::Tap("back to the lair's home from the friends screen", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub"));
    road.Add(RoadScripts::Tap("back to the social hub with a guild", "SocialButton", 300,
                              [logging = &road] {
                                  // Settled and lit are asked together, so the stage waits through
                                  // the badge's pop-in instead of ending on a hub that shows no
                                  // badge yet.
                                  if (!RoadScripts::SocialHubSettled(CVUIPanelType::LairSocialGuild) || !GuildBadgeLit()) return false;
                                  logging->Log().Line("guild", "the hub's guild badge lights: the guild's fragment request is due");
                                  return true;
                              },
                              "LairSocial to be entered on the player's guild with its guild badge lit"));
}

// The hub opens a member's own guild on its screen (its guild button leads there too): its members (the player's
// rank allows no edit), the join requests, and the fragment request button under the guild's due
// request badge; the owner's row opens the member popup, which closes back onto the screen.
void SocialRoad::AddGuildScreen(Road& road) {
    // The stage waits for the members and for the request button's badge. A later stage ends on
    // that badge having gone, which tells something only if it was seen lit first.
    RoadStage open = RoadScripts::Tap(
        "open the guild screen", "GuildButton", 300,
        [] { return SocialGuildScreen() != nullptr && BadgeLit<Corvane::Notifications::NotificationIconGuildFragmentRequest>("RequestFragmentBadge"); },
        "LairSocialGuild to be entered, list the player's guild and show the fragment request's badge");
    auto opened = open.Done;
    open.Done = [opened, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        // Cannot be null here: the stage's own condition, tested just above in the same call,
        // already required the screen.
        auto* screen = SocialGuildScreen();
        std::string rows;
        for (auto* row : screen->MemberRows()) rows += (rows.empty() ? "" : ", ") + PlainText(row->NameLabel);
        logging->Log().Line("guild", "the guild screen shows " + PlainText(screen->GuildNameLabel) + ", " + PlainText(screen->MembersLabel) +
                                         " [" + rows + "], " + PlainText(screen->RequestsLabel) + ", the trophies to the week's next guild skill point (" +
                                         PlainText(screen->TrophiesToNextPointLabel) + "), its edit button (" +
                                         (screen->CanEdit() ? "active" : "inactive") + "); the fragment request button shows the guild's due request badge");
        return true;
    };
    road.Add(std::move(open));
    RoadStage member = RoadScripts::TapFound(
        "open the owner's member popup", "GuildMemberRow",
        []() -> Platform::GameObject* {
            auto* screen = SocialGuildScreen();
            if (screen == nullptr) return nullptr;
            const auto* guilds = Corvane::Guild::GuildManager::Instance();
            // Picks the first row whose player is not the local one. The guild has two members at
            // this point, so that row is the owner's; in a bigger guild it could be another
            // member's.
            for (auto* row : screen->MemberRows()) {
                if (guilds != nullptr && row->PlayerId() != guilds->LocalPlayerId()) return row->GetGameObject();
            }
            return nullptr;
        },
        600, [] { return SocialMemberPopup() != nullptr; }, "the member popup to open");
    auto shown = member.Done;
    member.Done = [shown, logging = &road](std::string& waiting) {
        if (!shown(waiting)) return false;
        auto* popup = SocialMemberPopup();
        logging->Log().Line("guild", "from the guild screen the member popup shows " + PlainText(popup->MemberNameLabel) + ", " +
                                         PlainText(popup->PrivilegeLabel));
        return true;
    };
    road.Add(std::move(member));
    road.Add(RoadScripts::TapFound(
        "close the member popup over the guild screen", "CloseButton",
        []() -> Platform::GameObject* {
            auto* popup = SocialMemberPopup();
            return popup != nullptr && popup->CancelButtonBehaviour ? popup->CancelButtonBehaviour->GetGameObject() : nullptr;
        },
        300, [] { return NoPopupOpen() && SocialGuildScreen() != nullptr; }, "the guild screen to be on top again"));

    // The fragment request button opens the guild's schematics; a piece whose fragments the player
    // holds is asked of the guild, which takes it: the screen comes back without the request's badge.
    road.Add(RoadScripts::Tap("open the guild's schematics", "RequestFragmentButton", 600, [] { return HeldFragmentSlot() != nullptr; },
                              "the schematics to open in the guild's mode with a piece whose fragments the player holds"));
    // Carries the piece's number from the finder to the log line of the request stage, which runs
    // after the schematics have made way for the guild screen.
    auto asked = std::make_shared<int>(0);
    road.Add(RoadScripts::TapFound(
        "choose the piece to ask fragments of", "Schematic-Slot",
        [asked]() -> Platform::GameObject* {
            auto* slot = HeldFragmentSlot();
            if (slot == nullptr) return nullptr;
            *asked = slot->Equipment->Id;
            return slot->GetGameObject();
        },
        300,
        [] {
            const auto* popup = SetPopup();
            return popup != nullptr && popup->Details.GuildMode && popup->Details.CreateEnabled && popup->Details.Chosen != nullptr;
        },
        "the set popup to offer the piece's request"));
    RoadStage request = RoadScripts::Tap(
        "ask the guild for the piece's fragments", "CreateButton", 600,
        [] {
            // The guild screen must be back before the badge counts as gone, because BadgeLit also
            // answers false when the badge object cannot be found or is hidden with its screen.
            // The stored notification is asked as well, so the stage ends on the client's state
            // and not on the drawing alone.
            return SocialGuildScreen() != nullptr && !RequestBadgeStored() &&
                   !BadgeLit<Corvane::Notifications::NotificationIconGuildFragmentRequest>("RequestFragmentBadge");
        },
        "\"add_fragment_request\" to be answered, the guild screen to be back and its request badge gone");
    auto requested = request.Done;
    request.Done = [requested, asked, logging = &road](std::string& waiting) {
        if (!requested(waiting)) return false;
        logging->Log().Line("guild", "the guild took the request for fragments of piece " + std::to_string(*asked) +
                                         ": the guild screen is back and the request button's badge fell");
        return true;
    };
    road.Add(std::move(request));
    road.Add(RoadScripts::Tap("back to the lair's home from the guild", "GuildBackButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub"));
    road.Add(RoadScripts::Tap("back to the social hub on the guild", "SocialButton", 300,
                              [logging = &road] {
                                  // The order of the tests gives the second one its meaning: away
                                  // from the hub the badge may be missing or hidden, which
                                  // GuildBadgeLit reports as not lit. Once the hub has settled, a
                                  // dark badge shows that the request is no longer due.
                                  if (!RoadScripts::SocialHubSettled(CVUIPanelType::LairSocialGuild) || GuildBadgeLit()) return false;
                                  logging->Log().Line("guild", "back in the hub the guild badge fell");
                                  return true;
                              },
                              "LairSocial to be entered on the player's guild with its guild badge out"));
}

// The guild's owner, a seeded player, hands the guild to the player on its own device (the development
// server's developer route stands in for it); the guild screen then shows the player as the owner, who
// demotes, promotes, demotes and removes the member before, and changes the guild to invite only.
void SocialRoad::AddOwnerActions(Road& road) {
    RoadStage handOver;
    handOver.Name = "the guild's owner hands the guild to the player";
    handOver.FrameBudget = 300;
    // A pointer to a pointer: the outer one is made now and shared by Begin and Done, the inner
    // one stays empty until Begin has sent the request. With a single shared pointer, each lambda
    // would hold its own copy of the empty one and Done would wait for a request it could not see.
    auto request = std::make_shared<std::shared_ptr<Platform::HttpRequest>>();
    handOver.Begin = [request] {
        auto* players = Corvane::Players::PlayerHandler::Instance();
        // A text returned from Begin says why the stage cannot start; the empty one at the end
        // means that the request went out.
        if (players == nullptr || !players->Player) return std::string("no player to hand the guild to");
        const auto body = Wire::MessagePackSerializer::Serialize<Wire::Text>(Wire::Text(players->Player->Id));
        auto data = Platform::HttpRequestData::Post(Corvane::Network::Service::RequestHandler::UrlPrefix + "api/dev/hand_guild_over", body,
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = 10;
        *request = Platform::Http::Send(std::move(data));
        return std::string();
    };
    handOver.Done = [request, logging = &road](std::string& waiting) {
        waiting = "\"hand_guild_over\" to be answered";
        // The empty pointer is tested first, then whether the answer is in; both mean wait. A
        // finished answer with a status other than 200 fails the road, since waiting longer would
        // not change it.
        if (!*request || !(*request)->IsDone()) return false;
        if ((*request)->Status() != 200) {
            logging->Fail("the server refused to hand the guild over: status " + std::to_string((*request)->Status()));
            return false;
        }
        logging->Log().Line("guild", "the guild's owner handed the guild to the player");
        return true;
    };
    road.Add(std::move(handOver));
    road.Add(RoadScripts::Tap("back to the lair's home for the guild handed over", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub"));
    RoadStage open = RoadScripts::Tap(
        "open the guild screen as its owner", "SocialButton", 600,
        [] {
            // The owner's rank is asked of the guild client and the edit right of the screen. Both
            // must have caught up with the hand-over, which was sent past the guild client.
            const auto* guilds = Corvane::Guild::GuildManager::Instance();
            auto* screen = SocialGuildScreen();
            return screen != nullptr && screen->CanEdit() && guilds != nullptr && guilds->LocalPrivilege() == POCO::Guild::GuildPrivilege::Owner;
        },
        "the guild screen to show the player's guild with the player as its owner");
    auto opened = open.Done;
    open.Done = [opened, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        auto* screen = SocialGuildScreen();
        logging->Log().Line("guild", "the player owns " + PlainText(screen->GuildNameLabel) + ": its edit button (active)");
        return true;
    };
    road.Add(std::move(open));
    road.Add(RoadScripts::TapFound(
        "open the member's popup as the owner", "GuildMemberRow",
        []() -> Platform::GameObject* {
            auto* screen = SocialGuildScreen();
            const auto other = OtherMember();
            if (screen == nullptr || !other) return nullptr;
            for (auto* row : screen->MemberRows()) {
                if (row->PlayerId() == other->PlayerId) return row->GetGameObject();
            }
            return nullptr;
        },
        600,
        [logging = &road] {
            auto* popup = SocialMemberPopup();
            if (popup == nullptr) return false;
            logging->Log().Line("guild", "the owner's member popup shows " + MemberPopupShows(*popup));
            return true;
        },
        "the member popup to open"));
    // Each change is the server's before the popup shows it; a button is tapped again once its last
    // tap's cooldown is over.
    using Button = Platform::ObjectRef<Corvane::UI::UIButtonEnhanced> Corvane::Guild::InspectGuildMemberPopup::*;
    // Runs as a chain on one member, an administrator at the start: demoted to member, promoted to
    // administrator, demoted to member, then removed. Each row after the first needs the rank the
    // row before left behind, and the removal has to be last because it closes the popup and
    // leaves no other member to work on.
    const struct {
        const char* name;
        // A pointer to the popup's button field, so that one finder serves the demote and the
        // promote button. The removal uses the demote button too, which on a plain member takes
        // the member out of the guild.
        Button button;
        // The rank to wait for; None marks the removal, which the loop gives a stage of its own.
        POCO::Guild::GuildPrivilege after;
        const char* done;
        const char* action;
    } changes[] = {
        {"demote the administrator", &Corvane::Guild::InspectGuildMemberPopup::DemoteButtonBehavior, POCO::Guild::GuildPrivilege::Member,
         "demoted", "demote_guild_adm"},
        {"promote the member", &Corvane::Guild::InspectGuildMemberPopup::PromoteButtonBehavior, POCO::Guild::GuildPrivilege::Administrator,
         "promoted", "promote_guild_adm"},
        {"demote the administrator again", &Corvane::Guild::InspectGuildMemberPopup::DemoteButtonBehavior, POCO::Guild::GuildPrivilege::Member,
         "demoted", "demote_guild_adm"},
        {"remove the member", &Corvane::Guild::InspectGuildMemberPopup::DemoteButtonBehavior, POCO::Guild::GuildPrivilege::None, "removed",
         "remove_guild_player"},
    };
    for (const auto& change : changes) {
        // Copied out of the row because the table is local to this call, while the lambdas below
        // run after it has returned.
        const auto after = change.after;
        const std::string done = change.done;
        const Button button = change.button;
        const auto find = [button]() -> Platform::GameObject* {
            auto* popup = SocialMemberPopup();
            auto* behaviour = popup != nullptr ? (popup->*button).Get() : nullptr;
            // A null answer while the button is inactive or cooling down holds the tap back. The
            // demotions and the removal share one button, so its last tap may still count when a
            // later stage looks for it.
            return behaviour != nullptr && behaviour->IsActive() && !behaviour->OnCooldown() ? behaviour->GetGameObject() : nullptr;
        };
        if (after == POCO::Guild::GuildPrivilege::None) {
            road.Add(RoadScripts::TapFound(change.name, "DemoteButton", find, 600,
                                           [logging = &road] {
                                               auto* screen = SocialGuildScreen();
                                               // The removal is finished when the client's model
                                               // has no other member, the popup has closed and the
                                               // screen has gone from two rows to one. Model and
                                               // screen are tested apart, so neither one running
                                               // ahead ends the stage.
                                               if (OtherMember() || !NoPopupOpen() || screen == nullptr || screen->MemberRows().size() != 1) return false;
                                               logging->Log().Line("guild", "the member was removed: the guild screen shows " + PlainText(screen->MembersLabel));
                                               return true;
                                           },
                                           "\"remove_guild_player\" to be answered, the popup closed and the screen to list the player alone"));
            // The stage below waits for the member's new rank in an open popup, which a removed
            // member can no longer give.
            continue;
        }
        road.Add(RoadScripts::TapFound(change.name, after == POCO::Guild::GuildPrivilege::Member ? "DemoteButton" : "PromoteButton", find, 600,
                                       [after, done, logging = &road] {
                                           const auto other = OtherMember();
                                           auto* popup = SocialMemberPopup();
                                           if (!other || other->Privilege != after || popup == nullptr) return false;
                                           logging->Log().Line("guild", "the member was " + done + ": the popup shows " + MemberPopupShows(*popup));
                                           return true;
                                       },
                                       std::string("\"") + change.action + "\" to be answered and the popup to show the member's new rank"));
    }
    // Bren asks to join from its own device (the request sent as Bren stands in for it); the owner's
    // screen lists the request once the news poll tells of it, and its accept takes Bren in.
    RoadStage ask;
    ask.Name = "Bren asks to join the guild";
    ask.FrameBudget = 300;
    auto asking = std::make_shared<std::shared_ptr<Platform::HttpRequest>>();
    ask.Begin = [asking] {
        const auto* guilds = Corvane::Guild::GuildManager::Instance();
        if (guilds == nullptr || !guilds->Guild || !guilds->Guild->Id) return std::string("no guild to ask to join");
        // Asked for when the stage begins and not when the road is built: the id becomes known
        // while the friends stages run, and Build puts those before this method.
        if (FriendsRoad::AddedPlayerId().empty()) return std::string("no id of Bren from the friends list");
        TO::Guild::InviteAndRequest::CreatePlayerRequestTO request;
        request.Id = guilds->Guild->Id;
        request.PlayerId = FriendsRoad::AddedPlayerId();
        // Posted straight through Http with Bren's id in it, so the local player's guild client
        // takes no part and has to learn of the request from the news poll.
        auto data = Platform::HttpRequestData::Post(Corvane::Network::Service::RequestHandler::UrlPrefix + "api/guild/create_player_request",
                                                    Wire::MessagePackSerializer::Serialize(request), {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = 10;
        *asking = Platform::Http::Send(std::move(data));
        return std::string();
    };
    ask.Done = [asking, logging = &road](std::string& waiting) {
        waiting = "\"create_player_request\" to be answered";
        if (!*asking || !(*asking)->IsDone()) return false;
        if ((*asking)->Status() != 200) {
            logging->Fail("the server refused Bren's request to join: status " + std::to_string((*asking)->Status()));
            return false;
        }
        return true;
    };
    road.Add(std::move(ask));
    RoadStage listed;
    listed.Name = "the guild screen lists Bren's request";
    // Five times the frames of the stage before it, 1500 against 300, because nothing is tapped
    // here and the request arrives with a news poll.
    listed.FrameBudget = 1500;
    listed.Done = [logging = &road](std::string& waiting) {
        waiting = "the news poll to tell of the request and the screen to list it for the owner to take";
        auto* screen = SocialGuildScreen();
        // Exactly one request is expected, so the log line below and the accepting stage can use
        // row 0. The size test comes before the index, which keeps an empty list from being read.
        if (screen == nullptr || screen->RequestRows().size() != 1 || !screen->RequestRows()[0]->CanAccept()) return false;
        logging->Log().Line("guild", "the guild screen lists " + PlainText(screen->RequestRows()[0]->NameLabel) + " asking to join: " +
                                         PlainText(screen->RequestsLabel));
        return true;
    };
    road.Add(std::move(listed));
    road.Add(RoadScripts::TapFound(
        "take Bren in", "GuildAcceptRequest",
        []() -> Platform::GameObject* {
            auto* screen = SocialGuildScreen();
            const auto rows = screen != nullptr ? screen->RequestRows() : std::vector<Corvane::Guild::GuildRequestRow*>{};
            return rows.size() == 1 && rows[0]->AcceptButtonBehavior ? rows[0]->AcceptButtonBehavior->GetGameObject() : nullptr;
        },
        600,
        [logging = &road] {
            auto* screen = SocialGuildScreen();
            // The guild was down to its owner after the removal, so taking in one player makes 1 +
            // 1 = 2 rows, and the request has to leave its own list as well.
            if (screen == nullptr || !screen->RequestRows().empty() || screen->MemberRows().size() != 2) return false;
            std::string rows;
            for (auto* row : screen->MemberRows()) rows += (rows.empty() ? "" : ", ") + PlainText(row->NameLabel);
            logging->Log().Line("guild", "Bren was taken in: the guild screen shows " + PlainText(screen->MembersLabel) + " [" + rows + "], " +
                                             PlainText(screen->RequestsLabel));
            return true;
        },
        "\"accept_player_request\" to be answered and the screen to list Bren as a member"));
    road.Add(RoadScripts::Tap("open the guild's settings", "GuildEditButton", 300, [] { return EditPopup() != nullptr; },
                              "the guild's settings popup to open"));
    road.Add(RoadScripts::Tap("make the guild invite only", "TypeButton", 120,
                              [] {
                                  const auto* popup = EditPopup();
                                  return popup != nullptr && !popup->IsOpen();
                              },
                              "the settings to read invite only"));
    road.Add(RoadScripts::Tap("save the guild's settings", "SaveButton", 600,
                              [logging = &road] {
                                  const auto* guilds = Corvane::Guild::GuildManager::Instance();
                                  // The popup closing does not prove the save. The guild client's
                                  // own copy must have turned to invite only too, and the screen
                                  // must be back for the stages that follow.
                                  if (!NoPopupOpen() || SocialGuildScreen() == nullptr || guilds == nullptr || !guilds->Guild || guilds->Guild->IsOpen) return false;
                                  logging->Log().Line("guild", "the guild's settings were saved: " + guilds->Guild->Name.value_or(std::string()) +
                                                                   " takes members by invitation only");
                                  return true;
                              },
                              "\"update_guild_basic_info\" to be answered and the guild to be invite only"));
    // The guild as the server keeps it: invite only, owned by the player, with Bren its member.
    RoadStage stored;
    stored.Name = "the server holds the owner's guild";
    stored.FrameBudget = 300;
    auto asked = std::make_shared<std::shared_ptr<Platform::HttpRequest>>();
    stored.Begin = [asked] {
        const auto* guilds = Corvane::Guild::GuildManager::Instance();
        if (guilds == nullptr || !guilds->Guild || !guilds->Guild->Id) return std::string("no guild to ask the server for");
        TO::Guild::Retrieve::RetrieveGuildByIdTO retrieve;
        retrieve.GuildId = guilds->Guild->Id;
        retrieve.PlayerId = guilds->LocalPlayerId();
        const auto body = Wire::MessagePackSerializer::Serialize(retrieve);
        auto data = Platform::HttpRequestData::Post(Corvane::Network::Service::RequestHandler::UrlPrefix + "api/guild/retrieve_by_id", body,
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = 10;
        *asked = Platform::Http::Send(std::move(data));
        return std::string();
    };
    stored.Done = [asked, logging = &road](std::string& waiting) {
        waiting = "\"retrieve_by_id\" to be answered";
        if (!*asked || !(*asked)->IsDone()) return false;
        std::shared_ptr<POCO::Guild::GuildModel> guild;
        const std::vector<std::uint8_t> answer = (*asked)->Body();
        // A refused request and an answer that cannot be unpacked both end as a null guild, so one
        // case below reports them.
        if ((*asked)->Status() != 200 || !Wire::MessagePackSerializer::TryDeserialize<POCO::Guild::GuildModel>(answer, guild)) guild = nullptr;
        const auto* guilds = Corvane::Guild::GuildManager::Instance();
        const std::string me = guilds != nullptr ? guilds->LocalPlayerId() : std::string();
        // The player owns it, and Bren is its other member.
        int owned = 0, members = 0;
        // With no guild or no member list the loop runs over an empty vector and both counts stay
        // 0. Id and rank are tested together: were Bren an administrator, members would stay 0 and
        // the check would fail.
        for (const auto& member : guild && guild->Members ? *guild->Members : std::vector<std::shared_ptr<POCO::Guild::GuildMemberModel>>{}) {
            if (!member) continue;
            if (member->PlayerId == me && member->Privilege == POCO::Guild::GuildPrivilege::Owner) ++owned;
            if (member->PlayerId == FriendsRoad::AddedPlayerId() && member->Privilege == POCO::Guild::GuildPrivilege::Member) ++members;
        }
        // The size of 2 shuts out a third member, which the two counts alone would not notice.
        const bool held = guild && guild->Members && guild->Members->size() == 2 && owned == 1 && members == 1;
        // The null test stands first, so IsOpen is not read from a missing guild; the message
        // below keeps the same order and names the first reason that fits.
        if (!guild || guild->IsOpen || !held) {
            logging->Fail("the server holds the guild otherwise: " +
                          std::string(!guild ? "no guild" : guild->IsOpen ? "open" : "other members or another owner"));
            return false;
        }
        logging->Log().Line("guild", "the server holds " + guild->Name.value_or(std::string()) +
                                         " invite only, owned by the player, with Bren its member");
        return true;
    };
    road.Add(std::move(stored));
    // Placed while the guild screen is open and Bren is a member, and before the back button of
    // that screen is tapped.
    GuildDonationRoad::Add(road);
    road.Add(RoadScripts::Tap("back to the lair's home as the guild's owner", "GuildBackButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub"));
}

// Collects one gift and measures its effect twice, on the gold and on the badge. The five stages
// share one record: the hub stage writes the badge, the selecting stage the id, gift and gold, and
// the last two compare them with what they find.
void SocialRoad::AddMailbox(Road& road) {
    auto before = std::make_shared<SocialBefore>();
    road.Add(RoadScripts::Tap("open the social hub", "SocialButton", 300,
                              [before, logging = &road] {
                                  if (!RoadScripts::SocialHubSettled()) return false;
                                  // Has to be read on the hub, before the mailbox is opened,
                                  // because it is compared with the hub's badge after the return.
                                  before->Badge = BadgeShown();
                                  logging->Log().Line("mail", "the mailbox badge shows " + std::to_string(before->Badge));
                                  return true;
                              },
                              "LairSocial to be entered on one of its screens"));
    road.Add(RoadScripts::Tap("open the mailbox", "MailBoxButton", 300,
                              [logging = &road] {
                                  auto* mailbox = Mailbox();
                                  if (!RoadScripts::LairStateSettled(CVUIPanelType::LairMailBox) || mailbox == nullptr) return false;
                                  logging->Log().Line("mail", "the mailbox lists " + std::to_string(mailbox->Items.size()) + " messages");
                                  return true;
                              },
                              "LairMailBox to be entered"));
    road.Add(RoadScripts::TapFound("select the gift", "the first message with a gift",
                                   [before]() -> Platform::GameObject* {
                                       auto* entry = GiftEntry();
                                       if (entry == nullptr) return nullptr;
                                       // Noted before the tap goes out, so the gold is the sum
                                       // without the gift. If the finder runs again, the three
                                       // values are written together and still belong to one
                                       // message.
                                       before->Id = entry->Id;
                                       before->Gift = entry->Rewards ? entry->Rewards->SoftCurrency : 0;
                                       before->Gold = SocialGold();
                                       return entry->GetGameObject();
                                   },
                                   120,
                                   [before] {
                                       auto* mailbox = Mailbox();
                                       const auto* selected = mailbox != nullptr ? mailbox->SelectedItem() : nullptr;
                                       return selected != nullptr && selected->Id == before->Id;
                                   },
                                   "the gift to be selected"));
    RoadStage collect = RoadScripts::Tap("collect the gift", "CollectButton", 600,
                                         [before] {
                                             auto* mailbox = Mailbox();
                                             // While the collecting effect plays the stage waits,
                                             // even if the message has left the list already, so
                                             // the gold is compared after the effect is over.
                                             if (mailbox == nullptr || mailbox->IsPlayingGfx()) return false;
                                             for (const auto& ref : mailbox->Items) {
                                                 if (ref.Get() != nullptr && ref->Id == before->Id) return false;
                                             }
                                             return true;
                                         },
                                         "the gift to be collected and its message to leave");
    auto collected = collect.Done;
    collect.Done = [collected, before, logging = &road](std::string& waiting) {
        if (!collected(waiting)) return false;
        const int gold = SocialGold();
        // The gold must match to the coin: 500 before and a gift of 200 need 700 now. This is
        // tested once the message has left the list, so a mismatch fails the road instead of being
        // waited out.
        if (gold != before->Gold + before->Gift) {
            logging->Fail("the gift of " + std::to_string(before->Gift) + " gold left the gold " + std::to_string(before->Gold) +
                          " -> " + std::to_string(gold));
            return false;
        }
        logging->Log().Line("mail", "the gift was collected: gold " + std::to_string(before->Gold) + " -> " + std::to_string(gold));
        return true;
    };
    road.Add(std::move(collect));
    RoadStage back = RoadScripts::Tap("back to the social hub", "SocialButton", 300, [] { return RoadScripts::SocialHubSettled(); }, "LairSocial to be entered on one of its screens");
    auto returned = back.Done;
    back.Done = [returned, before, logging = &road](std::string& waiting) {
        if (!returned(waiting)) return false;
        const int badge = BadgeShown();
        // One gift lowers the count by exactly one, 3 to 2 or 1 to 0, the latter also when the
        // badge is hidden. The hub has to be settled before the badge is read, since one not yet
        // shown would count as 0.
        if (badge != before->Badge - 1) {
            logging->Fail("the mailbox badge went " + std::to_string(before->Badge) + " -> " + std::to_string(badge) +
                          " for one collected gift");
            return false;
        }
        logging->Log().Line("mail", "the mailbox badge fell " + std::to_string(before->Badge) + " -> " + std::to_string(badge));
        return true;
    };
    road.Add(std::move(back));
}

// The order carries dependencies. FriendsRoad makes Bren's id known and joins the guild that the
// three guild methods work on; AddGuildBadge starts from the friends screen; AddGuildScreen
// expects the request badge still lit; AddOwnerActions starts from the social hub that
// AddGuildScreen leaves open, and ends in the lair's home. A group moved elsewhere may start on a
// screen without the button that it taps first.
void SocialRoad::Build(Road& road) {
    RoadScripts::AddLairArrival(road);
    AddMailbox(road);
    SettingsRoad::Add(road);
    GuildSearchRoad::Add(road);
    FriendsRoad::Add(road);
    AddGuildBadge(road);
    AddGuildScreen(road);
    AddOwnerActions(road);
    GuildRaidRoad::Add(road);
    AddAvatarChoice(road);
    AccountLinkRoad::Add(road);
    road.EndsWith("the social hub's mailbox gave its gift (the gold grew, the mailbox badge fell), and the settings switched "
                  "the language to French and back; the create-guild button opened the guild search, whose options took invite-only guilds too and a country from the country popup, a part of the seeded guild's name found it and its row opened its page, and the founding refused an empty form; a friend request went by name, a received one was accepted (the list "
                  "shows the friend with its bonus) and the friend was inspected (its boss in gear, then in its skins), and "
                  "the friend's guild was opened from the inspection and joined, and the hub's guild badge lit for the "
                  "guild's fragment request; the social entry opened on the guild's screen (its members, join requests and the fragment request's badge), whose owner's row opened the member popup, and its fragment request button asked the guild for a piece's fragments through the guild's schematics (the request's badge fell on the screen and on the hub); the guild's owner handed the guild to the player, who demoted, promoted, demoted and removed the member before, took in Bren's request to join and made the guild invite only, and gave Bren a fragment from the donation popup of his request (its badge fell, the server holding the player's fragments one fewer) and read his message in the guild's chat (its badge fell), and the ranking button listed the guilds by their raid points; the guild screen's raid button opened the guild raid map on the guild's raid level, whose play went through the power-up popup into the level, started for the guild and won under the auto-fight, and the guild raid's result screen showed the raid's progress before the way back to the lair; the top bar's avatar opened the picture list and another picture became the "
                  "player's avatar, as the server holds it; a fresh device code moved the player to a "
                  "second device once and found nobody the second time, and the restart notice quit the game");
}
