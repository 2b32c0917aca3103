/*
 * Appends the stages that take a road through one guild raid, from the raid map over the power-up
 * popup and the fight to the result screen. The helpers in the unnamed namespace look a screen up
 * afresh on each call and answer null or false until it has settled, so the stages can use them as
 * goals and to find buttons. Where a goal also has something to report, the stage's Done is
 * wrapped to log after the goal is met. The guild's earlier points travel between two stages in a
 * shared integer. Stages depend on the screen the one before left open, so their order matters.
 */
#include "GuildRaidRoad.h"

#include <memory>
#include <string>

#include "RoadScripts.h"
#include "game/LevelPlayReport.h"
#include "guild/GuildManager.h"
#include "guild/GuildRaidProgressionEndLevelComponent.h"
#include "guild/GuildRaidWeekLoot.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/guild/GuildModel.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/results/EndGamePanelSuccessGuildRaid.h"
#include "screens/map/worldmap/GuildRaidMapPanel.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

using Corvane::UI::CVUIPanelType;

namespace {

// The shipped guild raid level.
constexpr int RaidLevel = 10001;

// A popup that exists but is inactive or still animating counts as closed, so nothing is tapped
// while it moves. A true answer also means the instance is not null, which the button lookup for
// "Next" relies on.
bool GuildRaidPowerUpPopupOpen() {
    const auto* popup = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
    return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() && !popup->IsAnimating();
}

// Answers -1 when there is no manager or no guild, which keeps that case apart from a guild that
// has 0 points.
int GuildRaidPoints() {
    const auto* guilds = Corvane::Guild::GuildManager::Instance();
    return guilds != nullptr && guilds->Guild ? guilds->Guild->CurrentRaidPoints : -1;
}

// Null until the result state is current and its tasks have run out, so callers never read a
// half-built screen. The cast gives null as well when the state's panel is empty or of another
// class.
const Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid* RaidResultScreen() {
    const Corvane::UI::CVUIState* state = Corvane::UI::CVUIState::CurrentState();
    if (state == nullptr || state->Type != CVUIPanelType::GameplaySuccessGuildRaidState || state->HasRunningTasks()) return nullptr;
    return dynamic_cast<const Corvane::GUI::Panels::EndGamePanelSuccessGuildRaid*>(state->Panel.Get());
}

// The settled map is not enough for the goal: the level manager must also hold level 10001, or
// Play could be pressed for another level.
RoadStage RaidMapShown(Road& road) {
    RoadStage open = RoadScripts::Tap(
        "open the guild raid map", "GuildRaidButton", 600,
        [] {
            const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
            return RoadScripts::LairStateSettled(CVUIPanelType::LairGuildRaidWorldMap) && level != nullptr && level->Id == RaidLevel;
        },
        "LairGuildRaidWorldMap to be entered on the guild raid level");
    // The tap's own goal is copied out before Done is replaced; calling open.Done from inside the
    // new function would call itself without end.
    auto opened = open.Done;
    open.Done = [opened, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        // Panel and location only feed the log line. If either is null the stage still succeeds
        // and the line says "no location" or 0 objective rows.
        const auto* details = Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance();
        const auto* location = Corvane::Level::LevelManager::CurrentLocation.Get();
        logging->Log().Line("raid", "the guild raid map shows " + (location != nullptr ? location->Name : std::string("no location")) +
                                        " on level " + std::to_string(RaidLevel) + ", its detail panel with " +
                                        std::to_string(details != nullptr ? details->ObjectiveItems().size() : 0) + " objective rows");
        return true;
    };
    return open;
}

// The boss wins the raid level under the auto-fight; a lost one fails the road.
RoadStage RaidWon(Road& road) {
    RoadStage fight;
    fight.Name = "the boss wins the guild raid level under the auto-fight";
    // Ten minutes of game time at 60 frames a second.
    fight.FrameBudget = 36000;
    // One snapshot serves the whole call, so the waiting text, the verdict and the log line agree
    // with each other. The stage has no Begin, as it only watches the fight.
    fight.Done = [failing = &road](std::string& waiting) {
        const Corvane::Game::LevelPlaySnapshot level = Corvane::Game::LevelPlayReport::Current();
        {
            // The road's own words, written in the level's steady frames.
            const AllocationCount::RunnersOwn own;
            // With 3 of 12 enemies killed this reads "the raid level to end (3 of 12 enemies
            // down)". The enclosing block ends the RunnersOwn object right after the text is
            // built.
            waiting = "the raid level to end (" + std::to_string(level.UnitsKilled) + " of " + std::to_string(level.UnitsSpawned) + " enemies down)";
        }
        // There are three outcomes: a running level keeps the stage waiting, a lost one fails the
        // road and still returns false, and only a won one goes on to the log line and returns
        // true.
        if (level.Ended && !level.Victory) failing->Fail("the guild raid level " + std::to_string(level.LevelId) + " was lost");
        if (!level.Ended || !level.Victory) return false;
        failing->Log().Line("raid", "the guild raid level " + std::to_string(level.LevelId) + " is won, " + std::to_string(level.UnitsKilled) +
                                        " of " + std::to_string(level.UnitsSpawned) + " heroes down");
        return true;
    };
    return fight;
}

}  // namespace

void GuildRaidRoad::Add(Road& road) {
    road.Add(RoadScripts::Tap("open the guild screen for its raid", "SocialButton", 300,
                              [] { return RoadScripts::SocialHubSettled(CVUIPanelType::LairSocialGuild); }, "LairSocial to be entered on the player's guild"));
    road.Add(RaidMapShown(road));
    road.Add(RoadScripts::Tap("press Play on the guild raid map", "GuildRaidPlayButton", 600, &GuildRaidPowerUpPopupOpen, "the power-up popup to open"));
    // Shared ownership is needed because Add returns before the stages run: the Begin that writes
    // the number and the Done that reads it belong to different stages and outlive this local
    // variable.
    auto pointsBefore = std::make_shared<int>(-1);
    RoadStage next = RoadScripts::TapFound(
        "go on from the power-ups to the guild raid level", "Next",
        [] {
            const auto* popup = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
            // The popup is only dereferenced after the helper has found it open. Until then the
            // finder returns null, meaning there is no button to tap yet.
            const auto* button = GuildRaidPowerUpPopupOpen() ? popup->ButtonNext.Get() : nullptr;
            return button != nullptr ? button->GetGameObject() : nullptr;
        },
        1200, [] { return Corvane::Game::LevelPlayReport::Current().Started; }, "\"start_play_guild_raid\" to be answered and the level to start");
    // The player holds no potion to take along: its warning is confirmed and the level goes on.
    next.ExpectedPopups = {"No potions"};
    auto begin = next.Begin;
    // The points are read before the tap's own Begin, so the raid cannot have changed them yet.
    // Whatever text that Begin returns is passed on unchanged.
    next.Begin = [begin, pointsBefore] {
        *pointsBefore = GuildRaidPoints();
        return begin();
    };
    auto started = next.Done;
    next.Done = [started, logging = &road](std::string& waiting) {
        if (!started(waiting)) return false;
        logging->Log().Line("raid", "the guild started the raid level; the last guild raid level played is stored as " +
                                        std::to_string(Platform::PlayerPrefs::GetInt("LastGuildRaidLevelPlayed", -1)));
        return true;
    };
    road.Add(std::move(next));
    RoadScripts::AddLevelStart(road);
    road.Add(RaidWon(road));

    RoadStage result;
    result.Name = "the guild's answer opens the guild raid's result screen";
    result.FrameBudget = 1200;
    // Nothing is tapped here, since the screen opens by itself when the server has answered. The
    // waiting text is set first so that it is there on each early return.
    result.Done = [pointsBefore, logging = &road](std::string& waiting) {
        waiting = "\"finish_play_guild_raid\" to be answered and GameplaySuccessGuildRaidState to open";
        const auto* screen = RaidResultScreen();
        if (screen == nullptr) return false;
        // From here on a missing component does not hold the stage up. Each lookup falls back to
        // null, and the log then says "no guild" or "none".
        const Platform::GameObject* display = screen->LevelProgressComponent.Get();
        const auto* progress = display != nullptr ? display->GetComponent<Corvane::Guild::GuildRaidProgressionEndLevelComponent>() : nullptr;
        logging->Log().Line("raid", "the guild raid's result screen shows the raid's progress (" +
                                        std::string(progress != nullptr && progress->Guild() ? "the player's guild" : "no guild") +
                                        "); the guild's raid points went from " + std::to_string(*pointsBefore) + " to " +
                                        std::to_string(GuildRaidPoints()));
        // The raid's elemental week: its title dressed and the week's rune fragment shown.
        const auto* background = progress != nullptr ? progress->ElementalWeekReferences.ElementalBackground.Get() : nullptr;
        const auto* loot = display != nullptr ? display->GetComponentInChildren<Corvane::Guild::GuildRaidWeekLoot>(true) : nullptr;
        const auto* rune = loot != nullptr ? loot->RuneSprite.Get() : nullptr;
        logging->Log().Line("raid", "the result screen's elemental week: " + (background != nullptr ? background->SpriteName : std::string("none")) +
                                        ", the week's loot " + (rune != nullptr ? rune->SpriteName : std::string("none")));
        return true;
    };
    road.Add(std::move(result));
    // The button is looked up through RaidResultScreen, so it is not found while the screen's
    // tasks still run. The budget of 1800 frames is 30 seconds at 60 frames a second.
    road.Add(RoadScripts::TapFound(
        "continue from the guild raid's result screen", "ContinueButton",
        []() -> Platform::GameObject* {
            const auto* screen = RaidResultScreen();
            const auto* button = screen != nullptr ? screen->ContinueButtonEnhanced.Get() : nullptr;
            return button != nullptr ? button->GetGameObject() : nullptr;
        },
        1800, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the lair's hub after the guild raid"));
}
