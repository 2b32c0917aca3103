#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/equipment/InventoryItem.h"
#include "net/records/rewards/RewardInfo.h"
#include "level/flow/conditions/ILevelCondition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "screens/map/results/LevelOutcomeHolder.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "ui/BasePanel.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// The base of the screens that close a level (failure, success, revive): the reward grid, the
// table of the level's objectives, the retry or replay button and the replay road (the lucky-charm
// choice, "replay_level" and the level scene again). A replay sends once while its answer is on the
// way; the answer reaches the panel only while it lives. The level it closes is the outcome it was
// handed (LevelOutcomeHolder).
class EndGamePanel : public UI::BasePanel, public LevelOutcomeHolder {
public:
    Platform::ObjectRef<Platform::UI::ScrollView> RewardsScrollView;
    Platform::ObjectRef<Platform::UI::Widget> SpecialObjectivesWidget;
    Platform::ObjectRef<Platform::GameObject> SpecialEventSpace;
    Platform::ObjectRef<Platform::UI::Table> ObjectivesGrid;
    Platform::ObjectRef<Platform::GameObject> ObjectivePrefab;
    Platform::ObjectRef<UI::UIButtonEnhanced> RetryButtonEnhanced;
    Rewards::RewardIconCreator IconCreator;

    void OnEnable() override;

    void PopulateObjectives();
    Platform::GameObject* DrawLevelCondition(Gameplay::Level::ILevelCondition& current);
    void ReplayLevel(const std::string& source);
    void InnerReplay(int luckyCharmAmmount, const std::string& source);
    static void StopDialogues();
    // Back to the lair: dialogues stopped, the lair state opened, the level's changes cleared.
    static void BackToLair();
    // The reward's items that do not fit the inventory, added to `to`.
    static void AppendOverloadedItems(std::vector<Units::Items::InventoryItem>& to, const std::shared_ptr<POCO::RewardInfo>& reward);

    const std::vector<Platform::ObjectRef<Platform::GameObject>>& ObjectiveObjects() const { return _objectiveObjects; }
    bool Replaying() const { return _replaying; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    // Ids of live-operations and ranked levels start here; they cannot be played again from here.
    static constexpr int FirstUnreplayableLevelId = 20000;
    void DisableRetryForLiveLevels();

private:
    void OnReplayAnswer(int amount, const std::string& source);

    std::vector<Platform::ObjectRef<Platform::GameObject>> _objectiveObjects;
    bool _replaying = false;
};

}  // namespace Corvane::GUI::Panels
