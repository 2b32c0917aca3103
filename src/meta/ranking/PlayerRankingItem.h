#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Ranking {

// One line of the ranked top hundred: position, player name and a score that counts up. An entry
// set up again stops its running count first, so the old count cannot overwrite the new score.
class PlayerRankingItem : public Platform::Component {
public:
    static constexpr float CountDuration = 0.4f;

    Platform::ObjectRef<Localization::LabelGroup> PlayerPositionLabelGroup;
    Platform::ObjectRef<Localization::LabelGroup> PlayerPointsLabelGroup;
    Platform::ObjectRef<Localization::LabelGroup> PlayerNameLabelGroup;

    void Setup(const std::string& playerId, int bossId, const std::string& playerName, int playerPoints, int playerPosition);
    // The inspect popup of the line's player and boss; a line without a player id opens nothing.
    void InspectPlayer();

    const std::string& PlayerId() const { return _playerId; }
    int BossId() const { return _bossId; }

    void RemapReferences(const Platform::CloneMap& map) override;

    // Counts the group's text from 0 to `to` over `duration` seconds in whole numbers below the
    // animated value, ending on `to` exactly however large it is.
    static Platform::Task CountUp(Platform::ObjectRef<Localization::LabelGroup> group, int to, float duration);

private:
    std::string _playerId;
    int _bossId = 0;
    Platform::TaskHandle _count{};
};

}  // namespace Corvane::Ranking
