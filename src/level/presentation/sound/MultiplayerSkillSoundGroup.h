#pragma once

#include <cstddef>
#include <vector>

#include "level/presentation/sound/MultiplayerSoundDefinition.h"
#include "level/presentation/sound/MultiplayerSoundType.h"
#include "units/core/SoundGroup.h"

namespace Corvane::Sound {

// The sounds of a player-against-player skill: the automatic ones by `MultiplayerSoundType` and the
// skill's own by its numbers. It is a sound group of its own: the scene pool clones its template
// while a skill that names it is on the field, which makes its groups known to the audio manager.
class MultiplayerSkillSoundGroup : public Gameplay::Unit::SoundGroup {
public:
    std::vector<MultiplayerSoundDefinition> AutoSounds;
    std::vector<MultiplayerSoundDefinition> CustomSounds;
    // A skill whose cast sound should keep its attack-speed pitch to the end of the clip.
    bool IgnoreOnApplyPitchReset = false;

    // The automatic sound of that type, or none.
    const MultiplayerSoundDefinition* GetAutoSound(MultiplayerSoundType type) const {
        const auto i = static_cast<std::size_t>(type);
        return i < AutoSounds.size() ? &AutoSounds[i] : nullptr;
    }
};

}  // namespace Corvane::Sound
