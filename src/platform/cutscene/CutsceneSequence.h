#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace Platform {

// One timed call of a cutscene's timeline: an operation of the cutscene's controller, by name, with
// an optional integer argument.
struct CutsceneCue {
    float Time = 0.0f;
    std::string Operation;
    bool HasArgument = false;
    int Argument = 0;
};

// Whoever a timeline calls; an unknown operation is reported by the receiver.
class ICutsceneCueReceiver {
public:
    virtual ~ICutsceneCueReceiver() = default;
    virtual void OnCue(const std::string& operation, const int* argument) = 0;
};

// A cutscene of the sequencer: a timeline of a given duration that, once played, fires its cues at
// their times and then its finished event. Its clock is game time, or real time for a cutscene that
// slows the game itself (a character's close-up brings the time scale to 0 and must still reach its
// end). Headless, it moves nothing itself.
class CutsceneSequence : public Component {
public:
    float Duration = 0.0f;
    bool Skippable = true;
    bool UnscaledTime = false;
    std::vector<CutsceneCue> Timeline;
    ICutsceneCueReceiver* CueReceiver = nullptr;

    using FinishedHandler = std::function<void(CutsceneSequence*)>;
    // Returns an id for Unsubscribe.
    int SubscribeFinished(FinishedHandler handler);
    void UnsubscribeFinished(int id);
    int FinishedSubscribers() const { return static_cast<int>(_finished.size()); }

    void Play();
    bool IsPlaying() const { return _playing; }
    float Elapsed() const { return _elapsed; }
    int Plays() const { return _plays; }

    void Update() override;
    void OnDisable() override { _playing = false; }

private:
    struct Subscriber {
        int Id;
        FinishedHandler Handler;
    };
    std::vector<Subscriber> _finished;
    // The handlers being called at the end, copied out (a handler may unsubscribe itself) into room
    // each subscription keeps, so that a cutscene ending mid-level asks the heap for no list.
    std::vector<Subscriber> _calling;
    int _nextId = 1;
    bool _playing = false;
    float _elapsed = 0.0f;
    std::size_t _nextCue = 0;
    int _plays = 0;
};

}  // namespace Platform
