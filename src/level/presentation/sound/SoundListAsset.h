#pragma once

#include <string>

#include <nlohmann/json.hpp>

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

// {"MusicList": {"keys": [...], "values": [...]}, "AmbienceList": {...}}; a missing list stays empty.
inline void from_json(const nlohmann::json& j, SoundListAsset& a) {
    if (auto it = j.find("MusicList"); it != j.end() && !it->is_null()) it->get_to(a.MusicList);
    if (auto it = j.find("AmbienceList"); it != j.end() && !it->is_null()) it->get_to(a.AmbienceList);
}

}  // namespace Corvane::Sound
