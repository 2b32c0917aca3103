#pragma once

#include <string>

#include "level/presentation/sound/GuiSoundType.h"

// A panel's opening or closing sound, as the panel lists it.
struct GuiSound {
    Corvane::Sound::GuiSoundType SoundGroup = Corvane::Sound::GuiSoundType::None;
    float StartingDelay = 0.0f;  // seconds of real time
    bool OnStart = false;        // on opening; otherwise on closing
    std::string SoundGroupName;  // filled from SoundGroup when the panel is created

    void FillName() { SoundGroupName = std::string(Corvane::Sound::GuiSoundGroupName(SoundGroup)); }
};
