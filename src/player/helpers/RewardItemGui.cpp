/*
 * Shows or hides the quantity label of a reward icon together with its background, at once or by a
 * fade. Both public calls end in HandleQuantityLabels, which activates the objects if needed,
 * stops earlier fades and then sets the alpha or starts two new tweens. It keeps their handles so
 * that the next call can stop them. RemapReferences gives a cloned widget its own parts and drops
 * the fade handles.
 */
#include "player/helpers/RewardItemGui.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::Players {

void RewardItemGui::ShowQuantityLabels(bool instant) { HandleQuantityLabels(instant, true, 1.0f); }

void RewardItemGui::HideQuantityLabels(bool instant) { HandleQuantityLabels(instant, false, 0.0f); }

void RewardItemGui::HandleQuantityLabels(bool instant, bool setToActive, float targetAlpha) {
    // Set before any fade runs, so QuantityLabelsShown reports the state asked for, not what is
    // visible at the moment.
    _quantityShown = setToActive;
    Platform::UI::Label* label = QuantityLabel.Get();
    Platform::GameObject* background = QuantityBorder.Get();
    // The lookup is repeated while the reference is empty, which covers a background assigned
    // later and the reset done by RemapReferences.
    if (_quantityBorder.Get() == nullptr && background != nullptr) _quantityBorder = background->GetComponent<Platform::UI::Sprite>();
    Platform::UI::Sprite* border = _quantityBorder.Get();
    // An earlier hide may have deactivated both objects, so they must be active before the alpha
    // can show. A hide does not deactivate here, or its fade would never be seen.
    if (setToActive) {
        if (label != nullptr) label->GetGameObject()->SetActive(true);
        if (background != nullptr) background->SetActive(true);
    }
    // Stopped, not completed: an earlier hide must not deactivate what this call shows.
    _quantityLabelTweener.Kill(false);
    _quantityBackgroundTweener.Kill(false);
    _quantityLabelTweener = {};
    _quantityBackgroundTweener = {};
    if (instant) {
        if (label != nullptr) label->SetAlpha(targetAlpha);
        if (border != nullptr) border->SetAlpha(targetAlpha);
        return;
    }
    const auto fade = [setToActive, targetAlpha](Platform::UI::Widget* widget) {
        Platform::Tweening::TweenHandle tween = Platform::UI::WidgetTweens::Alpha(widget, targetAlpha, 0.2f);
        if (!setToActive && widget != nullptr) {
            // The fade dies with its widget; the handle covers a deactivation after the last frame.
            const Platform::ObjectRef<Platform::UI::Widget> target(widget);
            tween.OnComplete([target] {
                if (Platform::UI::Widget* w = target.Get()) w->GetGameObject()->SetActive(false);
            });
        }
        return tween;
    };
    _quantityLabelTweener = fade(label);
    _quantityBackgroundTweener = fade(border);
}

void RewardItemGui::RemapReferences(const Platform::CloneMap& map) {
    RaritySprite = map.Map(RaritySprite);
    IconSprite = map.Map(IconSprite);
    RankIconSprite = map.Map(RankIconSprite);
    QuantityLabel = map.Map(QuantityLabel);
    QuantityBorder = map.Map(QuantityBorder);
    // Found again on the copy's own background.
    _quantityBorder.Reset();
    // A copy runs no fade of the original's.
    _quantityLabelTweener = {};
    // Dropped, not killed: a copied handle could still name the original's tween, and a Kill would
    // stop the fade there.
    _quantityBackgroundTweener = {};
}

}  // namespace Corvane::Players
