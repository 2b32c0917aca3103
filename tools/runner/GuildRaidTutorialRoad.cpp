/*
 * Appends the stages that first make the player a member of a guild and then play the guild raid
 * tutorial by touch. Lookup helpers return null until their screen, popup or guild is ready, and
 * the stages' goals, button finders and log lines all go through them. AddJoin has to come first,
 * because the tutorial is expected on the guild screen, and it ends on the lair's hub, where the
 * next stage taps the social button again. The tutorial's steps are then taken by their index,
 * from 0 to 3, and a last check waits until the tutorial is recorded and gone before the road
 * walks back.
 */
#include "GuildRaidTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "guild/GuildManager.h"
#include "guild/GuildSearchPanel.h"
#include "guild/GuildSearchRow.h"
#include "guild/InspectGuildPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/GuildRaidTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Tutorials::GuildRaidTutorialScript;
using Corvane::UI::CVUIPanelType;

// A part of the seeded open guild's name, "Orla's Keep".
constexpr const char* RaidTutorialSearchedGuild = "orla";
constexpr const char* GuildRaidLabel = "guild raid";

// Searches the scene on each call and keeps no pointer, so a null answer can also serve as the
// sign that the tutorial has closed.
GuildRaidTutorialScript* GuildRaidScript() { return Platform::Object::FindObjectOfType<GuildRaidTutorialScript>(); }

// The same object through its base type, which lets InterfaceTutorialSteps take the function's
// address without knowing this particular script.
Corvane::Tutorials::InterfaceTutorialScript* GuildRaidScriptAsInterface() { return GuildRaidScript(); }

// Built with the program's static objects, before any tutorial can exist, so it is given the
// function that finds the script and not a script.
const InterfaceTutorialSteps GuildRaidSteps{GuildRaidLabel, &GuildRaidScriptAsInterface};

// A missing handler gives false, not true: a goal built on this keeps waiting until the popup
// system is there and reports nothing open.
bool GuildRaidNoPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr && handler->OpenCount() == 0;
}

// The search once it is shown and has listed its last answer.
Corvane::Guild::GuildSearchPanel* RaidTutorialGuildSearch() {
    Platform::GameObject* state = Platform::GameObject::Find(Corvane::UI::ToString(CVUIPanelType::LairSocialFindGuild));
    // The state's object is found by the text of its panel type. The Loading check keeps callers
    // from reading rows while a new answer is still on its way.
    auto* panel = state != nullptr ? state->GetComponent<Corvane::Guild::GuildSearchPanel>() : nullptr;
    return panel != nullptr && RoadScripts::LairStateSettled(CVUIPanelType::LairSocialFindGuild) && !panel->Loading() ? panel : nullptr;
}

// The found guild's page on top once it shows its guild.
Corvane::Guild::InspectGuildPopup* Page() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    // The cast yields null if another kind of popup is on top, so a page covered by a warning does
    // not count as shown.
    auto* page = handler != nullptr ? dynamic_cast<Corvane::Guild::InspectGuildPopup*>(handler->CurrentPopup()) : nullptr;
    return page != nullptr && !page->IsAnimating() && page->ShownGuild() != nullptr ? page : nullptr;
}

// The player's own guild, once the guild client has set it up.
const POCO::Guild::GuildModel* Joined() {
    const auto* guilds = Corvane::Guild::GuildManager::Instance();
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    // Both sides must agree: the manager holds a guild and the player's own record names one. The
    // returned pointer is borrowed from the manager, so callers use it at once and do not store
    // it.
    if (guilds == nullptr || !guilds->Guild || player == nullptr || !player->Guild()) return nullptr;
    return guilds->Guild.get();
}

// Wraps a stage so that a log line follows its goal. The text is built in the same call in which
// the goal returned true, so the line functions may dereference what that goal has just found
// without testing it again. The road is captured by address and has to outlive the stage.
RoadStage GuildRaidLogged(Road& road, RoadStage stage, std::function<std::string()> line) {
    auto done = stage.Done;
    stage.Done = [done, line = std::move(line), logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("guild", line());
        return true;
    };
    return stage;
}

void AddJoin(Road& road) {
    // No panel type is asked for here: a player without a guild may land on any of the hub's
    // screens.
    road.Add(RoadScripts::Tap("open the social hub for a guild to join", "SocialButton", 600, [] { return RoadScripts::SocialHubSettled(); }, "LairSocial to be entered on one of its screens"));
    road.Add(RoadScripts::Tap("open the guild search from the create-guild button", "CreateGuildButton", 600, [] { return RaidTutorialGuildSearch() != nullptr; },
                              "LairSocialFindGuild to be entered and list its answer"));
    // The goal is exactly one row. No row or several rows keep the stage waiting, so the next
    // stage can take the first row without comparing names.
    RoadStage byName = RoadScripts::Tap(std::string("search the guilds for '") + RaidTutorialSearchedGuild + "'", "GuildSearchButton", 600,
                                        [] {
                                            auto* search = RaidTutorialGuildSearch();
                                            return search != nullptr && search->Rows().size() == 1;
                                        },
                                        "the one guild of that name to be listed");
    auto begin = byName.Begin;
    // The text must be in the field before the tap's own Begin runs, or the search would go out
    // without it. If the search or its field is missing, a text saying so is returned and the tap
    // is not begun.
    byName.Begin = [begin] {
        auto* search = RaidTutorialGuildSearch();
        if (search == nullptr || !search->SearchInput) return std::string("no guild search with a text field to type in");
        search->SearchInput->SetValue(RaidTutorialSearchedGuild);
        return begin();
    };
    road.Add(std::move(byName));
    road.Add(GuildRaidLogged(road,
                             RoadScripts::TapFound(
                                 "open the found guild's page", "GuildSearchRow",
                                 []() -> Platform::GameObject* {
                                     // The list is tested for being empty before its first row is
                                     // taken, since the finder may be asked while the list is
                                     // being refilled.
                                     auto* search = RaidTutorialGuildSearch();
                                     return search != nullptr && !search->Rows().empty() ? search->Rows()[0]->GetGameObject() : nullptr;
                                 },
                                 600, [] { return Page() != nullptr; }, "the guild's page to show the guild"),
                             [] { return "the guild's page shows " + Page()->GuildNameLabel->PlainText() + ", " + Page()->MembersLabel->PlainText(); }));
    road.Add(GuildRaidLogged(road,
                             RoadScripts::TapFound(
                                 "join the found guild from its page", "JoinButton",
                                 []() -> Platform::GameObject* {
                                     // Page answers null while the popup animates, so the join
                                     // button is not found until the page stands still and shows
                                     // its guild.
                                     auto* page = Page();
                                     return page != nullptr && page->JoinButtonBehavior ? page->JoinButtonBehavior->GetGameObject() : nullptr;
                                 },
                                 600, [] { return Joined() != nullptr && GuildRaidNoPopup() && RaidTutorialGuildSearch() != nullptr; },
                                 "\"add_guild_player\" to be answered, the guild set up as the player's own and its page closed"),
                             [] {
                                 // Joined cannot be null here, as the goal has just tested it. A
                                 // guild without a name logs as empty text, and one without a
                                 // member list as 0 members.
                                 const auto* guild = Joined();
                                 return "the player joined " + guild->Name.value_or(std::string()) + ": the guild lists " +
                                        std::to_string(guild->Members ? guild->Members->size() : 0) + " members";
                             }));
    road.Add(RoadScripts::Tap("back from the search to the lair's home", "GuildSearchBackButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub"));
}

}  // namespace

void GuildRaidTutorialRoad::Add(Road& road) {
    AddJoin(road);
    // Three things must hold together: the guild screen has settled, the current single tutorial
    // is the guild raid's, and its step 0 is ready. The screen alone would let the first reading
    // stage start too early.
    RoadStage begins = RoadScripts::Tap(
        "open the social hub on the guild screen, where the guild raid tutorial begins", "SocialButton", 900,
        [] {
            const auto* manager = Corvane::Tutorials::TutorialManager::Current;
            return RoadScripts::LairStateSettled(CVUIPanelType::LairSocialGuild) && manager != nullptr &&
                   manager->SingleCurrentTutorial == Corvane::Tutorials::TutorialType::GuildRaid &&
                   InterfaceTutorialSteps::ReadyAt(&GuildRaidScriptAsInterface, 0) != nullptr;
        },
        "LairSocialGuild to be entered and the guild raid tutorial's first step to show");
    auto begun = begins.Done;
    begins.Done = [begun, logging = &road](std::string& waiting) {
        if (!begun(waiting)) return false;
        // The manager is dereferenced unchecked because the wrapped goal has just found it to be
        // set.
        logging->Log().Line("tutorial", "the tutorial \"" + Corvane::Tutorials::TutorialManager::Current->LoadingAsset() +
                                            "\" started on the guild screen's entry");
        return true;
    };
    road.Add(std::move(begins));
    // The indices follow the script's own order. Steps 0 to 2 are only read, while step 3 wants
    // the raid button itself pressed and so goes through Obey.
    road.Add(GuildRaidSteps.Read(road, "read the guild raid tutorial's greeting", 0));
    road.Add(GuildRaidSteps.Read(road, "read about the guilds' ranking", 1));
    road.Add(GuildRaidSteps.Read(road, "read about the donation tickets", 2));
    road.Add(InterfaceTutorialSteps::Obey(road, GuildRaidLabel, &GuildRaidScriptAsInterface, "open the guild raid from the lifted raid button", 3, "GuildRaidButton",
                                          [] { return Platform::GameObject::Find("GuildRaidButton"); }));
    // This stage has no Begin: the tap on the raid button has already set everything in motion.
    RoadStage recorded;
    recorded.Name = "the guild raid tutorial is recorded";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_guild_raid_tutorial\" to be answered, the tutorial to close and the guild raid map to settle";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // All of it must be over at once: the player's flag is set, the manager runs nothing, the
        // script object is gone and the map has settled. With the flag set but the script still in
        // the scene, the stage goes on waiting. The null tests stand before the members they
        // protect.
        if (player == nullptr || !player->FinishedGuildRaidTutorial || manager == nullptr || manager->Running() || GuildRaidScript() != nullptr ||
            !RoadScripts::LairStateSettled(CVUIPanelType::LairGuildRaidWorldMap)) {
            return false;
        }
        logging->Log().Line("tutorial", "the guild raid tutorial is recorded; the guild raid map is open");
        return true;
    };
    road.Add(std::move(recorded));
    // The goal names the guild screen, unlike the first visit to the hub, because the player now
    // has a guild.
    road.Add(RoadScripts::Tap("back from the guild raid map to the social hub", "GuildRaidMapBackButton", 300,
                              [] { return RoadScripts::SocialHubSettled(CVUIPanelType::LairSocialGuild); }, "LairSocial to be entered on the player's guild"));
    road.Add(RoadScripts::Tap("back to the hub from the social hub", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub"));
}
