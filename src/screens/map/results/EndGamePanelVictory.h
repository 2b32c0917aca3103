#pragma once

#include <memory>
#include <vector>

#include "net/records/rewards/RewardInfo.h"
#include "platform/tasks/Task.h"
#include "ui/BasePanel.h"
#include "core/collections/Action.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"
#include "screens/map/results/LevelOutcomeHolder.h"
#include "ui/CVUIState.h"

namespace Corvane::GUI::Panels {

// The panel of a won level: it reports the level once ("level_complete", or the guild raid's own
// request), applies the answer, records progress and analytics, shows the chests the answer holds,
// lets the boss cheer, and opens the success screen no earlier than MinimumDelayBeforeOpenChestInterface
// after it started opening. Its waits are tasks of the panel and its answers reach it only while it
// lives; a missing boss skips the steps that need it.
class EndGamePanelVictory : public UI::BasePanel, public LevelOutcomeHolder {
public:
    float MinimumDelayBeforeOpenChestInterface = 4.0f;

    // The answer of the last won level, for the success screens.
    static inline std::shared_ptr<POCO::RewardInfo> LevelReward;

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void OnDestroy() override;

    void LevelCompleteResults(const std::shared_ptr<POCO::RewardInfo>& rewardInfo);
    void OnRewardsProcessed(const std::shared_ptr<POCO::RewardInfo>& rewardInfo);
    void AdjustVictoryBossCamera(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);

    // The ids "level_complete" reports: every completed condition for an endless level, else the
    // completed optional ones; empty when there are none.
    static std::vector<int> CompletedConditionIds(bool endless);
    // The boss's health share for the analytics: 0 for a boss without default health.
    static float HealthShare(float current, float defaultValue);
    static bool HasChests(const POCO::RewardInfo& rewardInfo);

    bool Reported() const { return _reported; }
    bool SuccessOpened() const { return _successOpened; }

private:
    // The completed conditions, the hire and the report of the level ("level_complete", or the guild
    // raid's finish); once per panel.
    void ReportLevel();
    Platform::Task PlayCheerAnimation();
    Platform::Task OpenChestsInterface(std::shared_ptr<POCO::RewardInfo> rewardInfo, float waitTime);
    Platform::Task EndVictoryScreen(float waitTime);
    // Asks the gameplay state for the success substate; false while it refuses.
    bool OpenSuccess();

    float _timeElapsedCounter = 0.0f;
    bool _reported = false;
    bool _successOpened = false;
    // The gameplay state the camera handler is registered on, until it runs or the panel goes.
    Platform::ObjectRef<UI::CVUIState> _cameraState;
    Gameplay::Callbacks::Action<UI::CVUIPanelType, UI::CVUIPanelType> _onSwitching;
};

}  // namespace Corvane::GUI::Panels
