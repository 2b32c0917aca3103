#pragma once

#include <string>

#include "core/collections/SerializableDictionary.h"
#include "level/presentation/sound/AmbienceList.h"
#include "level/presentation/sound/MusicList.h"

namespace Corvane::Sound {

// The configuration asset that maps music and ambience names to the clips of their playlists.
class SoundListAsset {
public:
    SerializableDictionary<::Corvane::Sound::MusicList, std::string> MusicList;
    SerializableDictionary<::Corvane::Sound::AmbienceList, std::string> AmbienceList;
};

}  // namespace Corvane::Sound
