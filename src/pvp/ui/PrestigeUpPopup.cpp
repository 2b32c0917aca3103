/*
 * Announces a new prestige level with sound and animation, then on closing sends the emblem flying
 * to a target on screen. Close reports back through onComplete, at once when there is no emblem
 * and otherwise when the flight ends. The emblem leaves the popup's hierarchy for the flight and
 * is destroyed on landing.
 */
#include "pvp/ui/PrestigeUpPopup.h"

#include <string>
#include <utility>

#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/WidgetAnchors.h"
#include "ui/HighlightManager.h"

namespace Corvane::Multiplayer::GUI::Panels {

void PrestigeUpPopup::Setup(int prestigeLevel) {
    _level = prestigeLevel;
    if (auto* label = Prestige.Get()) label->SetText(std::to_string(prestigeLevel));
    Platform::Audio::AudioManager::PlaySound("UI_Wing", 1.0f);
    Platform::Audio::AudioManager::PlaySound("ObjectiveComplete", 1.0f);
    for (const auto* animator : {&PopupAnimator, &CircleAnimator}) {
        if (Platform::Animator* a = animator->Get()) a->Play("Show");
    }
}

void PrestigeUpPopup::Close(Platform::Transform* target, std::function<void()> onComplete) {
    if (Platform::Animator* circle = CircleAnimator.Get()) {
        const Platform::AnimationClip* hide = circle->FindClip("Hide");
        // The fade lasts 15% of the clip, so a 2 second clip gives 0.3 seconds; without the clip
        // the length counts as 0.
        circle->CrossFadeInFixedTime("Hide", 0.15f * (hide != nullptr ? hide->Length : 0.0f));
    }
    Platform::GameObject* emblem = PrestigeContainer.Get();
    if (emblem == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    Platform::Transform& flying = emblem->GetTransform();
    // Read before the emblem is moved, because afterwards Parent() would give the new layer.
    Platform::Transform* oldParent = flying.Parent();
    UI::HighlightManager* highlight = UI::HighlightManager::Instance();
    // Lifted out of the popup, which goes as it closes: the emblem must outlive it to land. Without a
    // highlight layer it flies from the scene's root.
    Platform::Transform* layer = highlight != nullptr ? highlight->Parent.Get() : nullptr;
    flying.SetParent(layer, true);
    // The emblem's old place no longer holds it: the widgets anchored there lay out again.
    if (oldParent != nullptr) {
        if (auto* anchors = oldParent->GetGameObject()->GetComponent<Platform::UI::WidgetAnchors>()) anchors->Apply();
    }
    // Sampled once, so a target that moves during the flight is not followed. Without a target the
    // emblem shrinks where it is, and completion still waits for FlightSeconds.
    const Platform::Vector3 destination = target != nullptr ? target->Position() : flying.Position();
    Platform::Tweening::TransformTweens::Scale(&flying, 0.5f, FlightSeconds).SetEase(Platform::Tweening::Ease::InQuad);
    // onComplete runs before the emblem is destroyed and might itself remove it, so the callback
    // holds a reference and looks the object up again.
    const Platform::ObjectRef<Platform::GameObject> ref(emblem);
    Platform::Tweening::TransformTweens::Move(&flying, destination, FlightSeconds)
        .SetEase(Platform::Tweening::Ease::InQuad)
        .OnComplete([ref, onComplete = std::move(onComplete)] {
            Platform::Audio::AudioManager::PlaySound("ExpandInventory", 1.0f);
            if (onComplete) onComplete();
            if (Platform::GameObject* e = ref.Get()) Platform::Object::Destroy(e);
        });
}

void PrestigeUpPopup::RemapReferences(const Platform::CloneMap& map) {
    MultiplayerGenericConfirmationPopup::RemapReferences(map);
    PrestigeContainer = map.Map(PrestigeContainer);
    Prestige = map.Map(Prestige);
    PopupAnimator = map.Map(PopupAnimator);
    CircleAnimator = map.Map(CircleAnimator);
    // A clone starts without the level of its source and gets its own from Setup.
    _level = 0;
}

}  // namespace Corvane::Multiplayer::GUI::Panels
