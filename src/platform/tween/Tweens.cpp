/*
 * Runs the tweens: a static table owns each one by id, and order_ lists the top-level ids in
 * creation order. Add stores a tween, the engine's services call Step and LateStep, and both go
 * through StepLoop, which advances the tweens of one update type. A kill only marks a tween dead;
 * Purge frees it once no BusyScope is open, so callbacks may add or kill tweens while a loop walks
 * them. No lock guards the shared state, so calls must come from one thread.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/FixedStep.h"
#include "platform/engine/IFrameService.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"

namespace Platform::Tweening {

namespace {

class TweenFrameService final : public IFrameService {
public:
    void StepFrame() override { Tweens::Step(); }
};

TweenFrameService& Service() {
    static TweenFrameService service;
    return service;
}

class TweenLateService final : public IFrameService {
public:
    void StepFrame() override { Tweens::LateStep(); }
};

TweenLateService& LateService() {
    static TweenLateService service;
    return service;
}

bool LinkAlive(int linkId) { return linkId == 0 || Object::FindByInstanceID(linkId) != nullptr; }

}  // namespace

// Only the outermost scope can purge, as a nested one leaves busy_ above 0. With 10 ids listed,
// the fifth kill triggers it, since 5 * 2 >= 10.
Tweens::BusyScope::~BusyScope() {
    // A purge walks every tween: run after each single kill, removing many tweens one by one cost the square
    // of their number. It waits until the dead make up half the list, and every frame's step purges in full.
    if (--busy_ == 0 && (purgeDue_ || killsSincePurge_ * 2 >= order_.size())) Purge();
}

void Tweens::Log(const std::string& message) {
    if (settings_.Logging != LogBehaviour::ErrorsOnly) Debug::LogWarning(message);
}

void Tweens::Init(const TweenSettings& settings, int tweenersCapacity, int sequencesCapacity) {
    settings_ = settings;
    initialized_ = true;
    capacityGrowths_ = 0;
    SetTweensCapacity(tweenersCapacity, sequencesCapacity);
    // The record of starts keeps its last ones in room taken here, not as a level's tweens start.
    started_.reserve(MaxRecordsKept);
    Engine::AddService(&Service());
    Engine::AddLateService(&LateService());
}

// Negative counts become 0. Both kinds share one table, so 200 tweeners and 50 sequences reserve
// 250 entries. The room given to spareEntries_ is also the limit on how many emptied entries Purge
// keeps.
void Tweens::SetTweensCapacity(int tweenersCapacity, int sequencesCapacity) {
    tweenersCapacity_ = std::max(tweenersCapacity, 0);
    sequencesCapacity_ = std::max(sequencesCapacity, 0);
    tweens_.reserve(static_cast<std::size_t>(tweenersCapacity_ + sequencesCapacity_));
    order_.reserve(static_cast<std::size_t>(tweenersCapacity_ + sequencesCapacity_));
    scratch_.reserve(order_.capacity());
    spareEntries_.reserve(order_.capacity());
}

void Tweens::EnsureInitialized() {
    if (!initialized_) Init(TweenSettings{});
    // The engine forgets its services when it is reset; adding again is a no-op otherwise.
    Engine::AddService(&Service());
}

void Tweens::Release() {
    if (busy_ > 0) {
        Debug::LogError("Tweens.Release called from a tween callback; ignored");
        return;
    }
    Engine::RemoveService(&Service());
    Engine::RemoveLateService(&LateService());
    fixedAccumulated_ = 0.0f;
    // Clearing destroys the tweens without KillTween, so no kill callback runs. nextId_ is left
    // alone, so a handle from before cannot match a later tween.
    tweens_.clear();
    spareEntries_.clear();
    order_.clear();
    tweenersAlive_ = 0;
    sequencesAlive_ = 0;
    started_.clear();
    scratch_.clear();
    initialized_ = false;
    settings_ = TweenSettings{};
    tweenersCapacity_ = DefaultTweenersCapacity;
    sequencesCapacity_ = DefaultSequencesCapacity;
    capacityGrowths_ = 0;
    totalCreated_ = 0;
    killsSincePurge_ = 0;
    purgeDue_ = false;
}

void Tweens::CountCapacity(bool sequence) {
    int& capacity = sequence ? sequencesCapacity_ : tweenersCapacity_;
    // Dead tweens waiting for their purge do not count against the capacity.
    if ((sequence ? sequencesAlive_ : tweenersAlive_) > capacity && killsSincePurge_ > 0) Purge();
    const int alive = sequence ? sequencesAlive_ : tweenersAlive_;
    if (alive <= capacity) return;
    // The new tween is already counted: with capacity 200, the 201st gives max(201, 400) = 400.
    // The max matters at capacity 0, where doubling alone would stay at 0.
    const int grown = std::max(alive, capacity * 2);
    Log(std::string("Max ") + (sequence ? "Sequences" : "Tweens") + " reached: capacity increased from " +
        std::to_string(capacity) + " to " + std::to_string(grown));
    capacity = grown;
    ++capacityGrowths_;
}

void Tweens::RecordStart(const Tween& t) {
    if (started_.size() >= MaxRecordsKept) started_.erase(started_.begin());
    started_.push_back({t.Id(), t.Kind(), t.Duration(), t.Delay(), t.Loops(), t.GetLoopType(), t.GetEase(),
                        t.IsIndependentUpdate(), t.GetUpdateType(), t.Target(), t.ParentSequence() != 0});
}

TweenHandle Tweens::Add(std::unique_ptr<Tween> tween) {
    if (!tween) return {};
    EnsureInitialized();
    const int id = nextId_++;
    tween->id_ = id;
    const bool sequence = tween->IsSequence();
    if (spareEntries_.empty()) {
        tweens_.emplace(id, std::move(tween));
    } else {
        auto entry = std::move(spareEntries_.back());
        spareEntries_.pop_back();
        entry.key() = id;
        entry.mapped() = std::move(tween);
        tweens_.insert(std::move(entry));
    }
    order_.push_back(id);
    ++(sequence ? sequencesAlive_ : tweenersAlive_);
    ++totalCreated_;
    CountCapacity(sequence);
    return TweenHandle(id);
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(const float&)> setter, float end, float duration) {
    return To<float>(std::move(getter), std::move(setter), end, duration, "Float");
}

TweenHandle Tweens::ToColor(std::function<Color()> getter, std::function<void(const Color&)> setter, Color end,
                            float duration) {
    return To<Color>(std::move(getter), std::move(setter), end, duration, "Color");
}

TweenHandle Tweens::MakeSequence() { return Add(std::make_unique<Sequence>()); }

// A killed tween stays in the table until the purge but is hidden here, so its handles read as
// inactive from the moment of the kill.
Tween* Tweens::Find(int id) {
    if (id == 0) return nullptr;
    auto it = tweens_.find(id);
    if (it == tweens_.end() || it->second->IsKilled()) return nullptr;
    return it->second.get();
}

// Without an outer BusyScope, the one here may purge as it ends and free the tween, so a caller
// must hold its own scope to touch the tween afterwards.
void Tweens::KillTween(Tween& tween, bool complete, bool silently) {
    if (tween.IsKilled()) return;
    BusyScope busy;
    if (complete) tween.CompleteNow();
    // CompleteNow can run callbacks that kill this same tween; going on would run its kill
    // callback twice.
    if (tween.IsKilled()) return;
    // Marked before the children and the callback, so a kill of this tween made from either
    // returns at the first check.
    tween.killed_ = true;
    ++killsSincePurge_;
    tween.KillChildren();
    if (!silently) tween.Invoke(tween.onKill_, "kill");
}

void Tweens::Purge() {
    if (busy_ > 0) return;
    killsSincePurge_ = 0;
    purgeDue_ = false;
    // Ids also leave the list once their tween has joined a sequence; the tween itself stays in
    // the table.
    std::erase_if(order_, [](int id) {
        auto it = tweens_.find(id);
        return it == tweens_.end() || it->second->IsKilled() || it->second->ParentSequence() != 0;
    });
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if (!it->second->IsKilled()) {
            ++it;
            continue;
        }
        --(it->second->IsSequence() ? sequencesAlive_ : tweenersAlive_);
        auto entry = tweens_.extract(it++);
        // The dead tween goes now, as an erased entry's would (a tweener keeps its object for the next
        // of its kind); only its emptied entry is kept.
        Tween* dead = entry.mapped().release();
        // True means the object is kept for reuse and owned elsewhere, so deleting it would leave
        // its new owner with a dangling pointer.
        if (!dead->Recycle()) delete dead;
        if (spareEntries_.size() < spareEntries_.capacity()) spareEntries_.push_back(std::move(entry));
    }
}

int Tweens::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    BusyScope busy;
    int count = 0;
    // The list only grows while busy (no purge runs), so walking the ids present at the start needs no copy.
    for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
        // Indexing survives a callback that adds a tween and makes order_ reallocate; an iterator
        // would not. Tweens added during the walk lie beyond n and are not killed.
        Tween* t = Find(order_[i]);
        if (t != nullptr && t->ParentSequence() == 0 && t->Target() == target) {
            KillTween(*t, complete, false);
            ++count;
        }
    }
    return count;
}

int Tweens::Complete(const void* target) {
    if (target == nullptr) return 0;
    BusyScope busy;
    int count = 0;
    for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
        Tween* t = Find(order_[i]);
        if (t != nullptr && t->ParentSequence() == 0 && t->Target() == target) {
            KillTween(*t, true, false);
            ++count;
        }
    }
    return count;
}

int Tweens::KillAll(bool complete) {
    BusyScope busy;
    int count = 0;
    for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
        Tween* t = Find(order_[i]);
        if (t != nullptr && t->ParentSequence() == 0) {
            KillTween(*t, complete, false);
            ++count;
        }
    }
    return count;
}

// Searches the whole table, so tweens inside sequences count, though Kill by target passes over
// them: this can be true where Kill returns 0.
bool Tweens::IsTweening(const void* target) {
    if (target == nullptr) return false;
    for (const auto& [id, tween] : tweens_) {
        if (!tween->IsKilled() && tween->Target() == target) return true;
    }
    return false;
}

std::size_t Tweens::ActiveCount() {
    std::size_t n = 0;
    for (const auto& [id, tween] : tweens_) {
        if (!tween->IsKilled()) ++n;
    }
    return n;
}

std::vector<TweenHandle> Tweens::TweensOf(const void* target) {
    std::vector<TweenHandle> found;
    for (int id : order_) {
        Tween* t = Find(id);
        if (t != nullptr && t->Target() == target) found.emplace_back(id);
    }
    return found;
}

void Tweens::Step() {
    if (order_.empty()) {
        // Left-over time is dropped, or the next fixed tween would be given time from before it
        // existed.
        fixedAccumulated_ = 0.0f;
        return;
    }
    // The fixed steps come first, as the engine's own fixed steps do at the start of a frame.
    fixedAccumulated_ += Time::deltaTime();
    // Time worth 2.5 steps runs two fixed loops, if the cap allows, and carries half a step to the
    // next frame.
    for (int steps = 0; fixedAccumulated_ >= FixedStep::Seconds && steps < FixedStep::MostPerFrame; ++steps) {
        fixedAccumulated_ -= FixedStep::Seconds;
        StepLoop(UpdateType::Fixed, FixedStep::Seconds, FixedStep::Seconds);
    }
    // A whole step left here means the cap was hit; the backlog is dropped so that one long frame
    // does not burden the following ones.
    if (fixedAccumulated_ >= FixedStep::Seconds) fixedAccumulated_ = 0.0f;
    StepLoop(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
}

void Tweens::LateStep() { StepLoop(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime()); }

void Tweens::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    StepLoop(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

void Tweens::StepLoop(UpdateType type, float scaled, float unscaled) {
    if (order_.empty()) return;
    BusyScope busy;
    // Callbacks may append to order_, so the walk uses a copy; a tween made during it waits for a
    // later loop.
    scratch_.assign(order_.begin(), order_.end());
    for (int id : scratch_) {
        Tween* t = Find(id);
        if (t == nullptr || t->ParentSequence() != 0) continue;
        // Checked before the update type, so whichever loop runs first drops a tween with a dead
        // link, even a manual one.
        if (!LinkAlive(t->linkId_)) {
            KillTween(*t, false, true);
            continue;
        }
        if (t->GetUpdateType() != type) continue;
        t->Advance(t->IsIndependentUpdate() ? unscaled : scaled);
        if (t->IsComplete() && !t->IsKilled()) KillTween(*t, false, false);
    }
    // The scope is still open here, so its destructor does the full purge on return, or an outer
    // scope's does later.
    purgeDue_ = true;
}

}  // namespace Platform::Tweening
