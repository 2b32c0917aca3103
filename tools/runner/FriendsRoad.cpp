/*
 * Plays the friends and guild screens by touch and logs what they show: one request is sent,
 * another accepted, the new friend inspected, that friend's guild visited and joined. A stage
 * pairs a tap with a wait condition, and those that log wrap the stage's Done, so the line is
 * written after the condition has held. Popups stack, the inspection lowest, and the helpers look
 * only at the top one, so the stages close them in reverse order. Results that cross stages are
 * held in shared pointers, except the added player's id, which is static.
 */
#include "FriendsRoad.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RoadScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "guild/GuildManager.h"
#include "guild/GuildMemberRow.h"
#include "guild/InspectGuildMemberPopup.h"
#include "guild/InspectGuildPopup.h"
#include "social/friends/FriendsPanel.h"
#include "game/InspectedBossView.h"
#include "items/catalogues/EquipmentConfig.h"
#include "social/inspect/InspectPopup.h"
#include "ui/CVUIPanelType.h"
#include "ui/InputPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

using Corvane::UI::CVUIPanelType;

namespace {

// The players the development server seeds beside the returning one.
constexpr const char* AddedName = "Bren";
// Entry compares names exactly, so this must equal the seeded player's name, capitals included.
constexpr const char* AskingName = "Orla";

// The screen's object is named after its panel type. Null means that the object, or the panel on
// it, is not there at the moment.
Corvane::Social::FriendsPanel* Friends() {
    Platform::GameObject* state = Platform::GameObject::Find(Corvane::UI::ToString(CVUIPanelType::LairFriends));
    return state != nullptr ? state->GetComponent<Corvane::Social::FriendsPanel>() : nullptr;
}

Corvane::Players::Player* Me() {
    auto* handler = Corvane::Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

// The screen has settled on a built list.
bool FriendListShown() {
    // A settled screen can still be loading its list, so both are asked; entries read earlier
    // might be incomplete.
    auto* friends = Friends();
    return RoadScripts::LairStateSettled(CVUIPanelType::LairFriends) && friends != nullptr && !friends->Loading();
}

// Empty until the request to the added player has been seen in the reloaded list. Being local to
// the function, it is built on first use, whatever the order of static initialisation.
std::string& AddedId() {
    static std::string id;
    return id;
}

// Gives the first entry with that name and passes over entries that have no friend set. Callers
// look it up again each time and do not keep the pointer, since the list can be rebuilt.
Corvane::Social::FriendItem* Entry(const std::string& name) {
    auto* friends = Friends();
    if (friends == nullptr) return nullptr;
    for (auto* item : friends->Entries()) {
        if (item->Friend != nullptr && item->Friend->Name == name) return item;
    }
    return nullptr;
}

// The entries in the table's order, by object name (status letter, level and name), and the totals.
std::string FriendsShown() {
    auto* friends = Friends();
    if (friends == nullptr) return "no friends screen";
    std::string entries;
    for (auto* item : friends->Entries()) entries += (entries.empty() ? "" : ", ") + item->GetGameObject()->Name();
    // A label that is not set reads "?", so the log line keeps its shape.
    const auto text = [](const Platform::ObjectRef<Platform::UI::Label>& label) { return label ? label->Text() : std::string("?"); };
    return "[" + entries + "], experience bonus " + text(friends->FriendXPBonusLabel) + ", gold bonus " + text(friends->FriendGoldBonusLabel);
}

// Null when the popup on top is of another kind, even if a P lies open beneath it: with the guild
// popup over the inspection, asking for the inspection gives null. Stages use this to tell which
// popup a tap would meet.
template <class P>
P* FriendsTop() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr ? dynamic_cast<P*>(handler->CurrentPopup()) : nullptr;
}

// A missing handler gives false, not true: a wait for closed popups must not pass merely because
// nothing could be asked.
bool FriendsNoPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr && handler->OpenCount() == 0;
}

// What the open inspection showed.
struct Inspection {
    std::string Name;
    std::string Bosses;
    std::string Buttons;
    std::string Selected;
    // Set once everything has been read. It ends the wait and keeps a later poll from adding the
    // boss names a second time.
    bool Seen = false;
};

// The selected boss as the inspection shows it: its stats, its worn cells, its model and the toggle.
// Empty while its model is still on its way.
std::optional<std::string> SelectedBossShown(const Corvane::Social::InspectPopup& popup) {
    const auto* view = dynamic_cast<const Corvane::Game::InspectedBossView*>(popup.BossView.Get());
    const auto* boss = popup.SelectedBoss();
    // A missing view or boss is returned as text, which ends the wait and lands in the log. The
    // empty optional is kept for a model still loading, which is worth another poll.
    if (view == nullptr || boss == nullptr) return std::string("no boss view");
    if (view->ModelPending()) return std::nullopt;
    // Builds the worn part as it counts: pieces 12 and 40 give " (piece 12" and then ", 40",
    // closed to " (piece 12, 40)" with worn at 2. With nothing worn the text stays empty and no
    // bracket is added.
    int worn = 0;
    std::string pieces;
    for (const auto& cell : view->EquipmentSlots) {
        const auto* item = cell ? cell->Item() : nullptr;
        if (item == nullptr) continue;
        ++worn;
        pieces += (pieces.empty() ? " (piece " : ", ") + (item->Equipment != nullptr ? std::to_string(item->Equipment->Id) : std::string("?"));
    }
    if (!pieces.empty()) pieces += ")";
    const auto* stats = view->BossStatsHandler.Get();
    const auto* model = view->Model();
    const auto* toggle = view->SkinButtonContainer.Get();
    return boss->Name + " with " + std::to_string(stats != nullptr ? stats->Pairs.size() : 0) + " stats, " + std::to_string(worn) +
           " of " + std::to_string(view->EquipmentSlots.size()) + " cells worn" + pieces + ", " +
           (model != nullptr ? "its model " + model->Name() : std::string("no model")) + (view->WindowShown() ? " in view" : " hidden") +
           ", " + (popup.IsSkin() ? "in skins" : "in gear") + (toggle != nullptr && toggle->ActiveSelf() ? " (skins to show)" : " (no skins)");
}

// What the inspection's friend and guild buttons read, and whether they take a tap.
std::string ButtonsOf(const Corvane::Social::InspectPopup& popup) {
    // A missing label reads "?" and a missing button counts as inactive, so neither stops the log
    // line.
    const auto read = [](const Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>& button,
                         const Platform::ObjectRef<Platform::UI::Label>& label) {
        const std::string text = label ? label->PlainText() : std::string("?");
        return "'" + text + "' (" + (button && button->IsActive() ? "active" : "inactive") + ")";
    };
    return "the friend button reads " + read(popup.FriendButtonBehavior, popup.FriendButtonLabel) + ", the guild button " +
           read(popup.GuildButtonBehavior, popup.GuildButtonLabel);
}

// Null until the popup is on top, has stopped moving and has its guild, so one check covers both
// being able to tap it and having something to read.
Corvane::Guild::InspectGuildPopup* ShownGuildPopup() {
    auto* popup = FriendsTop<Corvane::Guild::InspectGuildPopup>();
    return popup != nullptr && !popup->IsAnimating() && popup->ShownGuild() != nullptr ? popup : nullptr;
}

// The local player's guild, as its record and the guild client hold it; empty for none.
std::string LocalGuildId() {
    // No player, no membership and a membership without an id all come out as the empty string. A
    // caller comparing ids must therefore rule out an empty one first, or "no guild" would equal
    // "no guild".
    auto* me = Me();
    const auto& membership = me != nullptr ? me->Guild() : nullptr;
    return membership && membership->GuildId ? *membership->GuildId : std::string();
}

// The top inspection once it has shown its player as a guild's member.
Corvane::Social::InspectPopup* MemberInspection() {
    // The friend's own inspection is the same class of popup and lies below the guild popup; the
    // source tells the two apart.
    auto* popup = FriendsTop<Corvane::Social::InspectPopup>();
    return popup != nullptr && !popup->IsAnimating() && popup->InspectedPlayer() != nullptr &&
                   popup->Source() == Corvane::UI::IInspectPopup::SourceInpect::Guild
               ? popup
               : nullptr;
}

// From the guild popup, its first member row is inspected as a guild's member and the inspection is
// closed back onto the guild popup.
void AddMemberInspection(Road& road) {
    RoadStage inspect = RoadScripts::TapFound(
        "inspect the guild's first member", "MemberRow",
        []() -> Platform::GameObject* {
            // No popup or no rows yet gives null, so there is nothing to tap and front is never
            // called on an empty list.
            auto* popup = ShownGuildPopup();
            const auto rows = popup != nullptr ? popup->MemberRows() : std::vector<Corvane::Guild::GuildMemberRow*>{};
            return rows.empty() ? nullptr : rows.front()->GetGameObject();
        },
        600, [] { return MemberInspection() != nullptr; }, "the member's inspection to open as a guild's");
    auto inspected = inspect.Done;
    inspect.Done = [inspected, logging = &road](std::string& waiting) {
        if (!inspected(waiting)) return false;
        // Fetched again without a null check because the wait condition, that this popup exists,
        // has just held.
        auto* popup = MemberInspection();
        logging->Log().Line("guild", "the member's inspection shows " + popup->InspectedPlayer()->Name.value_or(std::string()) + ": " +
                                         ButtonsOf(*popup));
        return true;
    };
    road.Add(std::move(inspect));
    // Above the guild popup the inspection's guild button leads back to that guild: it closes itself.
    road.Add(RoadScripts::TapFound(
        "back to the guild from the member's inspection", "GuildButton",
        []() -> Platform::GameObject* {
            // The button is reached through the member's inspection and not by its name, since the
            // friend's inspection underneath has a guild button too.
            auto* popup = MemberInspection();
            return popup != nullptr && !popup->IsAnimating() && popup->GuildButtonBehavior ? popup->GuildButtonBehavior->GetGameObject()
                                                                                             : nullptr;
        },
        300, [] { return ShownGuildPopup() != nullptr && MemberInspection() == nullptr; }, "the guild popup to be on top again"));
}

// The member popup on top once it has shown its member.
Corvane::Guild::InspectGuildMemberPopup* FriendMemberPopup() {
    // The member id stays empty until the popup has been given its member, so an empty id means
    // that the labels cannot be read yet.
    auto* popup = FriendsTop<Corvane::Guild::InspectGuildMemberPopup>();
    return popup != nullptr && !popup->IsAnimating() && !popup->MemberId().empty() ? popup : nullptr;
}

// Once joined, the guild opened again from the inspection is the player's own: its edit button takes no
// tap from a plain member, its rows open the member popup, which shows what a plain member may do over
// the guild's owner (nothing), and both popups close back onto the inspection.
void AddOwnGuildVisit(Road& road) {
    // Captured by value in the wrappers below, which run long after this function has returned.
    const auto text = [](const Platform::ObjectRef<Platform::UI::Label>& label) { return label ? label->PlainText() : std::string("?"); };
    RoadStage open = RoadScripts::TapFound(
        "open the player's own guild from the inspection", "GuildButton",
        []() -> Platform::GameObject* {
            // Tapped once a popup may open again and the button, tapped a moment ago to open the
            // guild it joined, takes taps again.
            const auto* handler = Corvane::UI::PopupHandler::Instance();
            // More is asked here than in the first visit: the same button may still be cooling
            // down, and the handler may not yet allow another popup after the last one closed.
            auto* popup = FriendsTop<Corvane::Social::InspectPopup>();
            return popup != nullptr && handler != nullptr && handler->CanOpenPopup() && popup->GuildButtonBehavior &&
                           !popup->GuildButtonBehavior->OnCooldown() ? popup->GuildButtonBehavior->GetGameObject()
                                                                                             : nullptr;
        },
        600,
        [] {
            // The shown id is optional, and an absent one equals no string, not even the empty
            // one. A guild without an id thus never passes as the player's own, even when
            // LocalGuildId is empty.
            auto* popup = ShownGuildPopup();
            return popup != nullptr && popup->ShownGuild()->Id == LocalGuildId() && !popup->MemberRows().empty();
        },
        "the guild popup to show the player's own guild");
    auto opened = open.Done;
    open.Done = [opened, text, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        auto* popup = ShownGuildPopup();
        std::string rows;
        for (auto* row : popup->MemberRows()) rows += (rows.empty() ? "" : ", ") + text(row->NameLabel);
        // A plain member may not change the guild's settings.
        logging->Log().Line("guild", "the player's own guild shows " + text(popup->MembersLabel) + " [" + rows + "], its edit button (" +
                                         (popup->EditButtonBehavior && popup->EditButtonBehavior->IsActive() ? "active" : "inactive") + ")");
        return true;
    };
    road.Add(std::move(open));

    // The same kind of tap as in AddMemberInspection leads elsewhere now: in the player's own
    // guild a row opens the member popup, where before joining it opened an inspection.
    RoadStage member = RoadScripts::TapFound(
        "open the first member's popup", "MemberRow",
        []() -> Platform::GameObject* {
            auto* popup = ShownGuildPopup();
            const auto rows = popup != nullptr ? popup->MemberRows() : std::vector<Corvane::Guild::GuildMemberRow*>{};
            return rows.empty() ? nullptr : rows.front()->GetGameObject();
        },
        600, [] { return FriendMemberPopup() != nullptr; }, "the member popup to open");
    auto shown = member.Done;
    member.Done = [shown, text, logging = &road](std::string& waiting) {
        if (!shown(waiting)) return false;
        auto* popup = FriendMemberPopup();
        // A button that is not set reads as inactive, the same as one that takes no tap.
        const auto state = [](const Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>& button) {
            return std::string(button && button->IsActive() ? "active" : "inactive");
        };
        logging->Log().Line("guild", "the member popup shows " + text(popup->MemberNameLabel) + ", " + text(popup->PrivilegeLabel) + ", " +
                                         text(popup->DonationsLabel) + "; promote (" + state(popup->PromoteButtonBehavior) + "), '" +
                                         text(popup->DemoteButtonLabel) + "' (" + state(popup->DemoteButtonBehavior) + ")");
        return true;
    };
    road.Add(std::move(member));
    // The member popup lies over the guild popup, so it goes first. ShownGuildPopup looks only at
    // the top, so it turns non-null again just when the member popup has gone.
    road.Add(RoadScripts::TapFound(
        "close the member popup", "CloseButton",
        []() -> Platform::GameObject* {
            auto* popup = FriendMemberPopup();
            return popup != nullptr && popup->CancelButtonBehaviour ? popup->CancelButtonBehaviour->GetGameObject() : nullptr;
        },
        300, [] { return ShownGuildPopup() != nullptr; }, "the guild popup to be on top again"));
    road.Add(RoadScripts::TapFound(
        "close the player's own guild", "CloseButton",
        []() -> Platform::GameObject* {
            auto* popup = ShownGuildPopup();
            return popup != nullptr && popup->CancelButtonBehaviour ? popup->CancelButtonBehaviour->GetGameObject() : nullptr;
        },
        300,
        [] {
            // The friend's inspection has stayed open under the guild popup all along; it must be
            // on top and still before a later stage can tap it.
            auto* popup = FriendsTop<Corvane::Social::InspectPopup>();
            return popup != nullptr && !popup->IsAnimating();
        },
        "the inspection to be on top again"));
}

// From the inspection, the inspected friend's guild is opened and joined: the guild popup closes
// once the guild client has set the guild up as the player's own.
void AddGuildVisit(Road& road) {
    // The id of the visited guild, written when the guild popup has shown it and read by the join
    // stage. It is shared because both closures outlive this function; it stays empty if the guild
    // has no id.
    auto shown = std::make_shared<std::string>();
    RoadStage open = RoadScripts::TapFound(
        std::string("open ") + AskingName + "'s guild", "GuildButton",
        []() -> Platform::GameObject* {
            auto* popup = FriendsTop<Corvane::Social::InspectPopup>();
            return popup != nullptr && !popup->IsAnimating() && popup->GuildButtonBehavior ? popup->GuildButtonBehavior->GetGameObject()
                                                                                             : nullptr;
        },
        600, [] { return ShownGuildPopup() != nullptr; }, "the guild popup to open and show its guild");
    auto opened = open.Done;
    open.Done = [opened, shown, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        // Besides logging, this stage stores the guild's id; the join stage could not end without
        // it.
        auto* popup = ShownGuildPopup();
        const auto text = [](const Platform::ObjectRef<Platform::UI::Label>& label) { return label ? label->PlainText() : std::string("?"); };
        *shown = popup->ShownGuild()->Id.value_or(std::string());
        std::string rows;
        for (auto* row : popup->MemberRows()) rows += (rows.empty() ? "" : ", ") + text(row->NameLabel);
        logging->Log().Line("guild", "the guild popup shows " + text(popup->GuildNameLabel) + ", " + text(popup->MembersLabel) +
                                         " [" + rows + "]" +
                                         ", its join button reads '" + text(popup->JoinButtonLabel) + "' (" +
                                         (popup->JoinButtonBehavior && popup->JoinButtonBehavior->IsActive() ? "active" : "inactive") + ")");
        return true;
    };
    road.Add(std::move(open));
    // Queued before the join on purpose: a member row opens an inspection only while the guild is
    // not the player's own.
    AddMemberInspection(road);
    RoadStage join = RoadScripts::TapFound(
        "join the guild", "JoinButton",
        []() -> Platform::GameObject* {
            auto* popup = ShownGuildPopup();
            return popup != nullptr && popup->JoinButtonBehavior ? popup->JoinButtonBehavior->GetGameObject() : nullptr;
        },
        600,
        [shown] {
            const auto* guilds = Corvane::Guild::GuildManager::Instance();
            // The empty check matters: a player without a guild has an empty id too, and the two
            // would match before anything was joined. The player's record and the guild manager
            // must both name the guild, and the inspection on top shows that the guild popup has
            // closed.
            return !shown->empty() && LocalGuildId() == *shown && guilds != nullptr && guilds->Guild && guilds->Guild->Id == *shown &&
                   FriendsTop<Corvane::Social::InspectPopup>() != nullptr;
        },
        "\"add_guild_player\" to be answered, the guild set up as the player's own and the guild popup closed");
    auto joined = join.Done;
    join.Done = [joined, logging = &road](std::string& waiting) {
        if (!joined(waiting)) return false;
        // The manager and its guild were both checked by the wait condition just passed, so they
        // are used here without another test. A guild without a member list counts as 0 members.
        const auto& guild = Corvane::Guild::GuildManager::Instance()->Guild;
        logging->Log().Line("guild", "the player joined " + guild->Name.value_or(std::string()) + ": the guild lists " +
                                         std::to_string(guild->Members ? guild->Members->size() : 0) + " members");
        return true;
    };
    road.Add(std::move(join));
    // Needs the join behind it, as its first wait compares the shown guild with the player's own.
    AddOwnGuildVisit(road);
}

}  // namespace

void FriendsRoad::Add(Road& road) {
    // The friends screen is reached through the social hub, here and again later, so each opening
    // of the list takes two taps.
    road.Add(RoadScripts::Tap("open the social hub for its friends", "SocialButton", 300, [] { return RoadScripts::SocialHubSettled(); }, "LairSocial to be entered on one of its screens"));
    // Waits for the pending request itself and not just for a loaded list, since the later accept
    // stage depends on that entry.
    RoadStage open = RoadScripts::Tap("open the friends screen", "FriendsButton", 600,
                                      [] { return FriendListShown() && Entry(AskingName) != nullptr; },
                                      std::string("the list to show ") + AskingName + "'s request");
    // The original check is copied before Done is replaced. Capturing the stage instead would make
    // the wrapper call itself, or a stage already moved from.
    auto opened = open.Done;
    open.Done = [opened, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        logging->Log().Line("friends", "the list shows " + FriendsShown());
        return true;
    };
    road.Add(std::move(open));

    // The name is typed while the input popup opens; the runner's player confirms it once it is still.
    RoadStage send = RoadScripts::Tap(std::string("send a friend request to ") + AddedName, "AddFriends", 600,
                                      [typed = std::make_shared<bool>(false)] {
                                          // This condition also acts: it types the name when the
                                          // input popup first appears. The flag sits behind a
                                          // shared pointer so that copies of the closure see one
                                          // value, and the name is entered once.
                                          if (auto* input = FriendsTop<Corvane::UI::InputPopup>(); input != nullptr && !*typed) {
                                              if (auto* field = input->Input.Get()) {
                                                  field->SetValue(AddedName);
                                                  *typed = true;
                                              }
                                          }
                                          // Before the popup has opened there is no popup either,
                                          // so the count alone would pass at once. The typed flag
                                          // makes it mean "opened and closed again".
                                          return *typed && FriendsNoPopup();
                                      },
                                      "the request to be sent and the input to close");
    send.ExpectedPopups = {""};
    auto sent = send.Done;
    send.Done = [sent, logging = &road](std::string& waiting) {
        if (!sent(waiting)) return false;
        logging->Log().Line("friends", std::string("the request to ") + AddedName + " was sent");
        return true;
    };
    road.Add(std::move(send));

    // The list shows the request when it is next loaded: closing and opening the screen loads it.
    road.Add(RoadScripts::Tap("back to the lair's home", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                              "the lair's hub"));
    road.Add(RoadScripts::Tap("back to the social hub", "SocialButton", 300, [] { return RoadScripts::SocialHubSettled(); }, "LairSocial to be entered on one of its screens"));
    // This time the wait is for the added player's entry, which shows that the sent request came
    // back with the reloaded list.
    RoadStage reopen = RoadScripts::Tap("open the friends screen again", "FriendsButton", 600,
                                        [] { return FriendListShown() && Entry(AddedName) != nullptr; },
                                        std::string("the list to show the request to ") + AddedName);
    auto reopened = reopen.Done;
    reopen.Done = [reopened, logging = &road](std::string& waiting) {
        if (!reopened(waiting)) return false;
        // The id is copied out while the entry is known to exist. The screen's entries do not
        // last, and AddedPlayerId is asked for after the screen may have changed.
        AddedId() = Entry(AddedName)->Friend->Id;
        logging->Log().Line("friends", "the list shows " + FriendsShown());
        return true;
    };
    road.Add(std::move(reopen));

    RoadStage accept = RoadScripts::TapFound(
        std::string("accept ") + AskingName + "'s request", "Accept",
        []() -> Platform::GameObject* {
            // An entry without an accept button gives null, so no other part of the row is tapped
            // in its place.
            auto* entry = Entry(AskingName);
            return entry != nullptr && entry->AcceptFriendButton ? entry->AcceptFriendButton->GetGameObject() : nullptr;
        },
        300,
        [] {
            auto* entry = Entry(AskingName);
            auto* me = Me();
            // The row and the player's own record must both have changed. The size of exactly 1
            // means that the player starts with no friends: with one already there, accepting
            // would make 2 and the stage would never pass. The request just sent does not count as
            // a friend.
            return entry != nullptr && entry->Status == Corvane::Social::FriendStatus::Normal && me != nullptr && me->Friends.size() == 1;
        },
        std::string("the request of ") + AskingName + " to become a friend");
    auto accepted = accept.Done;
    accept.Done = [accepted, logging = &road](std::string& waiting) {
        if (!accepted(waiting)) return false;
        logging->Log().Line("friends", std::string(AskingName) + " is a friend: " + FriendsShown());
        return true;
    };
    road.Add(std::move(accept));

    // Filled by the wait condition and read by the wrapped Done below; the two closures share it
    // through this pointer.
    auto seen = std::make_shared<Inspection>();
    RoadStage inspect = RoadScripts::TapFound(
        std::string("inspect ") + AskingName, "FriendItem",
        []() -> Platform::GameObject* {
            auto* entry = Entry(AskingName);
            return entry != nullptr ? entry->GetGameObject() : nullptr;
        },
        600,
        [seen] {
            auto* popup = FriendsTop<Corvane::Social::InspectPopup>();
            // Read once the popup is still, when a finger can close it.
            if (popup != nullptr && popup->InspectedPlayer() != nullptr && !popup->IsAnimating() && !seen->Seen) {
                // Asked for first, before anything is stored: while the model is loading the poll
                // leaves here with the record untouched, and the next one starts afresh.
                const auto selected = SelectedBossShown(*popup);
                if (!selected) return false;
                seen->Selected = *selected;
                seen->Seen = true;
                seen->Name = popup->PlayerNameLabel ? popup->PlayerNameLabel->Text() : std::string();
                seen->Buttons = ButtonsOf(*popup);
                // The rows the popup lists, as a player reads them.
                for (auto* row : popup->BossItems()) {
                    const std::string name = row->BossName ? row->BossName->PlainText() : std::string("?");
                    // Adds to the text, so a second pass would list each boss twice; the Seen flag
                    // in the condition above prevents that. Two rows A and B give "A, B".
                    seen->Bosses += (seen->Bosses.empty() ? "" : ", ") + name;
                }
            }
            return seen->Seen;
        },
        "the inspection to open, show the player and settle");
    auto inspected = inspect.Done;
    inspect.Done = [inspected, seen, logging = &road](std::string& waiting) {
        if (!inspected(waiting)) return false;
        // An inspection without bosses fails the stage, since the skin and gear stages that follow
        // need a selected boss.
        if (seen->Bosses.empty()) {
            logging->Fail("the inspection of " + std::string(AskingName) + " showed no boss");
            return false;
        }
        logging->Log().Line("friends", "the inspection shows " + seen->Name + " with the bosses " + seen->Bosses);
        logging->Log().Line("friends", "on the inspection of " + seen->Name + " " + seen->Buttons);
        logging->Log().Line("friends", "the inspection's selected boss: " + seen->Selected);
        return true;
    };
    road.Add(std::move(inspect));

    // The boss wears skins: the toggle dresses the cells and the model in them.
    RoadStage skins = RoadScripts::TapFound(
        "show the inspected boss in its skins", "SkinToggle",
        []() -> Platform::GameObject* {
            auto* popup = FriendsTop<Corvane::Social::InspectPopup>();
            // The inspection holds its boss view by a more general type; the cast gives null for
            // any other kind of view, and then there is no toggle to tap.
            const auto* view = popup != nullptr ? dynamic_cast<const Corvane::Game::InspectedBossView*>(popup->BossView.Get()) : nullptr;
            const auto* toggle = view != nullptr ? view->SkinButtonContainer.Get() : nullptr;
            // The toggle is offered only while it is active, which means that the boss has skins
            // to show. The const comes from this read-only view of the popup and is dropped
            // because a tap target must be mutable.
            return toggle != nullptr && toggle->ActiveSelf() ? const_cast<Platform::GameObject*>(toggle) : nullptr;
        },
        300,
        [] {
            auto* popup = FriendsTop<Corvane::Social::InspectPopup>();
            // The switch to skins can show before the new model has arrived. Waiting for a value
            // as well keeps the log from describing a model that is still loading.
            return popup != nullptr && popup->IsSkin() && SelectedBossShown(*popup).has_value();
        },
        "the cells and the model in skins");
    auto skinned = skins.Done;
    skins.Done = [skinned, logging = &road](std::string& waiting) {
        if (!skinned(waiting)) return false;
        // The popup and the optional are used unchecked because the condition that just held
        // tested both.
        logging->Log().Line("friends", "the inspection's selected boss: " + *SelectedBossShown(*FriendsTop<Corvane::Social::InspectPopup>()));
        return true;
    };
    road.Add(std::move(skins));
    // Begins and ends with the friend's inspection on top, so the closing stage below finds it
    // there whatever was opened in between.
    AddGuildVisit(road);
    road.Add(RoadScripts::TapFound(
        "close the inspection", "CloseButton",
        []() -> Platform::GameObject* {
            // Taps the popup's own cancel button, taken from the top popup. If something else
            // still lay over the inspection this would give null, and the wait for no open popups
            // could not pass.
            auto* popup = FriendsTop<Corvane::Social::InspectPopup>();
            return popup != nullptr && popup->CancelButtonBehaviour ? popup->CancelButtonBehaviour->GetGameObject() : nullptr;
        },
        300, FriendsNoPopup, "the inspection to close"));
}

// Meaningful only after the stage that reopens the list has passed; until then it is empty. The
// reference stays valid to the end of the program, but its text changes if the road is played
// again.
const std::string& FriendsRoad::AddedPlayerId() { return AddedId(); }
