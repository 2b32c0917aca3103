/*
 * Builds the progress text from dead and watched units: 3 dead of 8 gives "3/8".
 */
#include "level/flow/conditions/GroupSpawnPointMustDieCondition.h"

#include <string>

namespace Corvane::Gameplay::Level {

const std::string& GroupSpawnPointMustDieCondition::FormattedText() {
    return FormatShortText(std::to_string(_deadWatchedUnits) + "/" + std::to_string(_watchedUnits));
}

}  // namespace Corvane::Gameplay::Level
