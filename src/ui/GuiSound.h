#pragma once

#include <string>

#include "ui/GuiSoundType.h"

namespace Corvane::UI {

// An interface sound of a panel: the interface sound it plays, when, and how long after the panel
// starts opening (OnStart) or closing. The audio manager's groups bear the sounds' names, which the
// panel's template fills in SoundGroupName as it sets the sound.
struct GuiSound {
    Sound::GuiSoundType SoundGroup = Sound::GuiSoundType::None;
    float StartingDelay = 0.0f;  // seconds of real time
    bool OnStart = true;         // on opening; otherwise on closing
    std::string SoundGroupName;

    void FillName() { SoundGroupName = std::string(Sound::GuiSoundGroupName(SoundGroup)); }
};

}  // namespace Corvane::UI
