/*
 * Draws an archetype by giving the icon sprite the name looked up for it, over an optional
 * background.
 */
#include "pvp/ui/ArchetypeRenderer.h"

#include "platform/engine/CloneMap.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer {

void ArchetypeRenderer::RemapReferences(const Platform::CloneMap& map) {
    Background = map.Map(Background);
    Sprite = map.Map(Sprite);
}

void ArchetypeRenderer::RenderArchetype(POCO::Multiplayer::MinionArchetype archetype, bool hasBackground) {
    if (Platform::UI::Sprite* icon = Sprite.Get()) icon->SpriteName = MultiplayerUIUtils::GetArchetypeIconName(archetype);
    // Hidden through its alpha, so the background's object keeps whatever active state it had.
    if (Platform::UI::Sprite* background = Background.Get()) background->SetAlpha(hasBackground ? 1.0f : 0.0f);
}

}  // namespace Corvane::Multiplayer
