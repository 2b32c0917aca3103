#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "player/handler/DailyLoginRewardBundle.h"
#include "ui/BasePanel.h"

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Grid;
class Label;
class ScrollView;
class Widget;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}
namespace Corvane::UI {
class UIButtonEnhanced;
}
namespace POCO {
struct RewardInfo;
}

namespace Corvane::LoginRewards {

class DailyRewardSlot;
class DailyRewardsFX;

// The daily login rewards screen: the month's bundle as a list of day slots, a header with the month
// and the player's progress, a countdown to the next reward, and a detail area for the selected day
// with its collect button. Collecting sends "collect_login_reward" (after a choice popup when the
// day offers several items or chests; the choice itself is not sent), applies the answer, plays the
// collection effects and, for treasure chests, opens the rewards popup once they end. While the
// effects hold the interface's transition lock, selections and collections are ignored and the
// update after a new reward waits.
//
// Lifetime: it listens to the player handler and the language only while open; its countdown is a
// task on the panel; the server's answer reaches it through a request callback with the panel as
// target, and the choice popup, the reward's loading and the effects' end through weak handles.
class DailyRewardsPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Platform::UI::Widget> NoRewardSelectedContainer;
    Platform::ObjectRef<Platform::UI::Widget> SelectedRewardContainer;
    Platform::ObjectRef<Localization::LocalizeLabel> SelectedRewardTitle;
    Platform::ObjectRef<DailyRewardSlot> SelectedRewardSlot;
    Platform::ObjectRef<UI::UIButtonEnhanced> SelectedRewardButton;
    Platform::ObjectRef<Localization::LocalizeLabel> SelectedRewardButtonLabel;
    Platform::ObjectRef<Platform::GameObject> DailyRewardPrefab;
    Platform::ObjectRef<Platform::UI::Grid> DailyRewardGrid;
    Platform::ObjectRef<Platform::UI::ScrollView> DailyRewardScrollView;
    Platform::ObjectRef<Platform::UI::Label> BundleLabel;
    Platform::ObjectRef<Platform::UI::Label> CountdownLabel;
    Platform::Color CountdownAvailableColor{0.4f, 1.0f, 0.4f, 1.0f};
    Platform::Color CountdownUnavailableColor{1.0f, 1.0f, 1.0f, 1.0f};

    Callback<> OnDailyRewardCollected{1, false};
    Callback<DailyRewardSlot*> OnDailyRewardSelected{1, false};
    Callback<> OnDailyRewardResetSelection{1, false};

    // The panel; when none was created, the first active one found in the loaded scenes.
    static DailyRewardsPanel* Instance();

    const std::vector<Platform::ObjectRef<DailyRewardSlot>>& RewardSlots() const { return _rewardSlots; }
    DailyRewardSlot* SelectedSlot() const { return _selectedSlot.Get(); }
    // The month's bundle, none when the catalogue has none for the server date.
    const std::optional<DailyLoginRewardBundle>& Bundle() const { return _rewardBundle; }
    bool CountdownRunning() const { return _countdown.IsRunning(); }
    // A collection request is under way.
    bool Collecting() const { return _collecting; }

    void CollectReward();
    void ResetSelection();
    void WaitTillRewardIsAvailable();
    void OnUnlockNewDailyReward();
    void OnSelectReward(DailyRewardSlot* slot);
    // The choices of a day with several items or chests: each item with its alloy, then each booster
    // with its quantity (1 where the quantity list is short).
    static std::vector<DailyLoginReward> Choices(const DailyLoginReward& reward);

    // The application left (true) or came back (false).
    void OnApplicationPause(bool paused);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void FinishClosingPanel() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool UpdateBundle();
    void SetupPanel();
    void PopulateDailyRewards();
    void UpdateDailyRewards();
    void ConfirmCollectReward();
    void OnCollected(const std::shared_ptr<POCO::RewardInfo>& reward);
    void OnFinishAnimations();
    void UpdatePanel();
    void SetRewardAvailable();
    void SetRewardUnavailable();
    void UpdateLabelsValues();
    void StopCountdown();
    Platform::Task WaitUntilTransitionsAreUnlocked(std::function<void()> action);

    std::vector<Platform::ObjectRef<DailyRewardSlot>> _rewardSlots;
    bool _slotsMade = false;
    std::optional<DailyLoginRewardBundle> _rewardBundle;
    Platform::ObjectRef<DailyRewardSlot> _selectedSlot;
    Platform::ObjectRef<DailyRewardsFX> _fxController;
    std::shared_ptr<POCO::RewardInfo> _cachedRewardInfo;
    Platform::TaskHandle _countdown;
    bool _collecting = false;
    static inline Platform::ObjectRef<DailyRewardsPanel> _instance;
};

}  // namespace Corvane::LoginRewards
