/*
 * Draws one item cell and carries a piece through drag and drop. SetInfos keeps its own copy of
 * the item, turns it into sprite names and alphas in Shows, and writes the cell's position back to
 * the player's model, so placing a piece in a cell is also what records the move. A drag hands the
 * piece to a flying copy and empties the cell; the release then swaps it with another cell, passes
 * it to the inventory panel or flies it home. Flights and tweens finish later, so their callbacks
 * hold cells through ObjectRef and check them before use.
 */
#include "screens/lair/items/ItemSlot.h"

#include "core/collections/EnumCache.h"
#include "items/bosses/BossInformation.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/minerals/AlloyUtil.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/helpers/RewardItemGui.h"
#include "player/model/IItemBadges.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/ItemKind.h"
#include "ui/UIDragDropItemEnhanced.h"
#include "platform/ui/Widget.h"
#include "ui/UIDragDropUtils.h"

namespace Corvane::Lair::Items {

using Platform::Color;
using Units::Items::InventoryItem;

namespace {

// Alpha is halved along with the colour: opaque white (1, 1, 1, 1) becomes (0.5, 0.5, 0.5, 0.5),
// so a locked cell's frame is both darker and more transparent.
Color Halved(Color c) { return Color(c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a * 0.5f); }

// The player's own item of that instance takes the cell's position: inventory cells below 1000,
// the current boss's gear and skins from 1000 on.
void WritePosition(int instanceId, int position) {
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    // Stops at the first item with that instance id and tells whether there was one; without a
    // match nothing is written.
    auto write = [&](std::vector<InventoryItem>& items) {
        for (auto& i : items) {
            if (i.InstanceId == instanceId) {
                i.Position = position;
                return true;
            }
        }
        return false;
    };
    if (position < Units::Items::IItemSlot::FirstWornPosition) {
        write(player->Inventory.Items);
        return;
    }
    if (auto* boss = player->CurrentBoss()) {
        // Skins are searched only when the gear holds no such instance. Position 1002, for
        // example, is tried on the gear first, then on the skins, and never on the inventory.
        if (!write(boss->Equipments.Equips)) write(boss->SkinEquipments.Equips);
    }
}

ItemSlot* SlotOf(Platform::GameObject* object) { return object != nullptr ? object->GetComponent<ItemSlot>() : nullptr; }

}  // namespace

void ItemSlot::Awake() {
    // The frame's starting colour is remembered before any tween changes it; the locked,
    // unselected and unsold looks are all derived from it.
    _defaultOutterFrameColor = Shows.OutterFrame;
    Shows.SellingIconAlpha = 0.0f;
    Shows.SellingIconShown = false;
    auto* drag = GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>();
    // Without a drag component the cell still draws and takes clicks, but no drag handlers are
    // registered for it.
    if (drag == nullptr) return;
    drag->GenerateCallbacksFor(this, &ItemSlot::DragStart, &ItemSlot::DragRelease, &ItemSlot::DragValidate);
}

// The member-wise copy would share the source's drag copy and tooltip. Both are dropped, so
// HideTooltip on the new cell returns at once instead of removing the tooltip that belongs to the
// source.
std::unique_ptr<Platform::Component> ItemSlot::Clone() const {
    auto copy = std::make_unique<ItemSlot>(*this);
    copy->_cloneItemSlot.Reset();
    copy->_tooltipShown = false;
    copy->_tooltip.Reset();
    return copy;
}

void ItemSlot::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    // The copied reference still names the source's badge object; the map exchanges it for the
    // counterpart in the copy.
    Notification = map.Map(Notification);
}

// The drag and flight code below passes -1 as the level, which replaces whatever level the cell
// had stored.
void ItemSlot::Set(int slotPosition, const InventoryItem* item, bool locked, int bossLevel) {
    _bossLevel = bossLevel;
    SetInfos(slotPosition, item, locked);
}

// Redraws the whole cell; a null item leaves it empty. `item` must not point at this cell's own
// stored item, because that is cleared before the new one is copied. Callers here pass pointers to
// copies of their own for that reason.
void ItemSlot::SetInfos(int slotPosition, const InventoryItem* item, bool locked) {
    _locked = locked;
    _slotPosition = slotPosition;
    if (auto* badges = Players::IItemBadges::Current; badges != nullptr && Notification) {
        badges->ShowInventoryBadge(Notification.Get(), slotPosition);
    }
    _item.reset();
    if (item != nullptr) _item = *item;
    if (Has.OutterFrame) TweenLook(&Look::OutterFrame, locked ? Halved(_defaultOutterFrameColor) : _defaultOutterFrameColor);
    if (!_item) {
        SetDefault();
        return;
    }
    // The cell's position wins over the one the item came with, first in the cell's copy and then
    // in the player's model. Lists read from the model later therefore show the piece where it was
    // last put.
    _item->Position = _slotPosition;
    WritePosition(_item->InstanceId, _slotPosition);
    const auto* equipment = _item->Equipment;
    if (_item->Object != nullptr) {
        Shows.Frame = "Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(_item->Object->Rarity);
    }
    if (Has.RankBadge) {
        // An item without equipment has no rank: the badge of an item shown before must not stay.
        if (equipment == nullptr) {
            Shows.RankAlpha = 0.0f;
        } else {
            // Ranks below 1 hide the badge by alpha alone. Rank 3 shows "Rank-3-Icon"; rank 0
            // still gets a name, but at alpha 0.
            Shows.RankAlpha = equipment->Rank < 1 ? 0.0f : 1.0f;
            Shows.Rank = "Rank-" + std::to_string(equipment->Rank) + "-Icon";
        }
    }
    // An item without equipment is passed as id -1, which falls in the None range and takes the
    // general atlas. An id of 95000 selects "Heirloom", 150000 "Trinket".
    switch (ItemKindById(equipment != nullptr ? equipment->Id : -1)) {
        case ItemKind::None: Shows.IconAtlas = "General"; break;
        case ItemKind::Simple: break;
        case ItemKind::Equipment: {
            // This atlas stands in until the lookup answers, and stays if the answer is empty. It
            // has to be set before the lookup, or it would overwrite an answer given during the
            // call.
            Shows.IconAtlas = "Item";
            if (auto* atlases = Players::IRewardAtlases::Current) {
                Platform::ObjectRef<ItemSlot> self(this);
                atlases->GetItemIconAtlas(
                    [self](const std::string& atlas) {
                        if (auto* s = self.Get(); s != nullptr && !atlas.empty()) s->Shows.IconAtlas = atlas;
                    },
                    equipment->Tier, equipment->Type.Class, equipment->Source, equipment->SetIndex);
            }
            break;
        }
        case ItemKind::Trinket: Shows.IconAtlas = "Trinket"; break;
        case ItemKind::Skin: Shows.IconAtlas = "Skin"; break;
        case ItemKind::Heilroom: Shows.IconAtlas = "Heirloom"; break;
    }
    if (Has.UpgradeBadge) Shows.Upgrade = "Item-Upgrade-" + std::to_string(_item->UpgradeLevel);
    if (_item->Object != nullptr) Shows.Icon = _item->Object->IconSpriteName;
    Shows.Element = "Icon-" + Utils::EnumCache<Units::Items::EquipmentElement>::String(
                                  Units::Items::AlloyUtil::GetAlloyElement(_item->AlloyOrNull()));
}

// Changes only the look, not the stored item or the outer frame. It reads the lock to choose the
// icon, so SetInfos stores `locked` before calling it.
void ItemSlot::SetDefault() {
    Shows.Frame = "Empty";
    Shows.IconAtlas = "General";
    Shows.Icon = _locked ? "Slot-Locked" : " ";
    if (Has.UpgradeBadge) Shows.Upgrade = "Empty";
    Shows.Element = "Empty";
    if (Has.RankBadge) Shows.RankAlpha = 0.0f;
}

void ItemSlot::SetSkinIcon(bool active) {
    if (Has.SkinIcon) Shows.SkinIconShown = active;
}

Platform::Tweening::TweenHandle ItemSlot::TweenLook(Color Look::* look, Color to) {
    using Platform::Tweening::Tweens;
    // The address of the colour field serves as the tween's target. Killing by it stops an earlier
    // tween of the same colour, so two cannot pull it different ways, while tweens of the other
    // colours run on. The new one starts from the colour reached so far, so there is no jump.
    Tweens::Kill(&(Shows.*look));
    const Platform::ObjectRef<ItemSlot> self(this);
    return Tweens::ToColor([self, look] { const ItemSlot* s = self.Get(); return s != nullptr ? s->Shows.*look : Color{}; },
                           [self, look](const Color& c) {
                               if (ItemSlot* s = self.Get()) s->Shows.*look = c;
                           },
                           to, LookSeconds)
        .SetEase(Platform::Tweening::Ease::InOutSine)
        .SetTarget(&(Shows.*look))
        .SetLink(GetGameObject());
}

// Works as TweenLook does, for the sale mark's alpha. The handle is returned so that a caller can
// attach a completion step, as the unmarking does to hide the mark.
Platform::Tweening::TweenHandle ItemSlot::TweenSaleMarkAlpha(float to) {
    using Platform::Tweening::Tweens;
    Tweens::Kill(&Shows.SellingIconAlpha);
    const Platform::ObjectRef<ItemSlot> self(this);
    return Tweens::To([self] { const ItemSlot* s = self.Get(); return s != nullptr ? s->Shows.SellingIconAlpha : 0.0f; },
                      [self](float a) {
                          if (ItemSlot* s = self.Get()) s->Shows.SellingIconAlpha = a;
                      },
                      to, LookSeconds)
        .SetEase(Platform::Tweening::Ease::InOutSine)
        .SetTarget(&Shows.SellingIconAlpha)
        .SetLink(GetGameObject());
}

void ItemSlot::MarkAsSelectedItem() {
    if (Has.OutterFrame) TweenLook(&Look::OutterFrame, ItemOutterFrameSelectedColor);
}

void ItemSlot::UnmarkAsSelectedItem() {
    if (Has.OutterFrame) TweenLook(&Look::OutterFrame, _defaultOutterFrameColor);
}

void ItemSlot::MarkAsItemToBeSold() {
    if (Has.OutterFrame) TweenLook(&Look::OutterFrame, ItemOutterFrameSellingColor);
    // Shown before the fade starts, since an icon that is still hidden would not be seen fading
    // in.
    Shows.SellingIconShown = true;
    TweenSaleMarkAlpha(1.0f);
    TweenLook(&Look::IconColor, ItemSellingColor);
    TweenLook(&Look::FrameColor, ItemSellingColor);
}

void ItemSlot::UnmarkAsItemToBeSold() {
    if (Has.OutterFrame) TweenLook(&Look::OutterFrame, _defaultOutterFrameColor);
    // The mark hides once it has faded out; a mark given again meanwhile kills the fade, and so this.
    const Platform::ObjectRef<ItemSlot> self(this);
    TweenSaleMarkAlpha(0.0f).OnComplete([self] {
        if (ItemSlot* s = self.Get()) s->FinishUnmarkingAsItemToBeSold();
    });
    TweenLook(&Look::IconColor, Color::white);
    TweenLook(&Look::FrameColor, Color::white);
}

void ItemSlot::FinishUnmarkingAsItemToBeSold() { Shows.SellingIconShown = false; }

// A background cell is more than a faint look: ShowTooltip and DragValidate both read the flag, so
// it gives no tooltip and cannot be dragged.
void ItemSlot::SetAsBackground(bool isBackground) {
    IsBackground = isBackground;
    Shows.FrameShown = !isBackground;
    Shows.ItemAlpha = isBackground ? 0.25f : 1.0f;
}

void ItemSlot::SetAsInvalid(bool isInvalid) {
    // The flag is kept even when the cell has no icon to show it with.
    _isInvalid = isInvalid;
    if (Has.InvalidIcon) Shows.InvalidShown = isInvalid;
}

void ItemSlot::OnButtonClicked() { OnItemClick.Call(this); }
void ItemSlot::OnButtonDoubleClicked() { OnItemDoubleClick.Call(this); }

void ItemSlot::ShowTooltip() {
    auto* drag = UI::UIDragDropUtils::Instance();
    // No tooltip appears while something is being dragged, nor for an empty or background cell.
    if ((drag != nullptr && drag->CheckIfObjectIsBeingDrag()) || !_item || IsBackground) return;
    // A subscriber replaces the default tooltip entirely, which lets a screen supply its own
    // texts.
    if (OnShowTooltip.Count() > 0) {
        OnShowTooltip.Call(this);
        return;
    }
    // The gear texts: a cell that no screen dresses shows no skin descriptions.
    auto* player = LairPlayer::Get();
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // The conditional makes a temporary, either a copy of the current boss or a blank one. It
    // lives only until this call ends.
    Units::Items::EquipmentUtil::ShowTooltip(boss != nullptr ? *boss : Units::Items::BossInformation{}, *this, false);
}

void ItemSlot::ActivateTooltip(const std::string& title, const std::string& description) {
    // The state and texts are recorded before the handler is looked up, so they are set even when
    // there is no handler to draw the tooltip.
    _tooltipShown = true;
    _tooltipTitle = title;
    _tooltipDescription = description;
    auto* handler = Followers::Tooltip::TooltipHandler::Instance();
    if (handler == nullptr) return;
    // One item tooltip at a time, whichever cell showed the last.
    handler->RemoveAllFollowers(false);
    _tooltip = handler->ShowTooltip(GetGameObject(), title, description, "Equipment", TooltipRelativePos, -1, false);
}

void ItemSlot::HideTooltip() {
    // Lets OnHideTooltip fire only for a tooltip that was activated. The flag is cleared before
    // that callback, so a subscriber that calls back in here returns at once.
    if (!_tooltipShown) return;
    if (auto* shown = _tooltip.Get()) {
        if (auto* handler = Followers::Tooltip::TooltipHandler::Instance()) handler->RemoveFollower(shown, -1, false);
    }
    _tooltip.Reset();
    _tooltipShown = false;
    _tooltipTitle.clear();
    _tooltipDescription.clear();
    OnHideTooltip.Call(this);
}

void ItemSlot::PlaySound(const char* group) { Platform::Audio::AudioManager::PlaySound(group); }

void ItemSlot::DragStart(UI::UIDragDropItemEnhanced* clone) {
    PlaySound("DragStart");
    ItemSlot* copy = clone != nullptr ? clone->GetGameObject()->GetComponent<ItemSlot>() : nullptr;
    // DragRelease takes the dragged piece from this copy, because by then the cell itself has been
    // emptied.
    _cloneItemSlot = copy;
    // A copy by value, so the piece handed to the drag copy does not depend on the cell's own
    // storage.
    const std::optional<InventoryItem> item = _item;
    if (copy != nullptr) {
        copy->Set(_slotPosition, item ? &*item : nullptr, false, -1);
        copy->SetSkinIcon(false);
    }
    // Hides the icon only; the invalid flag itself is left as it was.
    if (Has.InvalidIcon) Shows.InvalidShown = false;
    SetNoItem();
    OnItemDragStart.Call();
}

bool ItemSlot::DragValidate() {
    auto* panel = InventoryPanel::Instance();
    // Dragging is refused for locked, empty and background cells and during the selling mode. With
    // no open panel the selling condition counts as met.
    return !_locked && (panel == nullptr || !panel->SellingItem()) && _item && !IsBackground;
}

Platform::UI::Widget* ItemSlot::Widget() const { return GetGameObject()->GetComponent<Platform::UI::Widget>(); }

void ItemSlot::FlyTo(Platform::GameObject* clone, ItemSlot* target, std::function<void()> landed) {
    FlyTo(clone, target, nullptr, std::move(landed));
}

void ItemSlot::FlyTo(Platform::GameObject* clone, ItemSlot* target, ItemSlot* sizedFrom, std::function<void()> landed) {
    auto* utils = UI::UIDragDropUtils::Instance();
    if (clone == nullptr || target == nullptr || utils == nullptr) {
        // When nothing can fly, the landing step runs at once. It is what puts the piece into its
        // cell, so skipping it would lose the piece from view.
        if (landed) landed();
        return;
    }
    // With `sizedFrom`, the widgets of both cells go along with the move; otherwise only the
    // destination is given.
    if (sizedFrom != nullptr) {
        utils->MoveTo(&clone->GetTransform(), target->GetTransform()->Position(), sizedFrom->Widget(), target->Widget(),
                      std::move(landed));
        return;
    }
    utils->MoveTo(&clone->GetTransform(), target->GetTransform()->Position(), std::move(landed));
}

void ItemSlot::CloneTo(ItemSlot* from, ItemSlot* to, std::optional<InventoryItem> item) {
    CloneTo(from, to, std::move(item), false, nullptr);
}

// Sends a copy of `from` to `to` and hands the item over in two steps: at the start the copy gets
// the item and the source is emptied, at the landing the target gets it and the copy is destroyed.
// `landed` runs last, when the target is already filled.
void ItemSlot::CloneTo(ItemSlot* from, ItemSlot* to, std::optional<InventoryItem> item, bool sized,
                       std::function<void()> landed) {
    Platform::ObjectRef<ItemSlot> fromRef(from), toRef(to);
    auto start = [fromRef, item](Platform::GameObject* copy) {
        if (auto* c = SlotOf(copy)) c->Set(c->SlotPosition(), item ? &*item : nullptr, false, -1);
        if (auto* f = fromRef.Get()) f->SetNoItem();
    };
    auto land = [toRef, item, landed](Platform::GameObject* copy) {
        if (auto* t = toRef.Get()) t->Set(t->SlotPosition(), item ? &*item : nullptr, false, -1);
        if (copy != nullptr) Platform::Object::Destroy(copy);
        if (landed) landed();
    };
    auto* utils = UI::UIDragDropUtils::Instance();
    // Without the flight helper or a source, both steps run immediately with no copy, so the cells
    // end in the same state as after a flight.
    if (utils == nullptr || from == nullptr) {
        start(nullptr);
        land(nullptr);
        return;
    }
    // A null target flies to the origin and the landing fills no cell.
    const Platform::Vector3 at = to != nullptr ? to->GetTransform()->Position() : Platform::Vector3{};
    if (sized && to != nullptr) {
        utils->CloneTo(from->GetGameObject(), at, to->Widget(), start, land);
        return;
    }
    utils->CloneTo(from->GetGameObject(), at, start, land);
}

void ItemSlot::DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface) {
    Platform::GameObject* cloneObject = clone != nullptr ? clone->GetGameObject() : nullptr;
    ItemSlot* copy = _cloneItemSlot.Get();
    std::optional<InventoryItem> dragged;
    // Taken by value, since the copy is destroyed or handed over before the callbacks are done
    // with the piece.
    if (copy != nullptr && copy->Item() != nullptr) dragged = *copy->Item();
    ItemSlot* target = SlotOf(surface);
    Platform::ObjectRef<ItemSlot> self(this), targetRef(target);
    Platform::ObjectRef<Platform::GameObject> cloneRef(cloneObject);
    const bool dropSpot = surface != nullptr && surface->Name() == "DropSpot";
    // A screen that closed under the finger shows no drop: the piece only goes back to its cell.
    if (!GetGameObject()->ActiveInHierarchy()) {
        target = nullptr;
    }
    // An unlocked inventory cell takes the piece directly, without the server. A locked one fails
    // this test and the one for equipment slots, so the piece flies home at the end.
    if (target != nullptr && !target->Locked() && dynamic_cast<EquipSlot*>(target) == nullptr) {
        PlaySound("DragConfirm");
        std::optional<InventoryItem> old;
        // A drop on the cell the drag began in has no occupant to swap.
        if (target != this && target->Item() != nullptr) old = *target->Item();
        // The occupant leaves before the dragged piece is sent. Without the flight helper both
        // moves happen at once, and in the other order emptying the target would wipe out the
        // piece just placed. Example: a piece from cell 3 dropped on an occupied cell 7 sends the
        // occupant to 3, then lands in 7, and each landing writes its new position.
        if (old) CloneTo(target, this, old);
        FlyTo(cloneObject, target, [targetRef, cloneRef, dragged] {
            PlaySound("DragCancel");
            if (auto* c = cloneRef.Get()) Platform::Object::Destroy(c);
            if (auto* t = targetRef.Get()) t->Set(t->SlotPosition(), dragged ? &*dragged : nullptr, false, -1);
        });
        return;
    }
    // Equipment changes belong to the panel, which receives the flying copy along with the piece.
    // For the drop spot `target` is null unless that object is itself a cell. The item pointer
    // leads to a local variable, so it is valid only during the call.
    if (dynamic_cast<EquipSlot*>(target) != nullptr || (dropSpot && GetGameObject()->ActiveInHierarchy())) {
        if (auto* panel = InventoryPanel::Instance()) {
            panel->InteractWithItemSlot(this, dragged ? &*dragged : nullptr, cloneObject, target);
            return;
        }
    }
    // Reached for a drop on nothing useful, on a locked cell, from a hidden screen, or when no
    // panel is open. The piece returns to the cell it came from, and only the landing fills that
    // cell again.
    PlaySound("DragConfirm");
    FlyTo(cloneObject, this, [self, cloneRef, dragged] {
        PlaySound("DragCancel");
        if (auto* s = self.Get()) s->Set(s->SlotPosition(), dragged ? &*dragged : nullptr, false, -1);
        if (auto* c = cloneRef.Get()) Platform::Object::Destroy(c);
    });
}

}  // namespace Corvane::Lair::Items
