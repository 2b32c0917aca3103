/*
 * Fills a ranking line from the values Setup is given, runs its score up as a coroutine, and opens
 * the inspect popup from the ids Setup stored. InspectPlayer thus depends on Setup having run with
 * a real id: with an empty one it only logs an error. Missing labels are skipped, so a partly
 * wired line still shows the rest.
 */
#include "meta/ranking/PlayerRankingItem.h"

#include <cmath>

#include "app/localization/LabelGroup.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "ui/PopupHandler.h"

namespace Corvane::Ranking {

void PlayerRankingItem::Setup(const std::string& playerId, int bossId, const std::string& playerName, int playerPoints,
                              int playerPosition) {
    _playerId = playerId;
    _bossId = bossId;
    // Another player typed the name: it must not open markup.
    if (Localization::LabelGroup* name = PlayerNameLabelGroup.Get()) name->SetPlayerText(playerName);
    if (Localization::LabelGroup* position = PlayerPositionLabelGroup.Get()) position->SetText(std::to_string(playerPosition));
    StopCoroutine(_count);
    _count = StartCoroutine(CountUp(PlayerPointsLabelGroup, playerPoints, CountDuration));
}

void PlayerRankingItem::InspectPlayer() {
    if (_playerId.empty()) {
        Platform::Debug::LogError("Player ranking item without player id!");
        return;
    }
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        popups->OpenInspectPopup(_playerId, UI::IInspectPopup::SourceInpect::GlobalRanking, {}, nullptr, nullptr, _bossId);
    }
}

void PlayerRankingItem::RemapReferences(const Platform::CloneMap& map) {
    PlayerPositionLabelGroup = map.Map(PlayerPositionLabelGroup);
    PlayerPointsLabelGroup = map.Map(PlayerPointsLabelGroup);
    PlayerNameLabelGroup = map.Map(PlayerNameLabelGroup);
}

Platform::Task PlayerRankingItem::CountUp(Platform::ObjectRef<Localization::LabelGroup> group, int to, float duration) {
    float elapsed = 0.0f;
    // With a target of 1000 and 0.1 of 0.4 seconds elapsed, the text is 250. A duration of zero or
    // less skips the loop and writes the target straight away.
    while (elapsed < duration) {
        // In double: a float of a score past 2^24 would skip whole numbers and miss the end.
        const double shown = static_cast<double>(to) * static_cast<double>(elapsed / duration);
        // The label is looked up again on each frame because it can be destroyed while the
        // coroutine waits.
        if (Localization::LabelGroup* label = group.Get()) {
            label->SetText(std::to_string(Platform::Mathf::FloatToInt<int>(std::floor(shown))));
        }
        co_yield nullptr;
        elapsed += Platform::Time::deltaTime();
    }
    if (Localization::LabelGroup* label = group.Get()) label->SetText(std::to_string(to));
}

}  // namespace Corvane::Ranking
