#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/MultiplayerInventory.h"

namespace Platform::UI {
class Sprite;
}

namespace Corvane::Multiplayer {

class ItemRendererList;

// The current party slot: its formation's card and the row of its cells (a minion, or the
// archetype an empty cell asks for). It follows the player's model after every frame without
// being told: a slot change, a formation equipped or removed and minions moved show next frame.
class EquippedFormationRenderer : public Platform::Component {
public:
    Platform::ObjectRef<ItemRendererList> PartyList;
    Platform::ObjectRef<ItemRendererList> FormationList;
    Platform::ObjectRef<Platform::GameObject> EmptyFormationContainer;
    Platform::ObjectRef<Platform::GameObject> CurrentFormationContainer;
    Platform::ObjectRef<Platform::UI::Sprite> PartyFrame;

    void Start() override;
    void LateUpdate() override;

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    ItemFormation* Equipped() const;
    void TakeLists();
    void UpdateParty();

    static inline const std::vector<InventoryItem> EmptyList;
    std::vector<InventoryItem> _originalFormationList = std::vector<InventoryItem>(1);
    const std::vector<InventoryItem>* _currentFormationList = &EmptyList;
    const std::vector<InventoryItem>* _currentPartyList = &EmptyList;
    int _previousParty = 0;
    bool _previousContainsKey = false;
    bool _started = false;
};

}  // namespace Corvane::Multiplayer
