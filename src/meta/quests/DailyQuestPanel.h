#pragma once

#include "ui/CVUILoadingHandler.h"
#include <vector>

#include "meta/quests/DailyQuestAsset.h"
#include "meta/quests/VideoRewardCooldown.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "ui/BasePanel.h"

namespace Platform {
class Animator;
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Grid;
class Label;
class Panel;
class ScrollView;
}  // namespace Platform::UI
namespace Corvane::UI {
class UIButtonEnhanced;
}
namespace POCO {
struct RewardInfo;
}

namespace Corvane::DailyQuests {

class DailyQuestItem;

// The daily missions page of the lair's quests screen: one row per quest the player can work on
// today, the collect sequence of a row, the rows' progress kept up to date, and a countdown to the
// next server day, when the page builds itself again. It also holds the free chest: collected once
// per cooldown, the cooldown shortened by rewarded videos a limited number of times a day.
//
// Lifetime: the page's own tasks (list build, collect sequence, progress update, day and chest
// countdowns, the chest's idle animation) run on the page and stop with it; the delayed refresh of
// the chest's buttons and the reduction warning run on the job manager but reach the page only
// through a weak handle, and the delayed refresh does nothing while the page is closed. Server answers
// reach it through request callbacks with the page as target.
class DailyQuestPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Platform::UI::Grid> DailyQuestsGrid;
    Platform::ObjectRef<Platform::GameObject> RowTemplate;
    // Shown while the list is built.
    Platform::ObjectRef<UI::CVUILoadingHandler> LoadingHandler;
    Platform::ObjectRef<Platform::UI::Panel> DailyQuestsPanel;
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollView;
    Platform::ObjectRef<Platform::UI::Label> DailyQuestsCompletedLabel;
    Platform::ObjectRef<Platform::UI::Label> CountdownLabel;
    Platform::ObjectRef<Platform::Transform> GoldGFXTarget;
    Platform::ObjectRef<Platform::Transform> RubyGFXTarget;
    Platform::AnimationCurve GFXCurve;
    // The free chest.
    Platform::ObjectRef<UI::UIButtonEnhanced> ButtonVideoReward;
    Platform::ObjectRef<UI::UIButtonEnhanced> ButtonReduceCooldown;
    Platform::ObjectRef<Platform::UI::Label> LabelVideoReward;
    Platform::ObjectRef<Platform::UI::Label> LabelReduceCooldownButton;
    Platform::ObjectRef<Platform::GameObject> BoosterObject;

    static DailyQuestPanel* Instance() { return _instance.Get(); }

    bool Animating() const { return _animating; }
    const std::vector<Platform::ObjectRef<DailyQuestItem>>& Items() const { return _items; }

    // The collect sequence of a row whose collection the server has accepted.
    void ReconfigureDailyQuest(DailyQuestItem* row);
    void Reconfigure(DailyQuestItem* row) { ReconfigureDailyQuest(row); }
    // (Re)starts the countdown to the next server day.
    void WaitTillRewardIsAvailable();
    // The daily quest manager's progress event: the rows' bars follow.
    void UpdateDailyQuest(const DailyQuestAsset& quest);

    // The free chest.
    void UpdateButtons();
    void OnVideoAvailabilityChanged(bool available);
    void WatchVideo();
    void CollectVideoReward();
    void VideoSuccessCallback();
    void VideoFailCallback();
    void VideoSkippedCallback();
    void NoVideoAvailableCallback();
    void SetReduceCooldownButtonLabel(int remainingMinutes);
    void SetupBooster();
    void StopBooster();
    bool ShouldCallCollectAfterVideo() const { return _shouldCallCollectAfterVideo; }
    bool CountdownRunning() const { return _dayCountdown.IsRunning(); }
    bool ChestCountdownRunning() const { return _chestCountdown.IsRunning(); }
    bool DelayedRefreshPending() const { return _delayedRefresh.IsRunning(); }
    // A request of the chest is under way; its buttons take no press meanwhile.
    bool ChestRequestPending() const { return _chestRequest; }

    // The application left (true) or came back (false).
    void OnApplicationPause(bool paused);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void FinishClosingPanel() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SettingUpLook();
    void Configure();
    void StopCountdowns();
    void NameRow(DailyQuestItem& row) const;
    void ShowItem(DailyQuestItem& row);
    void FadeCompletedLabel(bool anyShown);
    void OnReduced();
    void OnChestCollected(const std::shared_ptr<POCO::RewardInfo>& reward);
    void OpenChestRewards(const std::shared_ptr<POCO::RewardInfo>& reward);
    void OnLanguageChanged() { WaitTillRewardIsAvailable(); }
    Platform::Task ConfigureDailyQuests();
    Platform::Task CollectSequence(Platform::ObjectRef<DailyQuestItem> row);
    Platform::Task UpdateDailyQuestRoutine();
    Platform::Task BoosterIdle();

    std::vector<Platform::ObjectRef<DailyQuestItem>> _items;
    std::vector<DailyQuestAsset> _dailyQuests;
    // Set by the list's fade-in and by a progress update, each clearing it on its own schedule.
    bool _animating = false;
    bool _open = false;
    bool _chestRequest = false;
    bool _shouldCallCollectAfterVideo = false;
    Platform::ObjectRef<Platform::Animator> _boosterAnimator;
    Platform::TaskHandle _dayCountdown;
    Platform::TaskHandle _chestCountdown;
    Platform::TaskHandle _delayedRefresh;
    Platform::TaskHandle _boosterIdle;
    static inline Platform::ObjectRef<DailyQuestPanel> _instance;
};

}  // namespace Corvane::DailyQuests
