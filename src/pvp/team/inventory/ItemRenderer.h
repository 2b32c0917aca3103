#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/collections/Callback.h"
#include "net/records/pvp/ClassType.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/IItemRenderer.h"

namespace Corvane::UI {
class UIDragDropItemEnhanced;
}

namespace Platform::UI {
class Widget;
}

namespace Corvane::Multiplayer {

class ItemRendererDragSpot;

// The card of one inventory entry: a cell or the formation of the equipped party, or an entry of
// the inventory list. It keeps the entry it shows and, apart, the id, index and kind it was last
// drawn with, so a list that reuses its cards while it scrolls can tell a card that now shows
// another item. It forwards its taps to `OnClick` and its drags to the drag spot beside it.
class ItemRenderer : public Platform::Component {
public:
    // The card being dragged, none between drags (a weak handle: a card destroyed mid-drag is none).
    static inline Platform::ObjectRef<ItemRenderer> Dragged;

    int PointerId = -1;
    int PointerIndex = -1;
    POCO::Multiplayer::ClassType PointerType = POCO::Multiplayer::ClassType::MINION;
    // The card's place in its list; for a cell of the party, the cell's index.
    int ListIndex = 0;
    // A cell of the equipped formation, or the formation itself.
    bool IsAtParty = false;
    Platform::ObjectRef<Platform::Transform> Visuals;
    // The card's root widget (the one on its object unless authored): its alpha fades the whole card.
    Platform::ObjectRef<Platform::UI::Widget> Widget;
    // The card's new-item badge, if its template has one.
    Platform::ObjectRef<Platform::GameObject> Notification;

    // Points the badge at the entry: it shows while the game holds a new-item badge for that id and
    // kind. The composition root installs the game's; with none the badge is left as it is.
    static inline std::function<void(Platform::GameObject& badge, int id, POCO::Multiplayer::ClassType type)> ShowItemBadge;

    // A tap on the card; later listeners are called first.
    ::Callback<ItemRenderer*> OnClick{1, false};

    // Once, after the owning list set `IsAtParty` and `ListIndex`: wires the drag item and the
    // button of the card's object.
    void Setup();

    // Shows `item` at that place.
    void Render(const InventoryItem& item, int listIndex, bool atParty);
    // The entry's identity; none empties it (the kind and index stay as they were).
    void SetItem(const std::optional<InventoryItem>& item);
    const InventoryItem& Item() const { return _item; }
    bool HasItem() const { return _hasItem; }
    void Show();
    void Hide();

    // Gives the borrowed kind renderer back to its pool, borrows one from `pool` and draws.
    void Redraw(ItemRendererPool& pool);
    // Draws the entry with the borrowed kind renderer.
    void Render();
    IItemRenderer* CurrentRenderer() const { return _currentRenderer; }

    // The shown entry's record in the current player's mode data; none for another kind or an
    // emptied entry.
    std::shared_ptr<POCO::Multiplayer::Minion> GetMinion() const;
    std::shared_ptr<POCO::Multiplayer::Formation> GetFormation() const;
    std::shared_ptr<POCO::Multiplayer::UpgradeBox> GetUpgradeBox() const;

    // The hint over a dragged party card that letting go takes it out of the party: the card tilts
    // and fades.
    static constexpr float UnequipDecisionTilt = -20.0f;
    static constexpr float UnequipDecisionAlpha = 0.35f;
    void ShowUnequipDecision();
    void HideUnequipDecision();
    bool UnequipDecisionShown() const { return _unequipDecision; }

    // A dragged card over or off this one.
    void Grow();
    void Shrink();

    // The drag item's reports.
    void Handle_Click() { OnClick.Call(this); }
    void Handle_DragStart(UI::UIDragDropItemEnhanced* clone);
    void Handle_DragEnd(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* target);
    void Handle_DragOver(UI::UIDragDropItemEnhanced* dragged, Platform::GameObject* target);
    void Handle_DragOut(UI::UIDragDropItemEnhanced* dragged, Platform::GameObject* target);
    // An empty cell of a formation cannot be dragged.
    bool Handle_DragValidation() const { return PointerType != POCO::Multiplayer::ClassType::ARCHETYPE; }

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    InventoryItem _item;
    bool _hasItem = false;
    bool _unequipDecision = false;
    bool _setup = false;
    IItemRenderer* _currentRenderer = nullptr;
    ItemRendererPool* _currentPool = nullptr;
    Platform::ObjectRef<Platform::Transform> _poolParent;
    int _clickSubscription = 0;
};

}  // namespace Corvane::Multiplayer
