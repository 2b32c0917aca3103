#pragma once

#include <memory>

#include "net/records/rewards/RewardInfo.h"
#include "platform/ui/Table.h"
#include "screens/map/results/EndGamePanel.h"

namespace Corvane::GUI::Panels {

// The screen of a lost level: the boss's death, "level_failed" and what its answer still grants
// (shown, never applied to the player), the objectives' progress, retry (replay) and back to the
// lair; a level fought with a hired boss also sends the hired-boss feedback.
//
// The panel reports the lost level once: enabling it again (a screen shown twice) sends nothing
// more. The answer reaches the panel only while it lives.
class EndGamePanelFailure : public EndGamePanel {
public:
    Platform::ObjectRef<Platform::UI::Table> RewardsTable;
    Platform::ObjectRef<UI::UIButtonEnhanced> ContinueButtonEnhanced;

    void Start() override;

    void OnEnable() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;

    void ProcessRewards(const POCO::RewardInfo& rewardInfo, bool hasRevived);
    void OnRetryButton() { ReplayLevel("Retry"); }
    void OnContinueButton();

    bool Reported() const { return _reported; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ReportFailure();
    void OnLevelFailedAnswer(const std::shared_ptr<POCO::RewardInfo>& answer);

    bool _reported = false;
};

}  // namespace Corvane::GUI::Panels
