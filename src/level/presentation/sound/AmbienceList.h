/*
 * Numbers the ambience choices that SoundListAsset maps to clip names.
 */
#pragma once

namespace Corvane::Sound {

enum class AmbienceList : int {
    None = 0,
    Graveyard = 1,
    HowlingWoods = 2,
    Caverns = 3,
    Mines = 4,
    WateryCaves = 5,
    MultiplayerAmbience = 10
};

}  // namespace Corvane::Sound
