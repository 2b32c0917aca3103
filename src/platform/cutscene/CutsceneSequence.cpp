#include "platform/cutscene/CutsceneSequence.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Time.h"

namespace Platform {

int CutsceneSequence::SubscribeFinished(FinishedHandler handler) {
    const int id = _nextId++;
    _finished.push_back({id, std::move(handler)});
    _calling.reserve(_finished.size());
    return id;
}

void CutsceneSequence::UnsubscribeFinished(int id) {
    std::erase_if(_finished, [id](const Subscriber& s) { return s.Id == id; });
}

void CutsceneSequence::Play() {
    _playing = true;
    _elapsed = 0.0f;
    _nextCue = 0;
    ++_plays;
    std::stable_sort(Timeline.begin(), Timeline.end(), [](const CutsceneCue& a, const CutsceneCue& b) { return a.Time < b.Time; });
}

void CutsceneSequence::Update() {
    if (!_playing) return;
    _elapsed += UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    ObjectRef<CutsceneSequence> self = this;
    while (_playing && _nextCue < Timeline.size() && Timeline[_nextCue].Time <= _elapsed) {
        // The cue is copied (its receiver may end the cutscene, and the timeline with it), into room
        // kept from the last cue, so a cue in a steady frame asks the heap for nothing; a cue fired
        // from within another's call has a copy of its own.
        static CutsceneCue kept;
        static bool keptInUse = false;
        if (keptInUse) {
            const CutsceneCue cue = Timeline[_nextCue++];
            if (CueReceiver != nullptr) CueReceiver->OnCue(cue.Operation, cue.HasArgument ? &cue.Argument : nullptr);
        } else {
            kept = Timeline[_nextCue++];
            keptInUse = true;
            if (CueReceiver != nullptr) CueReceiver->OnCue(kept.Operation, kept.HasArgument ? &kept.Argument : nullptr);
            keptInUse = false;
        }
        if (!self) return;
    }
    if (!_playing || _elapsed < Duration) return;
    _playing = false;
    // Handlers may unsubscribe (or destroy this object) while they run: they are called from a copy,
    // taken out of the object while it is walked (an end that comes back here copies into its own).
    std::vector<Subscriber> handlers;
    handlers.swap(_calling);
    handlers.assign(_finished.begin(), _finished.end());
    for (const auto& s : handlers) {
        if (!self) return;
        s.Handler(this);
    }
    handlers.clear();
    _calling.swap(handlers);
}

}  // namespace Platform
