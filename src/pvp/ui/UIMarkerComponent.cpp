/*
 * Shows or hides a marker through its sprite's alpha, without touching the object's active state,
 * and records the choice in Enabled.
 */
#include "pvp/ui/UIMarkerComponent.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer {

void UIMarkerComponent::Enable() {
    Enabled = true;
    if (Platform::UI::Sprite* sprite = Marker.Get()) sprite->SetAlpha(1.0f);
}

void UIMarkerComponent::Disable() {
    Enabled = false;
    if (Platform::UI::Sprite* sprite = Marker.Get()) sprite->SetAlpha(0.0f);
}

// Reads the sprite and not the Enabled flag: without a sprite this is false even after Enable().
bool UIMarkerComponent::IsEnabled() const {
    const Platform::UI::Sprite* sprite = Marker.Get();
    return sprite != nullptr && sprite->Alpha() > 0.0f;
}

float UIMarkerComponent::Alpha() const {
    const Platform::UI::Sprite* sprite = Marker.Get();
    return sprite != nullptr ? sprite->Alpha() : 0.0f;
}

void UIMarkerComponent::RemapReferences(const Platform::CloneMap& map) { Marker = map.Map(Marker); }

}  // namespace Corvane::Multiplayer
