#pragma once

#include <string>

#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::GUI::Panels {

// The icon of an upgrade box inside an opened cage: an upgrade-box card drawn by the
// player-against-player screens' renderer, on a frame of the uncommon colour whatever the box.
class OpenChestUpgradeIconPrefab : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Transform> Placeholder;
    Platform::ObjectRef<Platform::GameObject> UpgradeRendererPrefab;
    Platform::ObjectRef<Platform::GameObject> ItemFrame;

    void RemapReferences(const Platform::CloneMap& map) override;

    void Setup(const POCO::Multiplayer::UpgradeBox& upgradeBox);

    const std::string& SoundName() const { return _soundName; }
    Platform::GameObject* Card() const { return _card.Get(); }

private:
    std::string _soundName;
    Platform::ObjectRef<Platform::GameObject> _card;
};

}  // namespace Corvane::GUI::Panels
