/*
 * Runs one inventory card: what entry it holds, how it is drawn and how its taps and drags are
 * passed on. An owner calls Setup once, then Render with an entry to store its identity, then
 * Redraw to borrow a renderer of the right kind from a pool and draw with it. The records are
 * looked up in the current player's inventory when needed, not kept on the card. Drag reports go
 * first to the ItemRendererDragSpot on the same object, then at start and end to the
 * InventoryPanelMediator, with the static Dragged naming the card in flight.
 */
#include "pvp/team/inventory/ItemRenderer.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRendererDragSpot.h"
#include "pvp/ui/ArchetypeRenderer.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/UpgradeRenderer.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace Corvane::Multiplayer {

namespace {

using POCO::Multiplayer::ClassType;

// The pointer is borrowed from the current player, so callers fetch it for each use and do not
// store it.
MultiplayerInventory* RendererInventory() {
    const auto* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->MultiplayerInventory.get() : nullptr;
}

}  // namespace

void ItemRenderer::Setup() {
    // Without an object _setup stays false, so a later call can still do the wiring; after a
    // successful one, repeated calls cannot subscribe twice.
    if (_setup || GetGameObject() == nullptr) return;
    _setup = true;
    if (Widget.Get() == nullptr) Widget = GetGameObject()->GetComponent<Platform::UI::Widget>();
    if (auto* button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>()) {
        // The callbacks capture a weak handle rather than this, so a report that arrives after the
        // card is destroyed does nothing.
        const Platform::ObjectRef<ItemRenderer> self(this);
        _clickSubscription = button->onClick.Subscribe([self] {
            if (ItemRenderer* card = self.Get()) card->Handle_Click();
        });
    }
    if (auto* drag = GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>()) {
        drag->GenerateCallbacksFor(this, &ItemRenderer::Handle_DragStart, &ItemRenderer::Handle_DragEnd,
                                   &ItemRenderer::Handle_DragValidation);
        const Platform::ObjectRef<ItemRenderer> self(this);
        drag->GenerateOverOut(
            [self](UI::UIDragDropItemEnhanced* item, Platform::GameObject* target) {
                if (ItemRenderer* card = self.Get()) card->Handle_DragOver(item, target);
            },
            [self](UI::UIDragDropItemEnhanced* item, Platform::GameObject* target) {
                if (ItemRenderer* card = self.Get()) card->Handle_DragOut(item, target);
            });
    }
}

void ItemRenderer::OnDestroy() {
    // Another card may be the one in flight, so the shared handle is cleared just when it names
    // this card.
    if (Dragged.Get() == this) Dragged.Reset();
    if (_clickSubscription != 0 && GetGameObject() != nullptr) {
        if (auto* button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>()) button->onClick.Unsubscribe(_clickSubscription);
    }
}

void ItemRenderer::RemapReferences(const Platform::CloneMap& map) {
    Visuals = map.Map(Visuals);
    Widget = map.Map(Widget);
    Notification = map.Map(Notification);
}

void ItemRenderer::ShowUnequipDecision() {
    _unequipDecision = true;
    if (Platform::Transform* visuals = Visuals.Get()) visuals->SetLocalEulerAngles(Platform::Vector3{0.0f, 0.0f, UnequipDecisionTilt});
    if (Platform::UI::Widget* widget = Widget.Get()) widget->SetAlpha(UnequipDecisionAlpha);
}

void ItemRenderer::HideUnequipDecision() {
    _unequipDecision = false;
    if (Platform::Transform* visuals = Visuals.Get()) visuals->SetLocalEulerAngles(Platform::Vector3{0.0f, 0.0f, 0.0f});
    if (Platform::UI::Widget* widget = Widget.Get()) widget->SetAlpha(1.0f);
}

// Stores identity without drawing; Redraw does that. SetItem fills the id and kind but not the
// index, which is why PointerIndex is set here.
void ItemRenderer::Render(const InventoryItem& item, int listIndex, bool atParty) {
    SetItem(item);
    PointerIndex = item.Index;
    ListIndex = listIndex;
    IsAtParty = atParty;
}

void ItemRenderer::SetItem(const std::optional<InventoryItem>& item) {
    _hasItem = item.has_value();
    if (!item) {
        // Both copies of the id become -1, while the rest of _item keeps its old values. _hasItem
        // is what makes the record getters return null for an emptied card.
        PointerId = -1;
        _item.Id = -1;
        return;
    }
    _item = *item;
    PointerId = item->Id;
    PointerType = item->Type;
    if (Platform::GameObject* badge = Notification.Get(); badge != nullptr && ShowItemBadge) ShowItemBadge(*badge, item->Id, item->Type);
}

void ItemRenderer::Show() {
    if (GetGameObject() != nullptr) GetGameObject()->SetActive(true);
}

void ItemRenderer::Hide() {
    if (GetGameObject() != nullptr) GetGameObject()->SetActive(false);
}

// The old renderer goes back before the new pool is tested, so a card redrawn from the same,
// otherwise empty pool gets its own renderer again. With A borrowed and B, C in the pool, the pool
// becomes B, C, A; the card takes B and leaves C, A. The pool is kept by address, so it must
// outlive the loan.
void ItemRenderer::Redraw(ItemRendererPool& pool) {
    if (_currentRenderer != nullptr && _currentPool != nullptr) {
        // Back under the parent it had before the loan, so that it does not stay attached to this
        // card.
        if (Platform::Transform* node = _currentRenderer->ItemTransform()) node->SetParent(_poolParent.Get(), false);
        _currentPool->push_back(_currentRenderer);
    }
    _currentRenderer = nullptr;
    _currentPool = &pool;
    if (pool.empty()) {
        // A list gives each kind as many renderers as it has cards; a kind without any hides the card.
        Hide();
        return;
    }
    _currentRenderer = pool.front();
    pool.pop_front();
    if (Platform::Transform* node = _currentRenderer->ItemTransform()) {
        // The parent has to be noted before SetParent below replaces it, since the return at the
        // next Redraw depends on it.
        _poolParent = node->Parent();
        Platform::Transform* holder = Visuals.Get() != nullptr ? Visuals.Get() : GetTransform();
        node->SetParent(holder, false);
    }
    Render();
}

void ItemRenderer::Render() {
    // A cross-cast from the renderer interface to the component side of the same object. It gives
    // null when nothing is borrowed, which ends the draw here.
    auto* kind = dynamic_cast<Platform::Component*>(_currentRenderer);
    if (kind == nullptr) return;
    switch (PointerType) {
        case ClassType::MINION:
            // Each known kind shows the card again, because an earlier Redraw with an empty pool
            // may have hidden it.
            Show();
            // The temporary shared pointer keeps the record alive until the call returns. A
            // missing record reaches RenderMinion as null, whereas the formation and upgrade cases
            // skip drawing.
            if (auto* renderer = dynamic_cast<MinionRenderer*>(kind)) renderer->RenderMinion(GetMinion().get());
            break;
        case ClassType::FORMATION:
            Show();
            if (auto* renderer = dynamic_cast<FormationRenderer*>(kind); renderer != nullptr) {
                if (const auto formation = GetFormation()) renderer->RenderFormation(*formation);
            }
            break;
        case ClassType::ARCHETYPE:
            Show();
            if (auto* renderer = dynamic_cast<ArchetypeRenderer*>(kind)) {
                // An empty cell has no record to look up: its PointerIndex is itself the
                // archetype's value, the same reading ItemRendererDropSpot::ValidateDrop uses.
                renderer->RenderArchetype(static_cast<POCO::Multiplayer::MinionArchetype>(PointerIndex), true);
            }
            break;
        case ClassType::UPGRADE:
            Show();
            if (auto* renderer = dynamic_cast<UpgradeRenderer*>(kind); renderer != nullptr) {
                if (const auto box = GetUpgradeBox()) renderer->RenderUpgrade(*box);
            }
            break;
        default:
            break;
    }
}

std::shared_ptr<POCO::Multiplayer::Minion> ItemRenderer::GetMinion() const {
    auto* inventory = RendererInventory();
    // The kind is checked as well as _hasItem, because the kind survives emptying and the entry
    // means something only within its own kind.
    if (inventory == nullptr || PointerType != ClassType::MINION || !_hasItem) return nullptr;
    return inventory->GetMinion(_item);
}

std::shared_ptr<POCO::Multiplayer::Formation> ItemRenderer::GetFormation() const {
    auto* inventory = RendererInventory();
    if (inventory == nullptr || PointerType != ClassType::FORMATION || !_hasItem) return nullptr;
    return inventory->GetFormation(_item);
}

std::shared_ptr<POCO::Multiplayer::UpgradeBox> ItemRenderer::GetUpgradeBox() const {
    auto* inventory = RendererInventory();
    if (inventory == nullptr || PointerType != ClassType::UPGRADE || !_hasItem) return nullptr;
    return inventory->GetUpgrade(_item);
}

// The target scale is absolute, so two calls in a row still end at 1.15, and Shrink returns to
// exactly 1.
void ItemRenderer::Grow() {
    Platform::Transform* visuals = Visuals.Get();
    if (visuals == nullptr) return;
    Platform::Tweening::Tweens::Kill(visuals, true);
    Platform::Tweening::TransformTweens::Scale(visuals, 1.15f, 0.25f);
}

void ItemRenderer::Shrink() {
    Platform::Transform* visuals = Visuals.Get();
    if (visuals == nullptr) return;
    Platform::Tweening::Tweens::Kill(visuals, true);
    Platform::Tweening::TransformTweens::Scale(visuals, 1.0f, 0.25f);
}

void ItemRenderer::Handle_DragStart(UI::UIDragDropItemEnhanced* clone) {
    (void)clone;
    // Set before any listener runs: the over and out handlers take the dragged card from this
    // handle and do nothing while it is empty.
    Dragged = this;
    if (auto* spot = GetGameObject()->GetComponent<ItemRendererDragSpot>()) spot->OnDragStart.Call(this);
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->StartDragItem(this);
}

void ItemRenderer::Handle_DragEnd(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* target) {
    // The interface's root is the screen itself, not a place to drop on.
    if (target != nullptr && target->GetTransform().Parent() == nullptr) target = nullptr;
    // A drop may destroy this card, so a weak handle is taken beforehand. If it comes back empty,
    // no member may be touched any more, and OnDestroy has already dealt with Dragged.
    const Platform::ObjectRef<ItemRenderer> self(this);
    if (auto* spot = GetGameObject()->GetComponent<ItemRendererDragSpot>()) {
        spot->OnDragEnd.Call(this, clone, target);
    } else {
        // Called directly when there is no drag spot to raise the event, so that the clone and the
        // highlight are still cleared away.
        ItemRendererDragSpot::Handle_DragEnd(this, clone, target);
    }
    if (self.Get() == nullptr) return;
    // Told after the drop has been handled, so the mediator closes the drag with its outcome
    // already applied.
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->EndDragItem(this);
    Dragged.Reset();
}

void ItemRenderer::Handle_DragOver(UI::UIDragDropItemEnhanced* dragged, Platform::GameObject* target) {
    ItemRenderer* card = Dragged.Get();
    if (card == nullptr) return;
    // The event belongs to the spot on this object, but the card passed on is the one in Dragged.
    if (auto* spot = GetGameObject()->GetComponent<ItemRendererDragSpot>()) spot->OnDragOver.Call(card, dragged, target);
}

void ItemRenderer::Handle_DragOut(UI::UIDragDropItemEnhanced* dragged, Platform::GameObject* target) {
    ItemRenderer* card = Dragged.Get();
    if (card == nullptr) return;
    if (auto* spot = GetGameObject()->GetComponent<ItemRendererDragSpot>()) spot->OnDragOut.Call(card, dragged, target);
}

}  // namespace Corvane::Multiplayer
