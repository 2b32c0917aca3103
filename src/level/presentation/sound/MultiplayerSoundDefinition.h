#pragma once

#include <string>

namespace Corvane::Sound {

// One sound of a player-against-player skill: the audio manager's sound group and its base pitch.
struct MultiplayerSoundDefinition {
    std::string Sound;
    float Pitch = 1.0f;
};

}  // namespace Corvane::Sound
