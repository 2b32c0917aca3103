#pragma once

#include <optional>
#include <vector>

#include "level/flow/scene/SpecialObjectiveDescription.h"
#include "level/flow/scene/SoccerAsset.h"
#include "meta/events/SpecialEvent.h"

namespace Corvane::Level {
struct SoccerGame;
}

namespace Corvane::SpecialEvents {

// The objective lines of a special event and the outcome of a soccer game. Soccer titles and
// rewards are finished texts (marked TitleIsText), never text keys.
class SoccerUtil {
public:
    struct ComputedSpecialObjectives {
        std::vector<Level::SpecialObjectiveDescription> Descriptions;
        // 1 + the bonus of the last objective reached in the list's order, or 0 when none is.
        float SpecialEventBonuses = 0.0f;
    };

    // The lines of the level's special event: soccer lines without outcome, or the descriptive
    // lines; none without an event or with a configuration of no known kind.
    static std::optional<std::vector<Level::SpecialObjectiveDescription>> GetSpecialObjectives(const SpecialEvent* specialEvent);
    static std::optional<std::vector<Level::SpecialObjectiveDescription>> GetSpecialObjectiveDescriptions(const Level::SoccerAsset* soccerConfig);
    static std::vector<Level::SpecialObjectiveDescription> GetDescriptions(const SpecialEventDescriptionAsset& asset);
    static Level::SpecialObjectiveDescription MountSpecialObjectiveDescription(const Level::SoccerSpecialObjective& objective);
    static ComputedSpecialObjectives ComputeSpecialObjectives(const Level::SoccerAsset* soccerConfig, const Level::SoccerGame& game, bool won);
    // The end of the running level's soccer game: its lines for the end-of-level screen and its
    // bonus for the level-complete request. Outside a soccer level: no lines and a bonus of 0.
    static void CompleteGame(bool won);
    // The special event of a level in the configuration of the registry, or none.
    static const SpecialEvent* EventOfLevel(int levelId);
};

}  // namespace Corvane::SpecialEvents
