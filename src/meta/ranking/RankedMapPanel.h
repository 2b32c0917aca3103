#pragma once

#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "meta/ranking/IRankedLevelView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/BasePanel.h"

namespace Corvane::Ranking {

// The ranked level panel (substate LairGenericalMap, opened by the ranked screen's play button): the
// current location's and level's names, the level's objectives (with its special event's), the
// boosters it can drop, and the play button: the power-up popup, then the chosen power-ups'
// analytics and the level's start. Every opening rebuilds its rows.
class RankedMapPanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Localization::LocalizeLabel> LocationNameLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> LevelNameLabel;
    Platform::ObjectRef<Platform::UI::Grid> RewardsGrid;
    Platform::ObjectRef<Platform::UI::Table> LevelConditionsTable;
    Platform::ObjectRef<Platform::UI::ScrollView> RewardsScrollView;
    Platform::ObjectRef<Platform::UI::ScrollView> LevelConditionsScrollView;
    Platform::ObjectRef<Platform::GameObject> BoosterRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> LevelConditionObjectiveCompletedPrefab;
    Platform::ObjectRef<Platform::GameObject> LevelConditionPrefab;
    Platform::ObjectRef<Platform::UI::Widget> SpecialObjectivesWidget;
    Platform::ObjectRef<Platform::GameObject> SpecialEventSpace;

    static constexpr float FadeSeconds = 0.2f;
    static constexpr float FadeSpacing = 0.05f;

    void StartOpeningPanel() override;
    void Setup();
    void ClearCaches();
    void PopulateLevelInfo();
    void DrawListLevelCondition();
    Platform::GameObject* DrawLevelCondition(Gameplay::Level::ILevelCondition& condition);
    void PopulateRewards();
    void OnPlayButton();
    void PlayLevelPopupResult(bool isConfirmed, const IRankedLevelView::PowerUps& powerUps);

    // Every object the panel made, in creation order.
    const std::vector<Platform::ObjectRef<Platform::GameObject>>& Created() const { return _gameObjectsCache; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task LayOut();

    std::vector<Platform::ObjectRef<Platform::GameObject>> _gameObjectsCache;
    Platform::TaskHandle _layout{};
};

}  // namespace Corvane::Ranking
