/*
 * Steps one scheduled sound through its life: wait, play, and for a loop wait again, fade out and
 * stop. Each MoveNext call runs one state, and waits park the machine in a shared waiting state
 * that remembers where to go next. One-shots finish right after they start playing.
 */
#include "level/presentation/sound/ScheduledSoundEnumerator.h"

#include "platform/audio/AudioManager.h"
#include "platform/engine/Time.h"

namespace Corvane::Gameplay::Sound {

// With a delay of 0.5 begun at time 10.0, the waiting state holds until 10.5, then selects
// nextState, which runs on the following call. A delay of 0 selects nextState directly.
bool ScheduledSoundEnumerator::WaitForSeconds(float timeToWait, std::uint8_t nextState) {
    _startTime = Platform::Time::time();
    _timeToWait = timeToWait;
    if (timeToWait == 0.0f) {
        _state = nextState;
    } else {
        _stateAfterWaitForSeconds = nextState;
        _state = _waitForSecondsState;
    }
    return true;
}

void ScheduledSoundEnumerator::Finish() {
    _variation = {};
    _state = 0;
}

void ScheduledSoundEnumerator::Restart() {
    // The loop must be stopped before Finish, which clears the only handle to it.
    if (Sound.IsLoop) _variation.ActingVariation.Stop();
    Finish();
}

bool ScheduledSoundEnumerator::MoveNext() {
    using Platform::Audio::AudioManager;
    switch (_state) {
        case 0:
            return WaitForSeconds(Sound.SoundDelay, 1);
        case 1: {
            Platform::Transform* at = Sound.TransformToPlayAt.Get();
            if (at == nullptr) {
                // The object to sound at is gone: there is nowhere to play.
                Finish();
                return false;
            }
            _variation = Sound.FollowTransform ? AudioManager::PlaySound3DFollowTransform(Sound.SoundGroupName, at)
                                               : AudioManager::PlaySound3DAtTransform(Sound.SoundGroupName, at);
            // A loop that failed to start has no valid variation to fade, so it ends here like a
            // one-shot.
            if (Sound.IsLoop && _variation.ActingVariation.IsValid()) return WaitForSeconds(Sound.SoundDelayToStop, 2);
            Finish();
            return false;
        }
        case 2:
            _variation.ActingVariation.FadeToVolume(0.0f, Sound.SoundFadeOutTime);
            return WaitForSeconds(Sound.SoundFadeOutTime, 3);
        case 3:
            _variation.ActingVariation.Stop();
            Finish();
            return false;
        case _waitForSecondsState:
            // NaN waits end at once rather than never.
            if (!(Platform::Time::time() - _startTime < _timeToWait)) _state = _stateAfterWaitForSeconds;
            return true;
        default:
            return false;
    }
}

}  // namespace Corvane::Gameplay::Sound
