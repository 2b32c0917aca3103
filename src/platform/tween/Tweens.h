#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweener.h"

namespace Platform::Tweening {

enum class LogBehaviour { Default, Verbose, ErrorsOnly };

struct TweenSettings {
    // Recorded only: every tween is made fresh.
    bool RecycleAllByDefault = false;
    bool UseSafeMode = true;
    LogBehaviour Logging = LogBehaviour::Default;
};

// A tween as it started: its settings are final by then.
struct TweenRecord {
    int Id = 0;
    std::string Kind;
    float Duration = 0.0f;
    float Delay = 0.0f;
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    Ease EaseType = Ease::Unset;
    bool IndependentUpdate = false;
    UpdateType Update = UpdateType::Normal;
    const void* Target = nullptr;
    bool InSequence = false;
};

// The tween library. Tweens start playing on the frame after they are made and are stepped in the
// loop of their update type: once per engine frame (a frame service, right after the frame clock
// advances) with the scaled delta, or the unscaled one for tweens set independent of the time scale;
// late ones after the frame's late callbacks with the same deltas; fixed ones once per fixed step of
// the frame's game time (FixedStep's length, at most its count a frame); manual ones only through
// ManualUpdate. A tween whose target has been
// destroyed is dropped without callbacks; a callback that throws kills its tween.
//
// The capacities are what the library is prepared to run at once; going beyond grows them and, unless
// logging is errors-only, says so. Using the library before Init initialises it with the defaults.
class Tweens {
public:
    static constexpr int DefaultTweenersCapacity = 200;
    static constexpr int DefaultSequencesCapacity = 50;

    static void Init(const TweenSettings& settings, int tweenersCapacity = DefaultTweenersCapacity,
                     int sequencesCapacity = DefaultSequencesCapacity);
    static void SetTweensCapacity(int tweenersCapacity, int sequencesCapacity);
    // Kills everything without callbacks and forgets the settings. Tests call it in tear-down.
    static void Release();

    static bool IsInitialized() { return initialized_; }
    static const TweenSettings& Settings() { return settings_; }
    static int TweenersCapacity() { return tweenersCapacity_; }
    static int SequencesCapacity() { return sequencesCapacity_; }
    // Times a capacity had to grow since Init.
    static int CapacityGrowths() { return capacityGrowths_; }

    // A value tween driven by a getter and a setter.
    template <class T>
    static TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                          std::string kind = "Value") {
        return Add(Tweener<T>::Make(kind, std::move(getter), std::move(setter), end, duration));
    }
    // The setter is held as given: a setter taking its value by copy is wrapped once, where it is made,
    // not in a second function around it, so a tween's making in a steady frame allocates nothing.
    static TweenHandle To(std::function<float()> getter, std::function<void(const float&)> setter, float end,
                          float duration);
    static TweenHandle ToColor(std::function<Color()> getter, std::function<void(const Color&)> setter, Color end,
                               float duration);
    static TweenHandle MakeSequence();
    // Takes any tween made elsewhere (the transform shortcuts use it).
    static TweenHandle Add(std::unique_ptr<Tween> tween);

    // By target key (SetTarget / the transform of a shortcut); paused tweens count. Each returns how
    // many it touched.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);

    static Tween* Find(int id);
    // Tweens alive now, top-level and in sequences.
    static std::size_t ActiveCount();
    static std::vector<TweenHandle> TweensOf(const void* target);
    // Tweens made since Init, for tests.
    static int TotalCreated() { return totalCreated_; }
    // Tweens that have started since Init, oldest first; bounded.
    static const std::vector<TweenRecord>& Started() { return started_; }
    static constexpr std::size_t MaxRecordsKept = 1000;

    // One frame's fixed steps and normal loop; the frame service calls it.
    static void Step();
    // The late loop; the engine's late service calls it.
    static void LateStep();
    // Steps the manual tweens by the given deltas (the unscaled one for those independent of the time scale).
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

private:
    friend class Tween;
    friend class TweenHandle;
    friend class Sequence;

    static void RecordStart(const Tween& tween);
    static void StepLoop(UpdateType type, float scaled, float unscaled);
    static void EnsureInitialized();
    static void KillTween(Tween& tween, bool complete, bool silently);
    static void Purge();
    static void CountCapacity(bool sequence);
    static void Log(const std::string& message);

    // While callbacks may run, killed tweens stay in the table (their frames are on the stack).
    struct BusyScope {
        BusyScope() { ++busy_; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

    static inline bool initialized_ = false;
    static inline TweenSettings settings_{};
    static inline int tweenersCapacity_ = DefaultTweenersCapacity;
    static inline int sequencesCapacity_ = DefaultSequencesCapacity;
    static inline int capacityGrowths_ = 0;
    static inline int totalCreated_ = 0;
    static inline int nextId_ = 1;
    static inline int busy_ = 0;
    // Kills since the last purge, and whether the running step asked for a full one.
    static inline std::size_t killsSincePurge_ = 0;
    static inline bool purgeDue_ = false;
    // Game time not yet cut into fixed steps.
    static inline float fixedAccumulated_ = 0.0f;
    // Tweens in the table (killed ones until they are purged), for the capacity check.
    static inline int tweenersAlive_ = 0;
    static inline int sequencesAlive_ = 0;
    static inline std::unordered_map<int, std::unique_ptr<Tween>> tweens_;
    // Entries of purged tweens, emptied, kept for the next tweens up to the capacities' number: a
    // tween made in a steady frame then takes one instead of allocating its entry.
    static inline std::vector<std::unordered_map<int, std::unique_ptr<Tween>>::node_type> spareEntries_;
    static inline std::vector<int> order_;    // top-level tweens in creation order
    static inline std::vector<int> scratch_;  // the ids walked by the running step
    static inline std::vector<TweenRecord> started_;
};

}  // namespace Platform::Tweening
