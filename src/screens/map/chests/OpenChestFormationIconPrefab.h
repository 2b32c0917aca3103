#pragma once

#include <string>

#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Rarity.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::GUI::Panels {

// The icon of a formation inside an opened cage: a formation card, drawn by the player-against-player
// screens' renderer on an object made from FormationRendererPrefab, on a frame of the formation's
// rarity colour. Set up once, right after the icon is made.
class OpenChestFormationIconPrefab : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Transform> Placeholder;
    Platform::ObjectRef<Platform::GameObject> FormationRendererPrefab;
    Platform::ObjectRef<Platform::GameObject> ItemFrame;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup(const POCO::Multiplayer::Formation& formation);

    const std::string& SoundName() const { return _soundName; }
    Platform::GameObject* Card() const { return _card.Get(); }

    // The card made from a renderer template under the placeholder, keeping the template's own
    // local placement; none without a template.
    static Platform::GameObject* SpawnCard(const Platform::ObjectRef<Platform::GameObject>& rendererPrefab,
                                           const Platform::ObjectRef<Platform::Transform>& placeholder);
    // The frame's "_RedColor" in the main colour of a rarity; a rarity without a colour leaves the frame.
    static void ColourFrame(const Platform::ObjectRef<Platform::GameObject>& frame, POCO::Multiplayer::Rarity rarity);

private:
    std::string _soundName;
    Platform::ObjectRef<Platform::GameObject> _card;
};

}  // namespace Corvane::GUI::Panels
