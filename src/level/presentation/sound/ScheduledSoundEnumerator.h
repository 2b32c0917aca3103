#pragma once

#include <cstdint>

#include "level/presentation/sound/TimedSoundComponent.h"
#include "platform/audio/PlaySoundResult.h"
#include "platform/tasks/IEnumerator.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Sound {

// A reusable, allocation-free task that plays one scheduled sound; its owner fills Sound once and
// starts the same object on the game's task scheduler every time the effect plays. It measures its
// waits itself against scaled game time; every step that begins a wait takes a frame, even a wait of
// 0. A finished run leaves it at step 0, ready for the next start.
class ScheduledSoundEnumerator final : public Platform::IEnumerator {
public:
    static constexpr std::uint8_t _waitForSecondsState = 100;

    TimedSoundComponent Sound;

    bool MoveNext() override;
    Platform::TaskYield& Current() override { return _current; }
    // Back to step 0; a loop it started is left to the caller (see Restart).
    void Reset() override { _state = 0; }
    // Back to step 0 for a new run, ending a loop the unfinished run still had playing.
    void Restart();

    std::uint8_t State() const { return _state; }
    const Platform::Audio::VariationHandle& ActingVariation() const { return _variation.ActingVariation; }

private:
    bool WaitForSeconds(float timeToWait, std::uint8_t nextState);
    void Finish();

    std::uint8_t _state = 0;
    float _startTime = 0.0f;
    float _timeToWait = 0.0f;
    Platform::Audio::PlaySoundResult _variation;
    std::uint8_t _stateAfterWaitForSeconds = 0;
    Platform::TaskYield _current;
};

}  // namespace Corvane::Gameplay::Sound
