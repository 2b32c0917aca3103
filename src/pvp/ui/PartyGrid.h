#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Corvane::Multiplayer {

class IndexButton;

// The opponent choice screen's row of formation-slot buttons, made once from its button template:
// one per slot, numbered from 1, a slot without a minion blocked. A press tells the slot.
class PartyGrid final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Transform> SelectPartyGrid;
    Platform::ObjectRef<Platform::GameObject> PartyButtonTemplate;
    std::function<void(int)> OnPartyChanged;

    void Setup(int maxFormationSlots, const std::vector<int>& blockedIndices);
    void UpdateCurrentPartySlots(int slot);
    IndexButton* Button(int slot) const;
    int ButtonCount() const { return static_cast<int>(_partyButtons.size()); }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::vector<Platform::ObjectRef<IndexButton>> _partyButtons;
};

}  // namespace Corvane::Multiplayer
