#pragma once

#include "level/presentation/sound/AmbienceList.h"
#include "level/presentation/sound/MusicList.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace Corvane::App {

// The music and ambience of a menu scene: when the scene's playlist controllers exist, the chosen
// music and ambience play unless they already do; None stops that playlist.
class StarterMenu : public Platform::Component {
public:
    Sound::MusicList MusicIndex = Sound::MusicList::Menu01;
    Sound::AmbienceList AmbienceIndex = Sound::AmbienceList::None;

    void Awake() override;
    void Start() override;

private:
    Platform::Task Run();
};

}  // namespace Corvane::App
