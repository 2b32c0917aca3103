/*
 * Numbers the music choices that SoundListAsset maps to clip names.
 */
#pragma once

namespace Corvane::Sound {

enum class MusicList : int { None = 0, Menu01 = 1, Mines = 2, Gameplay01 = 3, Gameplay02 = 4, MultiplayerMenu = 10, MultiplayerGameplay = 11 };

}  // namespace Corvane::Sound
