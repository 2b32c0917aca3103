/*
 * Shows one picked slot in a sale list and carries the entry from fade-in to destruction. Set
 * copies the slot's look and registers for its clicks; OnClick, a click on the slot and the
 * inventory panel's confirm or cancel all lead to Remove. The `_isFading` flag makes Remove work
 * once and holds off later clicks, while the two `_hears` flags keep each registration paired with
 * one removal.
 */
#include "screens/lair/items/EquipForSale.h"

#include "core/loop/JobManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widget.h"
#include "screens/lair/items/InventoryFullPopup.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/ItemSlot.h"

namespace Corvane::Lair::Items {

namespace {

using SlotClicked = Callback<ItemSlot*>::ActionType;
using Done = Callback<>::ActionType;

InventoryPanel* OpenInventoryPanel() {
    InventoryPanel* panel = InventoryPanel::Instance();
    return panel != nullptr && panel->IsActiveAndEnabled() ? panel : nullptr;
}

InventoryFullPopup* OpenInventoryFullPopup() {
    InventoryFullPopup* popup = InventoryFullPopup::Instance();
    return popup != nullptr && popup->IsActiveAndEnabled() ? popup : nullptr;
}

}  // namespace

void EquipForSale::Set(ItemSlot* itemSlot) {
    // Must come before `_itemSlot` changes, since the unregistering goes through the old handle.
    StopHearingTheSlot();
    _itemSlot = itemSlot;
    if (itemSlot == nullptr) return;
    HearTheSlot();
    const ItemSlot::Look& shows = itemSlot->Shows;
    if (auto* upgrade = UpgradeSprite.Get()) upgrade->SpriteName = shows.Upgrade;
    if (auto* frame = FrameSprite.Get()) frame->SpriteName = shows.Frame;
    if (auto* icon = IconSprite.Get()) {
        if (!shows.IconAtlas.empty()) icon->AtlasName = shows.IconAtlas;
        icon->SpriteName = shows.Icon;
    }
    _isFading = false;
    SetAlpha(0.0f);
    if (IsActiveAndEnabled()) {
        StartCoroutine(FadeIn());
    } else {
        // An inactive entry skips the fade and stands at full alpha when it is shown later.
        SetAlpha(1.0f);
    }
}

void EquipForSale::OnClicked(ItemSlot*) { Remove(); }

// Adding a slot that is already listed takes it out again, so the list is toggled here. The
// inventory-full popup removes the entry itself while doing so; the Remove at the end then finds
// `_isFading` set and returns.
void EquipForSale::OnClick() {
    if (_isFading) return;
    if (InventoryPanel* panel = OpenInventoryPanel()) {
        panel->AddItemToSellList(_itemSlot.Get());
    } else if (InventoryFullPopup* popup = OpenInventoryFullPopup()) {
        popup->AddItemToSellList(_itemSlot.Get());
    }
    Remove();
}

void EquipForSale::Remove() {
    if (_isFading) return;
    // Set before the fade-out starts, as it also ends a running FadeIn that would otherwise write
    // alpha against it.
    _isFading = true;
    StopHearingTheSlot();
    if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) jobs->StartCoroutine(FadeOut(Platform::ObjectRef<EquipForSale>(this)));
}

Platform::Task EquipForSale::FadeIn() {
    for (float elapsed = 0.0f; elapsed < FadeSeconds && !_isFading;) {
        co_yield nullptr;
        elapsed += Platform::Time::deltaTime();
        // After 0.05 s the alpha is 0.05 / 0.2 = 0.25; the last step writes exactly 1, however
        // long the frame was.
        SetAlpha(elapsed >= FadeSeconds ? 1.0f : elapsed / FadeSeconds);
    }
}

Platform::Task EquipForSale::FadeOut(Platform::ObjectRef<EquipForSale> entry) {
    // Starts from the present alpha, so an entry removed halfway through its fade-in does not
    // flash up: from 0.5 it stands at 0.25 after 0.1 s.
    const float from = entry.Get() != nullptr ? entry->Alpha() : 0.0f;
    for (float elapsed = 0.0f; elapsed < FadeSeconds;) {
        co_yield nullptr;
        if (entry.Get() == nullptr) co_return;
        elapsed += Platform::Time::deltaTime();
        entry->SetAlpha(elapsed >= FadeSeconds ? 0.0f : from * (1.0f - elapsed / FadeSeconds));
    }
    // The invisible entry keeps its cell for another 0.2 s before the list closes up.
    co_yield Platform::WaitForSeconds{FadeSeconds};
    EquipForSale* gone = entry.Get();
    if (gone == nullptr) co_return;
    // Hidden first, so that the list laid out again on the news has one cell fewer; the object goes
    // at the frame's end.
    gone->GetGameObject()->SetActive(false);
    Platform::Object::Destroy(gone->GetGameObject());
    gone->OnItemFade.Call();
}

void EquipForSale::SetAlpha(float alpha) {
    if (auto* widget = GetGameObject()->GetComponent<Platform::UI::Widget>()) widget->SetAlpha(alpha);
}

float EquipForSale::Alpha() const {
    const auto* widget = GetGameObject()->GetComponent<Platform::UI::Widget>();
    return widget != nullptr ? widget->Alpha() : 1.0f;
}

void EquipForSale::OnEnable() {
    // Disabling stopped hearing the slot: an entry shown again hears it again, or a tap on its cell
    // would leave it standing.
    if (!_isFading) HearTheSlot();
    // Inside the inventory-full popup the popup takes its entries away itself.
    InventoryPanel* panel = OpenInventoryPanel();
    // The flag keeps repeated enabling from registering Remove twice.
    if (panel == nullptr || _hearsThePanel) return;
    panel->OnCancelSellingItems.Register(Done(this, &EquipForSale::Remove));
    panel->OnConfirmSellingItems.Register(Done(this, &EquipForSale::Remove));
    _hearsThePanel = true;
}

void EquipForSale::OnDisable() {
    StopHearingTheSlot();
    StopHearingThePanel();
}

void EquipForSale::OnDestroy() {
    StopHearingTheSlot();
    StopHearingThePanel();
}

void EquipForSale::HearTheSlot() {
    if (_hearsTheSlot) return;
    ItemSlot* slot = _itemSlot.Get();
    if (slot == nullptr) return;
    slot->OnItemClick.Register(SlotClicked(this, &EquipForSale::OnClicked));
    _hearsTheSlot = true;
}

void EquipForSale::StopHearingTheSlot() {
    if (!_hearsTheSlot) return;
    _hearsTheSlot = false;
    if (ItemSlot* slot = _itemSlot.Get()) slot->OnItemClick.Unregister(SlotClicked(this, &EquipForSale::OnClicked));
}

void EquipForSale::StopHearingThePanel() {
    if (!_hearsThePanel) return;
    _hearsThePanel = false;
    // Asks for the instance even if it is inactive: a panel closed before this entry must still
    // lose the registrations.
    if (InventoryPanel* panel = InventoryPanel::Instance()) {
        panel->OnCancelSellingItems.Unregister(Done(this, &EquipForSale::Remove));
        panel->OnConfirmSellingItems.Unregister(Done(this, &EquipForSale::Remove));
    }
}

void EquipForSale::RemapReferences(const Platform::CloneMap& map) {
    UpgradeSprite = map.Map(UpgradeSprite);
    FrameSprite = map.Map(FrameSprite);
    IconSprite = map.Map(IconSprite);
}

}  // namespace Corvane::Lair::Items
