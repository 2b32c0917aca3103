/*
 * Keeps the server's clock, warns of a coming maintenance, declares it once and brings the player
 * back into a level after a revive. Each server answer resets the clock and passes on the
 * maintenance time, which may start a countdown whose ticks show warnings and declare the
 * maintenance at 0. The heartbeat polls the server's status and ends in the same
 * ServerStatusCallback. A separate coroutine handles an answer saying that maintenance has
 * happened. Both ways share _onMaintenance, so whichever comes first shuts out the other.
 */
#include "app/GameManager.h"

#include "app/ILevelRevive.h"
#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/NetworkConfiguration.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "platform/audio/AudioManager.h"
#include "ui/CVUIState.h"
#include "core/util/TextFormat.h"
#include "platform/device/Application.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/time/TimeSpan.h"
#include "player/handler/ErrorUtil.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"

namespace Corvane::App {

using Localization::LocalizationUtil;

Platform::DateTime GameManager::ServerDateSkewed() const {
    // The only clock of the game's rules: the server's last word plus the real time since (marked: real
    // time is not deterministic across runs; tests drive it through the frame clock).
    const double elapsed = Platform::Time::RealtimeAsDouble() - TimeSinceStartupAtRawServerTime;
    // If the server said 12:00:00 when the startup clock stood at 50 seconds, then at 80 seconds
    // this gives 12:00:30.
    return RawServerTime.AddSeconds(elapsed);
}

void GameManager::UpdateFromAnswer(std::int64_t serverTimeTicks, std::int64_t maintenanceTimeTicks,
                                   bool maintenanceHappened) {
    // The clock is set before the maintenance time, because SetMaintenanceTime measures the time
    // left against it.
    RawServerTime = Platform::DateTime(serverTimeTicks, Platform::DateTimeKind::Utc);
    TimeSinceStartupAtRawServerTime = Platform::Time::realtimeSinceStartup();
    SetMaintenanceTime(Platform::DateTime(maintenanceTimeTicks, Platform::DateTimeKind::Utc));
    // Does nothing when the line above has already declared the maintenance.
    if (maintenanceHappened) OnMaintenance();
}

// A time already reached is declared at once, one within 30 minutes starts the countdown, and a
// later one waits for a further answer. A running countdown is not adjusted by new answers.
void GameManager::SetMaintenanceTime(Platform::DateTime time) {
    const Platform::DateTime now = ServerDateSkewed();
    if (time <= now) ServerStatusCallback(ServerStatus::OnMaintenance);
    const Platform::TimeSpan left = time - now;
    if (left.TotalMinutes() > 30.0 || CountdownRunning()) return;
    _secondsLeft = Platform::Mathf::FloatToInt(left.TotalSeconds());
    if (_secondsLeft <= 0) return;
    // The job's callbacks hold this reference instead of a bare pointer, so they can tell when the
    // manager is gone and stop.
    Platform::ObjectRef<GameManager> self(this);
    _countdown = Jobs::JobManager::CallWhile(
        Platform::WaitForSeconds{1.0f},
        [self] {
            GameManager* m = self.Get();
            if (m == nullptr) return false;
            // Tested before the decrement: with 1 left the job goes on, the count falls to 0 and
            // the tick sees 0, where the maintenance is declared. The check after that ends the
            // job.
            const bool go = m->_secondsLeft > 0;
            --m->_secondsLeft;
            if (!go) m->_countdown = {};
            return go;
        },
        [self](int) {
            if (GameManager* m = self.Get()) m->Tick(m->_secondsLeft);
        },
        this);
}

// 600 gives 10 with the minute text for 3 seconds, 45 gives 45 with the second text for 3 seconds.
// From 15 down to 0 every second has its own warning, shown for 1 second so that it makes room for
// the next.
std::optional<GameManager::CountdownWarning> GameManager::WarningAt(int n) {
    if (n == 900 || n == 600 || n == 300) return CountdownWarning{n / 60, "TimeMinuteKey", 3.0f};
    if (n == 60 || n == 45 || n == 30) return CountdownWarning{n, "TimeSecondKey", 3.0f};
    if (n >= 0 && n < 16) return CountdownWarning{n, "TimeSecondKey", 1.0f};
    return std::nullopt;
}

void GameManager::Tick(int n) {
    const auto* table = LocalizationUtil::GetManagerByType(Localization::LocalizationManagerType::Main);
    // Without the main texts the tick does nothing at all, not even the declaration at 0: the next
    // server answer after the maintenance time declares it.
    if (table == nullptr || table->Data.empty()) return;
    {
        if (auto warning = WarningAt(n)) {
            const std::string unit = LocalizationUtil::GetLocalizedText(warning->UnitKey);
            const std::string format = LocalizationUtil::GetLocalizedText("WarningCoutDownMaintence");
            const std::string number = std::to_string(warning->Number);
            // Number and unit are joined first, so the translated sentence needs just one
            // placeholder for both.
            const std::string what = Util::TextFormat::Format("{0} {1}", {number, unit});
            const std::string text = Util::TextFormat::Format(format, {what});
            if (auto* line = UI::WarningHandler::Instance()) line->Warning(text, warning->Duration, false);
        }
    }
    if (n == 0) {
        // Emptied before the declaration, so that ServerStatusCallback does not try to stop the
        // very coroutine this tick runs in.
        _countdown = {};
        ServerStatusCallback(ServerStatus::OnMaintenance);
    }
}

void GameManager::ServerStatusCallback(ServerStatus status) {
    if (status != ServerStatus::OnMaintenance || _onMaintenance) return;
    // Set before the listeners are called, so one that leads back here returns at once.
    _onMaintenance = true;
    StopHeartBeat();
    if (!_countdown.IsNone()) {
        StopCoroutine(_countdown);
        _countdown = {};
    }
    // Listeners run while time still has its old scale; the freeze and the error display come
    // after them.
    OnServerOnMainantence.Call();
    Platform::Time::timeScale = 0.0f;
    Platform::Debug::LogWarning("Server on maintenance");
    if (ShowMaintenanceError) ShowMaintenanceError();
}

// Stopping first means a second start replaces the poll instead of adding another. The interval is
// read once here, with 120 seconds when no configuration is found, so a changed configuration
// takes effect at the next start.
void GameManager::StartHeartBeat() {
    StopHeartBeat();
    float interval = 120.0f;
    if (const auto* holder = Util::Alias::Holder.Get()) {
        if (const auto config = holder->Get<Network::NetworkConfiguration>()) interval = config->NewsCoolDownIdle;
    }
    _heartbeat = StartCoroutine(HeartBeat(interval));
}

void GameManager::StopHeartBeat() {
    if (_heartbeat.IsNone()) return;
    StopCoroutine(_heartbeat);
    _heartbeat = {};
}

// Asks at once, then again after each interval, until StopHeartBeat ends it. A failed request
// changes nothing; the next round simply asks again.
Platform::Task GameManager::HeartBeat(float interval) {
    const Platform::ObjectRef<GameManager> self(this);
    while (true) {
        ::Assets::Scripts::Service::PlayerService::Instance()->RetrieveServerStatus(
            [self](const std::shared_ptr<POCO::Server::ServerStatusModel>& model) {
                GameManager* m = self.Get();
                // The answer may arrive after the manager has been destroyed.
                if (m == nullptr || !model) return;
                // Any status other than maintenance becomes OnLine, which the callback ignores.
                m->ServerStatusCallback(model->Status == POCO::Server::ServerStatus::OnMaintenance
                                            ? ServerStatus::OnMaintenance
                                            : ServerStatus::OnLine);
            },
            [](Network::Service::BusinessErrors) {});
        // A zero interval would ask every frame; a second is the least between two polls.
        co_yield Platform::WaitForSeconds{interval > 1.0f ? interval : 1.0f};
    }
}

void GameManager::OnMaintenance() {
    if (_onMaintenance) return;
    StartCoroutine(MaintenanceHappened());
}

Platform::Task GameManager::MaintenanceHappened() {
    if (_onMaintenance) co_return;
    // Claimed before the wait below, so a status answer or a second start during the wait does not
    // declare the maintenance again.
    _onMaintenance = true;
    while (true) {
        UI::PopupHandler* handler = UI::PopupHandler::Instance();
        // Waits frame by frame until a popup may open; with no handler there is nothing to wait
        // for.
        if (handler == nullptr || handler->CanOpenPopup()) break;
        co_yield nullptr;
    }
    Platform::Time::timeScale = 0.0f;
    if (!Assets::CVAssetManager::LoadedCorrectly) {
        // No text table to read: the popup speaks fixed English.
        Players::ErrorUtil::OpenErrorPopup(
            "Sorry, Boss", "S-sorry boss, but it seems that a server maintenance just happened, you\u2019ll need to restart the game!",
            "OK", [] { Platform::Application::Quit(); });
        co_return;
    }
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) {
        // The popup's answer is ignored: either way of closing it quits the game.
        handler->OpenSimplePopup([](bool, UI::GenericConfirmationPopup*) { Platform::Application::Quit(); },
                                 LocalizationUtil::GetLocalizedText("ServerMaintenancePopupTitle"),
                                 LocalizationUtil::GetLocalizedText("ServerMaintenancePopupMessage"),
                                 LocalizationUtil::GetLocalizedText("GenericOk"));
    }
}

// Works without a current level too: the level's steps are skipped and the analytics event carries
// an empty level name.
void GameManager::Revive() {
    Platform::Audio::AudioManager::PlaySound("Boss-Revive", 1.0f);
    ILevelRevive* level = ILevelRevive::Current;
    if (level != nullptr) level->ShowAllConditionTrackers();
    if (UI::CVUIState* current = UI::CVUIState::CurrentState()) {
        // The gameplay state is opened on the parent, not under the current state.
        if (UI::CVUIState* parent = current->ParentState()) parent->OpenSubstate(UI::CVUIPanelType::GameplayDefaultState);
    }
    if (level != nullptr) level->ReviveConditions();
    if (auto* analytics = Network::Service::RequestServices::Analytics) {
        analytics->CustomEvent("Level - General", "Revive", level != nullptr ? level->CurrentLevelName() : std::string(),
                               Network::Service::CVAnalyticsEventType::Design, false);
    }
    if (level != nullptr) level->ShowAllConditionTrackers();
    onRevive.Call();
    // Set last, so the onRevive listeners still see the state from before the revive.
    State = GameState::Playing;
}

}  // namespace Corvane::App
