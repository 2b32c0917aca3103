#include "level/presentation/sound/ScheduledSoundSet.h"

#include "core/loop/TaskUtil.h"

namespace Corvane::Gameplay::Sound {

using Tasks::TaskUtil;

void ScheduledSoundSet::Prepare(const std::vector<TimedSoundComponent>& sounds) {
    StopAll();
    _enumerators.clear();
    for (const auto& sound : sounds) {
        auto e = std::make_unique<ScheduledSoundEnumerator>();
        e->Sound = sound;
        _enumerators.push_back(std::move(e));
    }
    _tasks.assign(_enumerators.size(), Tasks::CVTask{});
}

void ScheduledSoundSet::StartAll() {
    if (!TaskUtil::IsSetUp()) return;
    for (std::size_t i = 0; i < _enumerators.size(); ++i) {
        if (TaskUtil::IsValid(_tasks[i])) {
            // One object must not be stepped twice a frame, and its loop must not be left sounding.
            TaskUtil::StopCVTask(_tasks[i]);
            _enumerators[i]->Restart();
        }
        _tasks[i] = TaskUtil::StartCVTask(*_enumerators[i]);
    }
}

void ScheduledSoundSet::StopAll() {
    if (!TaskUtil::IsSetUp()) return;
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (!TaskUtil::IsValid(_tasks[i])) continue;
        TaskUtil::StopCVTask(_tasks[i]);
        _enumerators[i]->Restart();
        _tasks[i] = {};
    }
}

}  // namespace Corvane::Gameplay::Sound
