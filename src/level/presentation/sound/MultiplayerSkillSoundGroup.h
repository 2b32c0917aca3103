#pragma once

#include <vector>

#include "level/presentation/sound/MultiplayerSoundDefinition.h"

namespace Corvane::Sound {

// The sounds of a player-against-player skill: the automatic ones by `MultiplayerSoundType` and the
// skill's own by its numbers.
struct MultiplayerSkillSoundGroup {
    std::vector<MultiplayerSoundDefinition> AutoSounds;
    std::vector<MultiplayerSoundDefinition> CustomSounds;
};

}  // namespace Corvane::Sound
