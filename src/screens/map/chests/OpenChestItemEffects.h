#pragma once

#include <functional>
#include <string>

#include "level/presentation/effects/GFXLoop.h"
#include "level/presentation/effects/GFXOnce.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TweenHandle.h"
#include "screens/map/chests/OpenChestState.h"

namespace Corvane::GUI::Panels {

// The behaviour of one chest model: it falls in, waits with rare shakes, opens on a tap and shows
// its rewards one per tap, then shrinks away and destroys its object. The model's clips call
// "EndFall", "ShowProperties" and "EndOpen" as animation events; a clip without its event leaves the
// chest in its state until the next tap. What to show is the card's business, reached through the
// three operations it sets (on the same object, so they never outlive it).
class OpenChestItemEffects : public Platform::Component, public Platform::IAnimationEventReceiver {
public:
    static constexpr float CloseSeconds = 0.2f;
    static constexpr float CrossFadeSeconds = 0.2f;

    Platform::ObjectRef<Platform::Animator> Animator;
    float RareIdleInterval = 3.0f;
    std::string ShakeEffectName;
    Platform::ObjectRef<Gameplay::Gfx::GFXOnce> FallingEffect;
    Platform::ObjectRef<Gameplay::Gfx::GFXLoop> IdleEffect;
    Platform::ObjectRef<Gameplay::Gfx::GFXOnce> OpeningEffect;
    Platform::ObjectRef<Gameplay::Gfx::GFXLoop> OpenEffect;

    std::function<bool()> PrepareItem;
    std::function<void(bool instant)> ShowItemProperties;
    std::function<void()> HideItemProperties;

    OpenChestItemEffects() = default;
    // A copy is a fresh chest of the same template: no state, no delegates, no tween.
    OpenChestItemEffects(const OpenChestItemEffects& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    OpenChestState State() const { return _state; }

    // The tap.
    void NextState();
    // Skip-all: hides the view, stops every effect and shrinks away without asking for more.
    void ForceClose();

    void OnAnimationEvent(const Platform::AnimationEvent& event) override;
    void EndFall();
    void ShowProperties();
    void EndOpen();

    void OnDestroy() override;

private:
    void Fall();
    void Idle();
    Platform::Task RunRareIdle();
    void SkipFall();
    void Open();
    void ShowNextItem();
    void SkipOpen();
    void Close();
    void StartShrink();
    void FinishClosing();
    void PlayState(std::string_view state);
    void CrossFade(std::string_view state);

    Platform::Tweening::TweenHandle _closingTweener;
    OpenChestState _state = OpenChestState::None;
    bool _hasShownProperties = false;
};

}  // namespace Corvane::GUI::Panels
