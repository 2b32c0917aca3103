#pragma once

#include <string>

#include "platform/math/Vector3.h"

namespace Platform::Audio {

// One request the audio manager was given, as tests read it from the journal.
struct AudioCall {
    enum class Kind {
        Play2D,
        Play3DAtPosition,
        Play3DAtTransform,
        Play3DFollowTransform,
        PlayRefused,  // no such group: nothing played
        VariationFade,
        VariationFadeOutNow,
        VariationStop,
        GroupFadeOut,
        GroupStop,
        BusVolume,
        BusStop,
        PlaylistMasterVolume,
        PlaylistTrigger,
        PlaylistStop,
        PlaylistFade,
    };

    Kind Op = Kind::Play2D;
    std::string Name;       // sound group, bus or playlist controller
    std::string Detail;     // variation or clip name
    int VariationId = 0;    // the playing variation, 0 when none
    float Volume = 0.0f;    // volume percentage, target volume, bus or master volume
    float Pitch = 1.0f;
    float Seconds = 0.0f;   // delay or fade time
    Vector3 Position;
    int FollowedId = 0;     // instance id of the followed or placed-at transform
    float Time = 0.0f;      // scaled game time of the request
};

}  // namespace Platform::Audio
