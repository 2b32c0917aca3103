/*
 * Runs the chest as a state machine fed from two sides: taps enter through NextState and clip
 * events through OnAnimationEvent. The usual path is None, Falling, Idle, Opening and Open; after
 * that FastOpen and Open alternate for as long as PrepareItem returns true, and a false result
 * leads through Closing to the destruction of the object. Clip events can arrive after a tap has
 * already moved the chest on, so most steps check the state before acting. _hasShownProperties is
 * shared by the clip and the tap, so that whichever comes first shows the reward's view.
 */
#include "screens/map/chests/OpenChestItemEffects.h"

#include "platform/engine/CloneMap.h"
#include "core/util/CVRandom.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::GUI::Panels {

namespace {

// A reference that yields null is passed over, so a template may leave an effect unset.
template <class E>
void PlayEffect(const Platform::ObjectRef<E>& effect) {
    if (E* e = effect.Get()) e->Play();
}

template <class E>
void StopEffect(const Platform::ObjectRef<E>& effect, bool immediate) {
    if (E* e = effect.Get()) e->Stop(immediate);
}

}  // namespace

OpenChestItemEffects::OpenChestItemEffects(const OpenChestItemEffects& other)
    : Platform::Component(other),
      Platform::IAnimationEventReceiver(other),
      Animator(other.Animator),
      RareIdleInterval(other.RareIdleInterval),
      ShakeEffectName(other.ShakeEffectName),
      FallingEffect(other.FallingEffect),
      IdleEffect(other.IdleEffect),
      OpeningEffect(other.OpeningEffect),
      OpenEffect(other.OpenEffect) {}

// The copy constructor takes the references as they stand, so each has to go through the clone map
// here; the interval and the sound name are plain values and need no mapping.
void OpenChestItemEffects::RemapReferences(const Platform::CloneMap& map) {
    Animator = map.Map(Animator);
    FallingEffect = map.Map(FallingEffect);
    IdleEffect = map.Map(IdleEffect);
    OpeningEffect = map.Map(OpeningEffect);
    OpenEffect = map.Map(OpenEffect);
}

void OpenChestItemEffects::PlayState(std::string_view state) {
    if (Platform::Animator* animator = Animator.Get()) animator->Play(state);
}

void OpenChestItemEffects::CrossFade(std::string_view state) {
    if (Platform::Animator* animator = Animator.Get()) animator->CrossFadeInFixedTime(state, CrossFadeSeconds);
}

void OpenChestItemEffects::NextState() {
    switch (_state) {
    case OpenChestState::None: Fall(); break;
    case OpenChestState::Falling: SkipFall(); break;
    case OpenChestState::Idle:
        // Open does not stop the idle effect itself, so it is stopped here; SkipFall reaches Open
        // without having started it.
        StopEffect(IdleEffect, false);
        Open();
        break;
    case OpenChestState::Opening:
    case OpenChestState::FastOpen: SkipOpen(); break;
    case OpenChestState::Open: ShowNextItem(); break;
    case OpenChestState::Closing: break;
    }
}

void OpenChestItemEffects::OnAnimationEvent(const Platform::AnimationEvent& event) {
    if (event.FunctionName == "EndFall") {
        EndFall();
    } else if (event.FunctionName == "ShowProperties") {
        ShowProperties();
    } else if (event.FunctionName == "EndOpen") {
        EndOpen();
    }
}

void OpenChestItemEffects::Fall() {
    PlayState("Falling");
    PlayEffect(FallingEffect);
    _state = OpenChestState::Falling;
}

void OpenChestItemEffects::EndFall() { Idle(); }

void OpenChestItemEffects::Idle() {
    // An EndFall event arriving after SkipFall finds another state and returns, so the idle effect
    // and the shaking coroutine are not started for a chest already being opened.
    if (_state != OpenChestState::Falling) return;
    PlayEffect(IdleEffect);
    _state = OpenChestState::Idle;
    StartCoroutine(RunRareIdle());
}

Platform::Task OpenChestItemEffects::RunRareIdle() {
    for (;;) {
        auto& random = Gameplay::Wrappers::CVRandom::GlobalRandom();
        // With an interval of 3 the wait lies between 0.9 and 3.9 seconds, drawn anew for each
        // shake.
        co_yield Platform::WaitForSeconds{random.RangeF(0.3f * RareIdleInterval, 1.3f * RareIdleInterval)};
        // The chest may have been opened during the wait, so the state is checked again before the
        // shake, and the coroutine ends here.
        if (_state != OpenChestState::Idle) co_return;
        CrossFade("RareIdle");
        if (!ShakeEffectName.empty()) Platform::Audio::AudioManager::PlaySound(ShakeEffectName, 1.0f);
    }
}

void OpenChestItemEffects::SkipFall() {
    if (_state != OpenChestState::Falling) return;
    StopEffect(FallingEffect, false);
    PlayState("Idle");
    // Open returns in any state but Idle, so this must be set before the call.
    _state = OpenChestState::Idle;
    Open();
}

void OpenChestItemEffects::Open() {
    if (_state != OpenChestState::Idle) return;
    // An unset delegate counts as having no reward, so the chest closes.
    if (!PrepareItem || !PrepareItem()) {
        Close();
        return;
    }
    CrossFade("Opening");
    PlayEffect(OpeningEffect);
    _state = OpenChestState::Opening;
    // Cleared for each reward, otherwise ShowProperties would return early and the new view would
    // not appear.
    _hasShownProperties = false;
}

void OpenChestItemEffects::ShowProperties() {
    if (_hasShownProperties) return;
    if (ShowItemProperties) ShowItemProperties(false);
    _hasShownProperties = true;
    PlayEffect(OpenEffect);
}

void OpenChestItemEffects::EndOpen() {
    // A late clip event of a chest already shrinking must not reopen it.
    if (_state == OpenChestState::Closing) return;
    PlayState("OpenIdle");
    _state = OpenChestState::Open;
}

void OpenChestItemEffects::SkipOpen() {
    if (_state != OpenChestState::Opening && _state != OpenChestState::FastOpen) return;
    // FastOpen does not play the opening effect, so there is nothing to stop in that state.
    if (_state == OpenChestState::Opening) StopEffect(OpeningEffect, false);
    // If the clip has already shown the view, the tap merely ends the opening; otherwise the view
    // is requested in its instant form.
    if (!_hasShownProperties) {
        if (ShowItemProperties) ShowItemProperties(true);
        PlayEffect(OpenEffect);
    }
    _hasShownProperties = true;
    EndOpen();
}

void OpenChestItemEffects::ShowNextItem() {
    if (_state != OpenChestState::Open) return;
    // If PrepareItem returns true twice and then false, Open takes the first reward, the next tap
    // in Open takes the second, and the one after that closes the chest.
    if (!PrepareItem || !PrepareItem()) {
        Close();
        return;
    }
    PlayState("FastOpen");
    _state = OpenChestState::FastOpen;
    _hasShownProperties = false;
}

void OpenChestItemEffects::Close() {
    if (_state == OpenChestState::Closing) return;
    StopEffect(OpenEffect, true);
    if (HideItemProperties) HideItemProperties();
    _state = OpenChestState::Closing;
    StartShrink();
}

// Unlike Close, this has no guard against Closing: a repeated call starts the shrink again, and
// StartShrink kills the earlier tween first.
void OpenChestItemEffects::ForceClose() {
    StopAllCoroutines();
    if (HideItemProperties) HideItemProperties();
    _state = OpenChestState::Closing;
    StartShrink();
    StopEffect(FallingEffect, true);
    StopEffect(IdleEffect, true);
    StopEffect(OpeningEffect, true);
    StopEffect(OpenEffect, true);
}

void OpenChestItemEffects::StartShrink() {
    _closingTweener.Kill();
    // The callback holds an object reference instead of this, so a completion after the component
    // is gone does nothing.
    const Platform::ObjectRef<OpenChestItemEffects> self(this);
    _closingTweener = Platform::Tweening::TransformTweens::Scale(GetTransform(), Platform::Vector3::zero, CloseSeconds);
    _closingTweener.OnComplete([self] {
        if (OpenChestItemEffects* effects = self.Get()) effects->FinishClosing();
    });
}

void OpenChestItemEffects::FinishClosing() { Platform::Object::Destroy(GetGameObject()); }

void OpenChestItemEffects::OnDestroy() { _closingTweener.Kill(); }

}  // namespace Corvane::GUI::Panels
