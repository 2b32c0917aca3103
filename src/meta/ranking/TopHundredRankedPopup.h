#pragma once

#include <memory>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "ui/CVUILoadingHandler.h"
#include "ui/GenericConfirmationPopup.h"

namespace POCO::Ranking {
struct LevelRanking;
struct LevelRankingList;
}  // namespace POCO::Ranking
namespace Platform {
class GameObject;
}
namespace Platform::UI {
class Grid;
class ScrollView;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Ranking {

class PlayerRankingItem;

// The best 100 scores of the current level in the ranked mode and the player's own line. It asks
// the server once per Setup; an answer that comes after the popup closed or went is dropped, and
// without a current level, player or boss it asks nothing. Entries are pooled: those past the
// answer's count are hidden.
class TopHundredRankedPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr int MAX_TOP_HUNDRED = 100;
    static constexpr float OwnScoreDuration = 1.0f;

    Platform::ObjectRef<Platform::UI::ScrollView> TopHundredScrollView;
    Platform::ObjectRef<Platform::UI::Grid> TopHundredGrid;
    Platform::ObjectRef<Platform::GameObject> TopHundredItemTemplate;
    Platform::ObjectRef<Localization::LabelGroup> PlayerPositionLabelGroup;
    Platform::ObjectRef<Localization::LabelGroup> PlayerPointsLabelGroup;
    // The popup's small loading overlay: shown from the request until a frame after the lines came.
    Platform::ObjectRef<UI::CVUILoadingHandler> LoadingHandler;

    void Setup();
    void Cancel() override;

    const std::vector<Platform::ObjectRef<PlayerRankingItem>>& Items() const { return _PlayerRankingItems; }
    const POCO::Ranking::LevelRanking* PlayerRanking() const { return _playerRanking.get(); }

    void OnDisable() override;
    // A popup opened from its template must fill its own list and labels, never the template's.
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Answered(const std::shared_ptr<POCO::Ranking::LevelRankingList>& ranking);
    Platform::Task Fill(std::shared_ptr<POCO::Ranking::LevelRankingList> ranking);

    std::vector<Platform::ObjectRef<PlayerRankingItem>> _PlayerRankingItems;
    std::shared_ptr<POCO::Ranking::LevelRanking> _playerRanking;
    Platform::TaskHandle _fill{};
    Platform::TaskHandle _ownScore{};
    // Counts the requests, so only the answer to the latest one fills the list.
    int _request = 0;
};

}  // namespace Corvane::Ranking
