#pragma once

#include "ui/CVUILoadingHandler.h"
#include <memory>
#include <vector>

#include "app/localization/LabelGroup.h"
#include "meta/ranking/RankingLabelGroups.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/BasePanel.h"

namespace POCO::Ranking {
struct LevelRankingList;
}
namespace Corvane::Gameplay::Lighting {
class VertexLitObject;
}

namespace Corvane::Ranking {

// The ranked screen (substate LairGlobalRanking): the models, names and scores of the top five bosses
// of the ranked level, the player's own score, the season countdown, and a drawer with the
// hard-currency reward of each position. Each finished opening makes the first ranked level current
// and asks its ranking; only the answer to the latest request of an open screen fills it, and a
// refused request takes the loading overlay down. A position without a reward of its own, nor one
// for position 0, hides its reward label.
class RankedPanel : public UI::BasePanel {
public:
    static constexpr int MAX_TOP_FIVE = 5;
    static constexpr int ModelRenderQueue = 3021;
    static constexpr float DrawerSeconds = 0.4f;
    static constexpr float ScoreSeconds = 0.4f;

    // One boss model on show: its holder object and its vertex-lit component.
    struct ModelPlaceholder {
        Platform::ObjectRef<Platform::GameObject> Transform;
        Platform::ObjectRef<Gameplay::Lighting::VertexLitObject> VertexLitObject;
    };

    Platform::ObjectRef<Localization::LabelGroup> PlayerPointsLabelGroup;
    std::vector<RankingLabelGroups> TopFiveLabelGroups;
    Platform::ObjectRef<Localization::LabelGroup> TimeToNextResetLabelGroup;
    Platform::ObjectRef<Platform::UI::Widget> RewardsContainer;
    // The drawer's reward pages are its children; the view scrolls to the centred one.
    Platform::ObjectRef<Platform::GameObject> RewardsGrid;
    Platform::ObjectRef<Platform::UI::ScrollView> RewardsScrollView;
    int RewardsClosedHeight = 90;
    int RewardsOpenHeight = 900;
    Platform::ObjectRef<Platform::GameObject> ArrowsUDButton;
    Platform::ObjectRef<Platform::GameObject> LeftRewardArrowButton;
    Platform::ObjectRef<Platform::GameObject> RightRewardArrowButton;
    // Entries 0 to 5: the reward of positions 0 (everyone else) to 5.
    std::vector<Platform::ObjectRef<Localization::LabelGroup>> RewardsHardCurrencyLabel;
    Platform::ObjectRef<Platform::GameObject> ModelHolder;
    Platform::ObjectRef<Platform::GameObject> ModelParent;
    std::vector<Platform::ObjectRef<Platform::GameObject>> ModelPlaceholders;
    Platform::ObjectRef<UI::CVUILoadingHandler> LoadingHandler;

    static RankedPanel* Instance();

    void OnPlayButton();
    void OnTopHundred();
    void OnToggleRewards();
    void NextRewardsGridItem();
    void PreviousRewardsGridItem();
    void ShowRankedRewards(bool instant);
    void HiddenRankedRewards(bool instant);
    void UpdateCountdown();
    void PopulateTopFiveList(const std::shared_ptr<POCO::Ranking::LevelRankingList>& levelRankingList);

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

    bool RewardsHidden() const { return _rewardsToggleHidden; }
    int CenteredRewardPage() const { return _countRewardItem; }
    const std::vector<ModelPlaceholder>& Models() const { return _modelInstances; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task ShowTopFive(std::shared_ptr<POCO::Ranking::LevelRankingList> ranking);
    void ClearModels();
    void AdjustModelPositions();
    void RankingRefused();
    void CenterOnPage(int page);
    int RewardPages() const;
    void MoveDrawer(bool open, bool instant);
    void ShowLoading(bool shown);
    static void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active);

    Platform::Tweening::TweenHandle _arrowTween;
    Platform::Tweening::TweenHandle _drawerTween;
    std::vector<ModelPlaceholder> _modelInstances;
    Platform::TaskHandle _modelTask{};
    Platform::TaskHandle _scoreTask{};
    Platform::TaskHandle _countdownTask{};
    bool _rewardsToggleHidden = true;
    int _countRewardItem = 0;
    // Counts the requests, so only the latest answer of an open screen is shown.
    int _request = 0;
    bool _listeningToLanguage = false;
    static inline Platform::ObjectRef<RankedPanel> _instance;
};

}  // namespace Corvane::Ranking
