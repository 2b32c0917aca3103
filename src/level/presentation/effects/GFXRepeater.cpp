/*
 * Runs a coroutine that plays the held effects and animations again and again. Start prepares the
 * effects, gives the poolable ones a private pool and launches the coroutine, which waits one
 * second and then calls Body once per interval. Body either replays everything each time or
 * alternates between a play pass and a stop pass. InterruptParticle stops the effects and restarts
 * the wait, and the pool is dropped on destruction.
 */
#include "level/presentation/effects/GFXRepeater.h"

#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GFXUtil.h"
#include "level/presentation/effects/GfxHoldingPool.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "level/presentation/effects/TrailAnimGFXTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Gfx {

namespace {
constexpr const char* Invalid = "THERE'S INVALID GFXS AT THE GFX Repeater";
}

// Only the authored settings are copied. The interval, the coroutine handle and the holding pool
// belong to one running object, so a copy gets its own when its Start runs.
GFXRepeater::GFXRepeater(const GFXRepeater& other)
    : Platform::Component(other), Entities(other.Entities), CharAnimator(other.CharAnimator),
      AnimationName(other.AnimationName), ParticleHolder(other.ParticleHolder),
      PoolableGfxHandler(other.PoolableGfxHandler), TimeToRepeat(other.TimeToRepeat), TimeScale(other.TimeScale),
      StartAndStop(other.StartAndStop), playLoop(other.playLoop) {}

// Covers an object destroyed without OnDestroy. After OnDestroy the pointer is already empty and
// Drop returns at once.
GFXRepeater::~GFXRepeater() { GfxHoldingPool::Drop(_holdingPool); }

void GFXRepeater::RemapReferences(const Platform::CloneMap& map) {
    for (auto& e : Entities) e = map.Map(e);
    for (auto& a : CharAnimator) a = map.Map(a);
    for (auto& p : ParticleHolder) p = map.Map(p);
    for (auto& p : PoolableGfxHandler) p = map.Map(p);
}

void GFXRepeater::Start() {
    for (const auto& ref : Entities) {
        if (Platform::GameObject* go = ref.Get()) go->SetActive(true);
    }
    for (const auto& ref : ParticleHolder) {
        if (SimpleGFXHandler* h = ref.Get()) h->Init();
        else Platform::Debug::LogError(Invalid);
    }
    _holdingPool = GfxHoldingPool::Make(PoolableGfxHandler, Invalid);
    // Converted once, so a later change to TimeToRepeat has no effect on the running interval. For
    // example, 1.15 becomes 1.5 seconds.
    _repeatSeconds = GFXUtil::ConvertAnimationToRegularTime(TimeToRepeat);
    _repeat = StartCoroutine(Repeat(this, 1.0f));
}

void GFXRepeater::OnDestroy() { GfxHoldingPool::Drop(_holdingPool); }

void GFXRepeater::Update() { Platform::Time::timeScale = TimeScale; }

Platform::Task GFXRepeater::Repeat(GFXRepeater* self, float firstWait) {
    co_yield Platform::WaitForSeconds{firstWait};
    while (true) {
        self->Body();
        // An interval of nothing (or less) repeats once a frame instead of spinning within one.
        if (self->_repeatSeconds > 0.0f) co_yield Platform::WaitForSeconds{self->_repeatSeconds};
        else co_yield nullptr;
    }
}

void GFXRepeater::CrossFadeAll(const std::string& state) {
    for (const auto& ref : CharAnimator) {
        if (Platform::Animator* a = ref.Get()) a->CrossFadeInFixedTime(state, 0.0f);
    }
}

void GFXRepeater::PlayEverything() {
    for (const auto& ref : ParticleHolder) {
        if (SimpleGFXHandler* h = ref.Get()) h->Play();
    }
    for (const auto& ref : PoolableGfxHandler) {
        if (PoolableGFXHandler* h = ref.Get()) h->Play(1.0f);
    }
    CrossFadeAll(AnimationName);
}

void GFXRepeater::StopEverything() {
    for (const auto& ref : ParticleHolder) {
        if (SimpleGFXHandler* h = ref.Get()) h->Stop(false);
    }
    for (const auto& ref : PoolableGfxHandler) {
        if (PoolableGFXHandler* h = ref.Get()) h->Stop(false);
    }
}

void GFXRepeater::Body() {
    if (!StartAndStop) {
        PlayEverything();
        return;
    }
    // With an interval of 1.5 s and playLoop initially true, passes play at 1 s, stop at 2.5 s and
    // play again at 4 s. The stop pass also restarts the animation state.
    auto* trail = GetGameObject()->GetComponent<TrailAnimGFXTrigger>();
    if (playLoop) {
        PlayEverything();
        playLoop = false;
        if (trail != nullptr) trail->PlayAll();
    } else {
        StopEverything();
        CrossFadeAll(AnimationName);
        playLoop = true;
        if (trail != nullptr) trail->StopAll();
    }
}

void GFXRepeater::InterruptParticle() {
    StopEverything();
    CrossFadeAll("Movement");
    // The old coroutine must end before the new one starts, or both would call Body. The new one
    // waits a full interval first, not the one second used by Start.
    StopCoroutine(_repeat);
    _repeat = StartCoroutine(Repeat(this, _repeatSeconds));
}

}  // namespace Corvane::Gameplay::Gfx
