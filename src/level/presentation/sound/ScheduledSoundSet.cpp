/*
 * Keeps one enumerator and one task handle per sound, paired by index. Prepare builds both lists,
 * StartAll runs every sound from its beginning, and StopAll ends those still running. Starting and
 * stopping do nothing while the scheduler is not set up.
 */
#include "level/presentation/sound/ScheduledSoundSet.h"

#include "core/loop/CoroutineUtil.h"

namespace Corvane::Gameplay::Sound {

using Tasks::CoroutineUtil;

void ScheduledSoundSet::Prepare(const std::vector<TimedSoundComponent>& sounds) {
    // Running tasks work on the enumerators themselves, so they are stopped before the enumerators
    // are destroyed.
    StopAll();
    _enumerators.clear();
    for (const auto& sound : sounds) {
        auto e = std::make_unique<ScheduledSoundEnumerator>();
        e->Sound = sound;
        _enumerators.push_back(std::move(e));
    }
    // Both lists must have the same length, since StartAll and StopAll use one index for both.
    _tasks.assign(_enumerators.size(), Tasks::CVCoroutine{});
}

void ScheduledSoundSet::StartAll() {
    if (!CoroutineUtil::IsSetUp()) return;
    for (std::size_t i = 0; i < _enumerators.size(); ++i) {
        if (CoroutineUtil::IsRunning(_tasks[i])) {
            // One object must not be stepped twice a frame, and its loop must not be left sounding.
            CoroutineUtil::StopCVCoroutine(_tasks[i]);
            _enumerators[i]->Restart();
        }
        _tasks[i] = CoroutineUtil::StartCVCoroutine(*_enumerators[i]);
    }
}

void ScheduledSoundSet::StopAll() {
    if (!CoroutineUtil::IsSetUp()) return;
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (!CoroutineUtil::IsRunning(_tasks[i])) continue;
        CoroutineUtil::StopCVCoroutine(_tasks[i]);
        // Stopping the task does not end a loop already sounding; Restart does, and rewinds the
        // enumerator for the next play.
        _enumerators[i]->Restart();
        _tasks[i] = {};
    }
}

}  // namespace Corvane::Gameplay::Sound
