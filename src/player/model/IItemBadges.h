#pragma once

namespace Platform {
class GameObject;
}

namespace Corvane::Players {

// The new-item badges of the inventory slots and the completed-recipe badges of the schematic slots,
// kept by the notification manager a layer above. A slot's `icon` is the badge object its template
// gives it (none when the template has none): pointed at its slot position or item id, it shows
// while the manager holds that badge and, once seen, has it removed a second later. The game installs
// it in Current; with none no badge is raised or shown.
class IItemBadges {
public:
    virtual ~IItemBadges() = default;
    // A new item at `slotPosition`; the badge is announced `delay` seconds later.
    virtual void AddInventoryBadge(int slotPosition, float delay) = 0;
    virtual void RemoveInventoryBadge(int slotPosition, float wait) = 0;
    // Every fragment of the equipment `setId` is held: its recipe can be crafted.
    virtual void AddFragmentBadge(int setId) = 0;
    virtual void ShowInventoryBadge(Platform::GameObject* icon, int slotPosition) = 0;
    virtual void ShowFragmentBadge(Platform::GameObject* icon, int setId) = 0;

    static inline IItemBadges* Current = nullptr;
};

}  // namespace Corvane::Players
