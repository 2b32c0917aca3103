/*
 * Keeps the component listed with the installed IEventAtlasSwitches while it is enabled, and
 * applies the atlas and size given to SwitchTo to its sprite.
 */
#include "ui/widgets/AtlasSwitchComponent.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::UI {

void AtlasSwitchComponent::OnEnable() {
    if (IEventAtlasSwitches::Current == nullptr) return;
    // Remembers that an add took place; a component enabled while no keeper is installed has
    // nothing to remove later.
    _registered = true;
    IEventAtlasSwitches::Current->AddAtlasSwithComponent(this);
}

void AtlasSwitchComponent::OnDisable() {
    if (!_registered) return;
    _registered = false;
    if (IEventAtlasSwitches::Current != nullptr) IEventAtlasSwitches::Current->RemoveAtlasSwithComponent(this);
}

// Disabling runs before destruction, but a keeper installed in between must not keep a dead sprite.
void AtlasSwitchComponent::OnDestroy() { OnDisable(); }

void AtlasSwitchComponent::RemapReferences(const Platform::CloneMap& map) { Sprite = map.Map(Sprite); }

void AtlasSwitchComponent::SwitchTo(const std::string& eventAtlas, std::optional<Platform::Vector2Int> atlasSprite) {
    Platform::UI::Sprite* sprite = Sprite.Get();
    if (sprite == nullptr || eventAtlas.empty() || eventAtlas == sprite->AtlasName || !atlasSprite) return;
    // A DefaultTransparent sprite keeps its atlas name but, with Snap, still takes the new size.
    if (!DefaultTransparent) sprite->AtlasName = eventAtlas;
    if (Snap) {
        sprite->SetWidth(atlasSprite->x);
        sprite->SetHeight(atlasSprite->y);
    }
}

}  // namespace Corvane::UI
