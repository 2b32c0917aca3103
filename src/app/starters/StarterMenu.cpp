/*
 * Gives a menu scene its time settings, dialogue camera, music and ambience. Awake applies the
 * time settings at once; Start launches Run, a coroutine that waits for each playlist controller
 * in turn, music before ambience.
 */
#include "app/starters/StarterMenu.h"

#include <string>

#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/PlaylistController.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Time.h"

namespace Corvane::App {

using Gameplay::Sound::SoundUtil;

void StarterMenu::Awake() {
    // The scale is shared by all scenes, so a value such as 0 left by an earlier one would
    // otherwise still hold here.
    Platform::Time::timeScale = 1.0f;
    Platform::Time::targetFrameRate = 60;
}

void StarterMenu::Start() { StartCoroutine(Run()); }

Platform::Task StarterMenu::Run() {
    if (auto* dialogue = Followers::Dialogue::DialogueFollowerHandler::Instance()) {
        dialogue->DialogueSetup(Platform::Camera::Main());
    }
    while (Platform::Audio::PlaylistController::InstanceByName(SoundUtil::MUSICS) == nullptr) co_yield nullptr;
    // The wait above has no limit, so without a music controller the ambience is never reached.
    if (MusicIndex != Sound::MusicList::None) {
        SoundUtil::PlayMusicIfDifferent(SoundUtil::MUSICS, MusicIndex);
    } else {
        co_yield SoundUtil::StopPlaylist(std::string(SoundUtil::MUSICS));
    }
    while (Platform::Audio::PlaylistController::InstanceByName(SoundUtil::AMBIENCES) == nullptr) co_yield nullptr;
    if (AmbienceIndex != Sound::AmbienceList::None) {
        SoundUtil::PlayAmbienceIfDifferent(SoundUtil::AMBIENCES, AmbienceIndex);
    } else {
        co_yield SoundUtil::StopPlaylist(std::string(SoundUtil::AMBIENCES));
    }
    // Set again because other code may have changed it during the waits.
    Platform::Time::targetFrameRate = 60;
}

}  // namespace Corvane::App
