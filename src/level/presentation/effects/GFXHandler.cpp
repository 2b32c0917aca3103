/*
 * Runs an effect made of child effects, from Play to its hiding or return to the pool. Play starts
 * the sounds and one delayed activation per child; a child that goes inactive reports to OnDeath,
 * which compares the activated and deactivated counts. When they match and no more activations are
 * due, the end is confirmed once: the completion callback is called and a delayed task puts the
 * object away. Stop cancels the pending activations, so that the children already running are the
 * last to report.
 */
#include "level/presentation/effects/GFXHandler.h"

#include "core/pools/PoolHandler.h"
#include "level/presentation/effects/CvEffect.h"
#include "level/presentation/effects/GFXUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/SpawnPool.h"

namespace Corvane::Gameplay::Gfx {

using Platform::Audio::AudioManager;

// Only settings and the child list are copied. The counters, the sound and task handles and the
// listening flag belong to a run of the other object, and the clone registers with its children
// itself.
GFXHandler::GFXHandler(const GFXHandler& other)
    : Platform::Component(other),
      SoundStart(other.SoundStart),
      SoundLoop(other.SoundLoop),
      SoundLoopFadeoutTime(other.SoundLoopFadeoutTime),
      SoundEnd(other.SoundEnd),
      AdditionalSounds(other.AdditionalSounds),
      _childParticles(other._childParticles),
      _baked(other._baked),
      _notUnitRelated(other._notUnitRelated),
      _hasPool(other._hasPool) {}

void GFXHandler::RemapReferences(const Platform::CloneMap& map) {
    for (auto& c : _childParticles) c = map.Map(c);
}

void GFXHandler::Listen(bool on) {
    // A repeated call changes nothing, so a child is not registered twice and its end not counted
    // twice.
    if (on == _listening) return;
    for (auto& ref : _childParticles) {
        if (CvEffect* child = ref.Get()) {
            if (on) child->onBeingDisabled.Register(Callbacks::Action<>(this, &GFXHandler::OnDeath));
            else child->onBeingDisabled.Unregister(Callbacks::Action<>(this, &GFXHandler::OnDeath));
        }
    }
    _listening = on;
}

void GFXHandler::Awake() {
    // Walks backwards so that erasing does not shift the entries still to be visited. Empty
    // entries have to go because OnDeath compares the activated count with the size of this list.
    for (std::size_t i = _childParticles.size(); i-- > 0;) {
        if (!_childParticles[i]) _childParticles.erase(_childParticles.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Listen(true);
}

void GFXHandler::OnDestroy() {
    Listen(false);
    _loopSoundResult.Stop();
    for (auto& loop : _soundLoops) loop.Stop();
}

void GFXHandler::Bake() {
    // Whatever it listened to before, it listens to what it finds now (a bake at the first Play too).
    Listen(false);
    CvEffect::BakeChildren(GetGameObject(), _childParticles);
    _baked = true;
    Listen(true);
}

void GFXHandler::Setup(bool notUnitRelated, bool hasPool, float scaleMultiplier) {
    // The first scale is kept and each call multiplies from it: with an original 2 and a
    // multiplier of 1.5, a reused object gets 3 every time, not 4.5 at the second call.
    if (!_originalScale) _originalScale = GetTransform()->LocalScale();
    GetTransform()->SetLocalScale(*_originalScale * scaleMultiplier);
    _notUnitRelated = notUnitRelated;
    _hasPool = hasPool;
}

void GFXHandler::CancelRun() {
    for (auto& h : _activations) StopCoroutine(h);
    _activations.clear();
    StopCoroutine(_hide);
    _hide = {};
}

void GFXHandler::Play() {
    if (!_baked) Bake();
    // Comes before the CanRunTasks test below, which fails on an inactive object.
    GetGameObject()->SetActive(true);
    // Activations or a hide left pending by the last run would count into, or hide, this one.
    CancelRun();
    if (!SoundStart.empty()) AudioManager::PlaySound3DAtTransform(SoundStart, GetTransform());
    _sounds.clear();
    // Under a hidden screen or model, or going with it, no task of this object can run: nothing shows,
    // and a stop ends it.
    const bool shown = CanRunTasks();
    if (shown) {
        for (const GFXSound& sound : AdditionalSounds) _sounds.push_back(StartCoroutine(PlayGFXSound(this, sound)));
    }
    if (!SoundLoop.empty()) {
        // The previous run's loop is faded before its handle is overwritten; afterwards nothing
        // here could reach it.
        if (_loopSoundResult.IsPlaying()) _loopSoundResult.FadeOutNow();
        _loopSoundResult = AudioManager::PlaySound3DFollowTransform(SoundLoop, GetTransform()).ActingVariation;
    }
    _activatedEffects = 0;
    _deactivatedEffects = 0;
    _stopped = false;
    _confirmed = false;
    for (std::size_t i = 0; i < _childParticles.size() && shown; ++i) {
        CvEffect* child = _childParticles[i].Get();
        if (child == nullptr) continue;
        _activations.push_back(StartCoroutine(
            ActivateEffect(this, static_cast<int>(i), GFXUtil::ConvertAnimationToRegularTime(child->StartDelay))));
    }
}

Platform::Task GFXHandler::ActivateEffect(GFXHandler* self, int index, float seconds) {
    co_yield Platform::WaitForSeconds{seconds};
    // Looked up only after the wait: a child that is gone by then is passed over and not counted,
    // so no report is expected from it.
    if (CvEffect* child = self->_childParticles[static_cast<std::size_t>(index)].Get()) {
        // Counted before the switch-on, because a child that ends during its own activation
        // reports at once and must already be in the count.
        ++self->_activatedEffects;
        child->GetGameObject()->SetActive(true);
    }
}

// The sound is taken by value, so the coroutine keeps its own copy across the waits.
Platform::Task GFXHandler::PlayGFXSound(GFXHandler* self, GFXSound sound) {
    co_yield Platform::WaitForSeconds{sound.SoundDelay};
    Platform::Audio::PlaySoundResult played =
        sound.FollowTransform ? AudioManager::PlaySound3DFollowTransform(sound.SoundGroupName, self->GetTransform())
                              : AudioManager::PlaySound3DAtVector3(sound.SoundGroupName, self->GetTransform()->Position());
    // A sound that does not loop ends by itself. A looping one is also kept in _soundLoops, so
    // that Stop and OnDestroy can end it when this schedule does not get to its end.
    if (!sound.IsLoop || !played.ActingVariation.IsValid()) co_return;
    self->_soundLoops.push_back(played.ActingVariation);
    co_yield Platform::WaitForSeconds{sound.SoundDelayToStop};
    played.ActingVariation.FadeToVolume(0.0f, sound.SoundFadeOutTime);
    co_yield Platform::WaitForSeconds{sound.SoundFadeOutTime};
    // With a delay of 1, a delay to stop of 3 and a fade of 0.5, the loop starts at 1 s, fades
    // from 4 s and stops at 4.5 s.
    played.ActingVariation.Stop();
}

// Changes no state of the handler itself; the children that go inactive as a result report through
// OnDeath.
void GFXHandler::FadeOutChildren() {
    for (auto& ref : _childParticles) {
        if (CvEffect* child = ref.Get()) child->FadeOut();
    }
}

void GFXHandler::Stop(bool immediate) {
    // Pending activations and additional sounds end here; a hide already under way (children that
    // ended inside their fade-out) is left to run.
    for (auto& h : _activations) StopCoroutine(h);
    _activations.clear();
    for (auto& h : _sounds) StopCoroutine(h);
    _sounds.clear();
    // A looping sound whose schedule was cut short would otherwise sound for ever.
    for (auto& loop : _soundLoops) loop.Stop();
    _soundLoops.clear();
    // Must be set before the children are switched off below: their reports reach OnDeath, which
    // accepts an incomplete set of activations only after a stop.
    _stopped = true;
    if (!SoundEnd.empty()) AudioManager::PlaySound3DAtTransform(SoundEnd, GetTransform());
    if (!SoundLoop.empty() && _loopSoundResult.IsValid()) {
        Sound::SoundUtil::FadeOutSoundGroup(_loopSoundResult, SoundLoopFadeoutTime);
        // Dropping the handle keeps a second Stop from fading the same sound again.
        _loopSoundResult = {};
    }
    if (immediate) {
        for (auto& ref : _childParticles) {
            CvEffect* child = ref.Get();
            // A child that is not active has either ended and reported already, or was never
            // switched on.
            if (child == nullptr || !child->GetGameObject()->ActiveInHierarchy()) continue;
            child->ResetParent();
            child->GetGameObject()->SetActive(false);
        }
    }
    // Nothing activated (children another owner played end uncounted), or every activated child had
    // already ended: nobody is left to report.
    if (_activatedEffects == 0 || _activatedEffects == _deactivatedEffects) OnDeathConfirmed();
}

void GFXHandler::OnDeath() {
    ++_deactivatedEffects;
    // With three children, two activated and both ended, the run goes on while the third waits for
    // its delay. After a Stop that third one will not come, and the same counts end the run.
    if ((_activatedEffects >= static_cast<int>(_childParticles.size()) || _stopped) &&
        _activatedEffects == _deactivatedEffects) {
        OnDeathConfirmed();
    }
}

void GFXHandler::DispatchDeathComplete() {
    if (OnDeathComplete) OnDeathComplete->Call();
}

void GFXHandler::OnDeathConfirmed() {
    if (_confirmed) return;
    // Set before the callback, so a Stop made from inside it does not confirm the end a second
    // time.
    _confirmed = true;
    DispatchDeathComplete();
    // When no task can run, the callback has still been called, but the object is not put away
    // from here.
    if (CanRunTasks()) _hide = StartCoroutine(RunOnDeath(this));
}

bool GFXHandler::CanRunTasks() const {
    return GetGameObject()->ActiveInHierarchy() && IsActiveAndEnabled() && !IsDestroyPending() && !GetGameObject()->IsDestroyPending();
}

Platform::Task GFXHandler::RunOnDeath(GFXHandler* self) {
    co_yield Platform::WaitForSeconds{HideDelaySeconds};
    // Cleared while the task still runs, since putting the object away ends it; the next Play then
    // finds no old handle to stop.
    self->_hide = {};
    if (!self->_hasPool) {
        self->GetGameObject()->SetActive(false);
        co_return;
    }
    Pool::PoolHandler* handler = Pool::PoolHandler::Instance();
    Platform::SpawnPool* pool = handler != nullptr ? handler->GetPool(ScenePoolName) : nullptr;
    // Without a pool handler, or without that pool, the object is just switched off, as one that
    // has no pool.
    if (pool == nullptr) {
        self->GetGameObject()->SetActive(false);
        co_return;
    }
    self->GetTransform()->SetParent(pool->GetTransform());
    // Switching the object off ends this task; nothing may follow the despawn.
    pool->Despawn(self->GetTransform());
}

}  // namespace Corvane::Gameplay::Gfx
