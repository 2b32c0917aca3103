#pragma once

#include <functional>
#include <string>

#include "Road.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "ui/CVUIPanelType.h"
#include "units/core/combat/Teams.h"

namespace POCO {
struct PlayerModel;
}

// The steps the runner's roads share, built from what a player has: the touch driver tapping widgets
// by object and the popups' buttons. Each checks the interface only through what the screen shows
// (the state machine's current state, the widgets' presence). The roads stand on these and this
// knows none of them; `RoadCatalogue` names the roads.
class RoadScripts {
public:
    // The popup of that kind once it is open; none otherwise.
    template <class P>
    static P* Shown() {
        P* popup = P::Instance.Get();
        return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() ? popup : nullptr;
    }
    // The object of a linked widget; none when the link is empty.
    template <class B>
    static Platform::GameObject* ObjectOf(const Platform::ObjectRef<B>& button) {
        B* found = button.Get();
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // The level scene's state is the current one.
    static bool InLevelScene();
    // The popups between Play and the level: a gold power-up bought, the first potion taken along,
    // the boss for hire declined (the empty row), and on to the level scene. With `hire`, the first
    // boss for hire is taken along instead, and once the level has started its arrival is logged.
    static void AddLevelPreparation(Road& road, bool hire = false);
    // A launched level: the level scene opens and the level starts.
    static void AddLevelStart(Road& road);
    // A started level to its rewards: the boss wins it under the auto-fight within the level's
    // budget (a lost level fails the road once its defeat panel has sent "level_failed"), and the
    // victory reports it and opens the success panel.
    // With `onSuccess`, its stages come once the success panel has opened, before its rewards are read.
    static void AddLevelResults(Road& road, const std::function<void(Road&)>& onSuccess = {});
    // A started level lost: the defeat panel reports it, and its retry button replays it (the
    // lucky-charm popup on the way answered) until the level starts again.
    static void AddLostLevelReplay(Road& road);
    // From the success panel back to the lair, whose player is then compared with the server's
    // stored record: the purse, the inventory and the boss's experience must be the same.
    static void AddWayBack(Road& road);
    // A returning player's boot through boss selection into the lair.
    static void AddLairArrival(Road& road);
    // A returning player's arrival in the lair, then the world map's first location and its first
    // level, prepared and started.
    static void AddFirstLevelPlayed(Road& road);
    // The started first level won and its rewards taken: the chests opened, the loot doubled once (a
    // second press sends nothing), and the way back to the lair hub with what the server holds.
    static void AddFirstLevelWon(Road& road);
    // A stage that reads the player's record as the server stores it (asked by the device, as a fresh
    // start would) and fails with what `differs` says, unless it says nothing; then `kind` logs what
    // `agreed` says followed by ", as the server holds them".
    static RoadStage ServerRecordAgrees(Road& road, std::string name, std::string kind, std::function<std::string()> agreed,
                                        std::function<std::string(const POCO::PlayerModel& record)> differs);
    // A stage that taps the named widget once a finger can reach it, and is done when `goal` holds.
    // The living enemy of `team` nearest `from` that a finger can pick, where it stands; false while
    // no fight runs or no such enemy is left.
    static bool NearestPickableEnemy(Platform::Vector3 from, Corvane::Gameplay::Unit::Teams team, Platform::Vector3& at);
    static RoadStage Tap(std::string name, std::string widget, int budget, std::function<bool()> goal, std::string goalText);
    // The same for a widget that `find` picks among others of its name (`widget` names it in the log).
    static RoadStage TapFound(std::string name, std::string widget, std::function<Platform::GameObject*()> find, int budget,
                              std::function<bool()> goal, std::string goalText);
    // The lair's interface has entered the state and finished entering it.
    static bool LairStateSettled(Corvane::UI::CVUIPanelType type);
    // The lair's social hub has entered and finished entering the screen it opens on (`screen`, or any
    // of its own screens for None).
    static bool SocialHubSettled(Corvane::UI::CVUIPanelType screen = Corvane::UI::CVUIPanelType::None);
    // The state machine has entered the scene state and finished its transition.
    static bool SceneSettled(Corvane::UI::CVUIPanelType type);
    // A stage that waits, from the first frame, for the boot to settle in the scene state (the first
    // start's download question answered on the way).
    static RoadStage BootTo(Corvane::UI::CVUIPanelType target);
    // The interface's current state, as a failure line names it.
    static std::string CurrentState();
};
