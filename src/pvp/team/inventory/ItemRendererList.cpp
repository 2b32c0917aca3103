/*
 * Shows a window of an inventory list on a short row of reusable cards. Setup must run first: it
 * fills the pools of kind renderers, parks them under a far-off parent and makes the cards.
 * RenderItems is the incremental path, comparing a card with the entry it should show and handing
 * it to Point when they differ, while DrawFirstItems redraws without comparing. Both reach the
 * cards through Renderers, so an owner can change the display order without touching _cards.
 */
#include "pvp/team/inventory/ItemRendererList.h"

#include <cmath>
#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "pvp/team/inventory/CustomDragScrollView.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "pvp/ui/ArchetypeRenderer.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/UpgradeRenderer.h"

namespace Corvane::Multiplayer {

namespace {

using POCO::Multiplayer::ClassType;

IItemRenderer* KindRendererOn(Platform::GameObject* object) {
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        if (auto* kind = dynamic_cast<IItemRenderer*>(object->GetComponentAt(i))) return kind;
    }
    return nullptr;
}

void SetUpKindRenderer(Platform::GameObject* object) {
    if (auto* minion = object->GetComponent<MinionRenderer>()) minion->Setup();
    if (auto* formation = object->GetComponent<FormationRenderer>()) formation->Setup();
    if (auto* upgrade = object->GetComponent<UpgradeRenderer>()) upgrade->Setup();
}

}  // namespace

void ItemRendererList::RemapReferences(const Platform::CloneMap& map) {
    RendererTemplate = map.Map(RendererTemplate);
    MinionRendererTemplate = map.Map(MinionRendererTemplate);
    FormationRendererTemplate = map.Map(FormationRendererTemplate);
    ArchetypeRendererTemplate = map.Map(ArchetypeRendererTemplate);
    UpgradeRendererTemplate = map.Map(UpgradeRendererTemplate);
}

void ItemRendererList::OnDestroy() {
    // The cards may outlive the list when it alone is removed: their taps no longer reach it.
    for (const auto& handle : _cards) {
        if (ItemRenderer* card = handle.Get()) card->OnClick.Unregister(::Callback<ItemRenderer*>::ActionType(this, &ItemRendererList::Handle_ClickItem));
    }
}

// Looks up without inserting, so null means Setup made no pool for the kind: its flag was off or
// its template was missing.
ItemRendererPool* ItemRendererList::PoolOf(ClassType type) {
    const auto found = _poolLookup.find(type);
    return found != _poolLookup.end() ? &found->second : nullptr;
}

void ItemRendererList::Setup() {
    Platform::Transform* own = GetTransform();
    Platform::GameObject* poolParent = Platform::GameObject::Create("PoolParent");
    poolParent->GetTransform().SetParent(own->Parent(), false);
    poolParent->GetTransform().SetLocalPosition(Platform::Vector3(10000.0f, 10000.0f, 10000.0f));
    _poolParent = poolParent;

    const std::pair<ClassType, Platform::GameObject*> kinds[] = {
        {ClassType::MINION, CanRenderMinion ? MinionRendererTemplate.Get() : nullptr},
        {ClassType::FORMATION, CanRenderFormation ? FormationRendererTemplate.Get() : nullptr},
        {ClassType::ARCHETYPE, CanRenderArchetypes ? ArchetypeRendererTemplate.Get() : nullptr},
        {ClassType::UPGRADE, CanRenderUpgrades ? UpgradeRendererTemplate.Get() : nullptr},
    };
    for (const auto& [type, kindTemplate] : kinds) {
        if (kindTemplate == nullptr) continue;
        // One renderer per card is made for each drawable kind, so a window filled with a single
        // kind still finds enough. With ItemsToRender at 8 and two kinds enabled, that is 16
        // renderers for 8 cards.
        ItemRendererPool& pool = _poolLookup[type];
        for (int i = 0; i < ItemsToRender; ++i) {
            Platform::GameObject* copy = Platform::Object::Instantiate(kindTemplate, &poolParent->GetTransform());
            copy->SetActive(true);
            SetUpKindRenderer(copy);
            if (IItemRenderer* kind = KindRendererOn(copy)) pool.push_back(kind);
        }
    }

    _cards.clear();
    // A negative count would turn into a huge size_t and make reserve throw, so it is taken as 0.
    _cards.reserve(static_cast<std::size_t>(ItemsToRender > 0 ? ItemsToRender : 0));
    Platform::GameObject* cardTemplate = RendererTemplate.Get();
    for (int i = 0; cardTemplate != nullptr && i < ItemsToRender; ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(cardTemplate, own);
        copy->SetActive(true);
        copy->GetTransform().SetLocalPosition(Platform::Vector3(static_cast<float>(i) * Spacing, 0.0f, 0.0f));
        copy->SetName("Renderer " + std::to_string(i));
        auto* card = copy->GetComponent<ItemRenderer>();
        if (card == nullptr) continue;
        card->ListIndex = i;
        card->IsAtParty = IsAtParty;
        card->Setup();
        card->OnClick.Register(::Callback<ItemRenderer*>::ActionType(this, &ItemRendererList::Handle_ClickItem));
        _cards.emplace_back(card);
        if (AddScrollView) copy->AddComponent<CustomDragScrollView>();
    }
    // Goes back to creation order, so an owner's own order has to be set after Setup.
    Renderers = &_cards;

    // Parked renderers must have set themselves up before they are hidden.
    if (GetGameObject()->ActiveInHierarchy()) {
        StartCoroutine(HidePoolParentLater());
    } else {
        poolParent->SetActive(false);
        poolParent->GetTransform().SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    }
}

// Suspends twice before hiding, then asks the handle again because the parent may have been
// destroyed meanwhile. The parent is switched off before it moves back to the origin, so the
// parked renderers do not show up there.
Platform::Task ItemRendererList::HidePoolParentLater() {
    co_yield nullptr;
    co_yield nullptr;
    if (Platform::GameObject* poolParent = _poolParent.Get()) {
        poolParent->SetActive(false);
        poolParent->GetTransform().SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    }
}

void ItemRendererList::Handle_ClickItem(ItemRenderer* card) {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->ToggleItemSelection(card);
}

// With redraw false the card keeps the kind renderer it has and just renders the new entry; with
// redraw true it is given the pool of the entry's kind.
void ItemRendererList::Point(ItemRenderer& card, const InventoryItem& item, int listIndex, bool redraw) {
    card.ListIndex = listIndex;
    card.PointerIndex = item.Index;
    card.SetItem(item);
    if (!redraw) {
        card.Render();
        return;
    }
    if (ItemRendererPool* pool = PoolOf(item.Type)) {
        card.Redraw(*pool);
    } else {
        // A list is only given kinds it has renderers for; another kind is not drawn at all.
        card.Hide();
    }
}

void ItemRendererList::DrawFirstItems(const std::vector<InventoryItem>& items, int offset) {
    const Cards& cards = *Renderers;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ItemRenderer* card = cards[i].Get();
        if (card == nullptr) continue;
        card->Hide();
        const std::size_t at = static_cast<std::size_t>(offset) + i;
        // The sign is tested as well as the size because a negative offset wraps in size_t: -1
        // with i = 2 gives 1, which looks like a valid entry.
        if (offset < 0 || at >= items.size()) continue;
        card->PointerIndex = items[at].Index;
        card->SetItem(items[at]);
        card->Show();
        if (ItemRendererPool* pool = PoolOf(items[at].Type)) {
            card->Redraw(*pool);
        } else {
            card->Hide();
        }
    }
}

// Cards sit at their entry's place along the whole list, not within the window: with Spacing 120
// and offset 3 the first card goes to x = 360.
void ItemRendererList::RepositionAllItems(int offset) {
    const Cards& cards = *Renderers;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (ItemRenderer* card = cards[i].Get()) {
            card->GetTransform()->SetLocalPosition(Platform::Vector3(static_cast<float>(offset + static_cast<int>(i)) * Spacing, 0.0f, 0.0f));
        }
    }
}

void ItemRendererList::RenderItems(const std::vector<InventoryItem>& items, int offset) {
    // The list is compared by address, so reordering the same vector in place needs a direct call
    // to RepositionAllItems. The null _previousRendererList makes the first call reposition.
    if (std::fabs(Spacing - _previousSpacing) > 0.001f || Renderers != _previousRendererList || offset != _previousOffset) {
        RepositionAllItems(offset);
    }
    const Cards& cards = *Renderers;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ItemRenderer* card = cards[i].Get();
        if (card == nullptr) continue;
        const int listIndex = static_cast<int>(i);
        const std::size_t at = static_cast<std::size_t>(offset) + i;
        if (offset >= 0 && at < items.size()) {
            const InventoryItem& item = items[at];
            // -1 marks an empty, hidden card. It is shown before Point, since Point may hide it
            // again for a kind without a pool.
            if (card->PointerIndex == -1) {
                card->Show();
                Point(*card, item, listIndex, true);
            } else if (card->PointerType == item.Type) {
                // An equal index and id leave the card alone, so a change inside the entry that
                // keeps both is not drawn from here.
                if (card->PointerIndex != item.Index || card->PointerId != item.Id) Point(*card, item, listIndex, false);
            } else {
                Point(*card, item, listIndex, true);
            }
        } else if (card->PointerIndex != -1 || card->PointerId != -1) {
            // The window reaches past the list: with 5 cards, 6 entries and offset 3, cards 3 and
            // 4 come here. Once both pointers read -1, later calls skip the card.
            card->PointerIndex = -1;
            card->ListIndex = listIndex;
            card->SetItem(std::nullopt);
            card->Hide();
        }
    }
    _previousSpacing = Spacing;
    _previousOffset = offset;
    _previousRendererList = Renderers;
}

}  // namespace Corvane::Multiplayer
