#pragma once

#include <functional>
#include <optional>

#include "app/IGameManager.h"
#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/time/DateTime.h"

namespace Corvane::App {

enum class GameState { Playing = 0, InMenu = 1, Reviving = 2, PausedAI = 3 };
enum class ServerStatus { OnLine = 0, OnMaintenance = 1 };

// The server-corrected clock and the maintenance state, and the hub of the level events. Every server
// answer moves the clock (RawServerTime at the real time it arrived); a maintenance time within 30
// minutes starts a countdown of warnings, and the maintenance, once declared, stops the game for good
// (time scale 0 and a popup that quits).
//
// The countdown declares the maintenance when it reaches zero also when no text table is loaded (it
// then shows no warnings), so a client without texts is never left running into a server that is down.
class GameManager : public Platform::Component, public IGameManager {
public:
    // The parent under which the scene's health bars are made.
    Platform::ObjectRef<Platform::GameObject> HealthBarsParent;
    GameState State = GameState::InMenu;
    Platform::DateTime RawServerTime;
    float TimeSinceStartupAtRawServerTime = 0.0f;

    Callback<> OnServerOnMainantence{1, true};
    Callback<> onRevive{1, true};
    Callback<> onLevelSetupCompleted{1, true};
    Callback<> onLevelStarted{1, true};
    Callback<bool> onLevelComplete{1, true};
    Callback<> onVictoryCameraAdjusted{1, true};
    Callback<bool> onApplicationPaused{1, true};

    // How the maintenance is shown (the business-error popup that quits); installed by the player
    // layer. Without one the declaration still stops the game and is logged.
    static inline std::function<void()> ShowMaintenanceError;

    Platform::DateTime ServerDateSkewed() const override;
    // From a server answer: its server time and maintenance time (both UTC ticks) and flag.
    void UpdateFromAnswer(std::int64_t serverTimeTicks, std::int64_t maintenanceTimeTicks, bool maintenanceHappened);
    void SetMaintenanceTime(Platform::DateTime time);
    void ServerStatusCallback(ServerStatus status);
    void OnMaintenance();
    bool IsOnMaintenance() const { return _onMaintenance; }
    bool CountdownRunning() const { return !_countdown.IsNone(); }
    // The server-status poll of a level: a status request at once, then every NewsCoolDownIdle
    // seconds of game time; a failed request is ignored. One runs at a time.
    void StartHeartBeat();
    void StopHeartBeat();
    bool HeartBeatRunning() const { return !_heartbeat.IsNone(); }
    void CallLevelComplete(bool won) { onLevelComplete.Call(won); }
    // Revives the boss in the running level (after the revive panel's rewarded video): the sound,
    // the level's trackers and conditions, the gameplay state's default substate, the analytics
    // event, onRevive, and play goes on.
    void Revive();

    // The countdown's warning for n seconds left: the number and its unit key, or nothing at that second.
    struct CountdownWarning {
        int Number = 0;
        const char* UnitKey = "";
        float Duration = 3.0f;
    };
    static std::optional<CountdownWarning> WarningAt(int secondsLeft);

private:
    void Tick(int secondsLeft);
    Platform::Task MaintenanceHappened();
    Platform::Task HeartBeat(float interval);

    Platform::TaskHandle _countdown;
    Platform::TaskHandle _heartbeat;
    int _secondsLeft = 0;
    bool _onMaintenance = false;
};

}  // namespace Corvane::App
