/*
 * Formats the progress line from the deaths counted so far and the number of authored names, for
 * example 2/3.
 */
#include "level/flow/conditions/MultipleUnitFromSpawnPointMustDieCondition.h"

#include <string>

namespace Corvane::Gameplay::Level {

const std::string& MultipleUnitFromSpawnPointMustDieCondition::FormattedText() {
    return FormatShortText(std::to_string(_deadWatchedUnits) + "/" + std::to_string(SpawnPointNames.size()));
}

}  // namespace Corvane::Gameplay::Level
