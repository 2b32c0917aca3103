#pragma once

#include <memory>
#include <vector>

#include "core/loop/CoroutineUtil.h"
#include "level/presentation/sound/ScheduledSoundEnumerator.h"
#include "level/presentation/sound/TimedSoundComponent.h"

namespace Corvane::Gameplay::Sound {

// The scheduled sounds of an effect: one reusable task per sound, made once and started on the
// game's task scheduler at every play. A sound still running from the last play is ended (its loop
// too) before it starts again; StopAll ends them all, for an owner that goes away.
class ScheduledSoundSet {
public:
    void Prepare(const std::vector<TimedSoundComponent>& sounds);
    void StartAll();
    void StopAll();
    std::size_t Count() const { return _enumerators.size(); }

private:
    std::vector<std::unique_ptr<ScheduledSoundEnumerator>> _enumerators;
    std::vector<Tasks::CVCoroutine> _tasks;
};

}  // namespace Corvane::Gameplay::Sound
