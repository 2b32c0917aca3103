#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/collections/Callback.h"
#include "items/equipment/IItemSlot.h"
#include "items/equipment/InventoryItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tween/Tweens.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
}
namespace Corvane::UI {
class UIDragDropItemEnhanced;
}
namespace Platform::UI {
class Widget;
}

namespace Corvane::Followers::Tooltip {
class TooltipFollower;
}

namespace Corvane::Lair::Items {

// The cell that shows one item of the player: an inventory cell, an equipment slot of the boss or a
// cell of the inventory-full popup. It draws the item, carries the selected and marked-for-sale
// looks and the drag-and-drop of the inventory. A drag empties the cell and shows the item on the
// clone; every drag ends in one landing that puts the item back into a visible cell, or hands the
// drop to the open inventory panel. A cell shows a copy of the item; showing it writes the cell's
// position into the player's own item of that instance, which is how items move between cells. Flights hold their cells weakly: a cell destroyed meanwhile is
// never reached.
class ItemSlot : public Platform::Component, public Units::Items::IItemSlot {
public:
    using InventoryItem = Units::Items::InventoryItem;

    // The optional parts the template gives the cell.
    struct Parts {
        bool SkinIcon = true;
        bool OutterFrame = true;
        bool UpgradeBadge = true;
        bool SellingIcon = true;
        bool InvalidIcon = true;
        bool RankBadge = true;
    };
    // Each colour and alpha look below changes over this long (ease in-out sine).
    static constexpr float LookSeconds = 0.2f;
    // What the cell shows (its colours and the sale mark's alpha on their way to where they settle).
    struct Look {
        std::string Frame;
        std::string Icon;
        // The icon atlas asked for: "General", "Item", "Trinket", "Skin", "Heirloom"; empty keeps it.
        std::string IconAtlas;
        std::string Upgrade;
        std::string Element;
        std::string Rank;
        float RankAlpha = 0.0f;
        Platform::Color OutterFrame = Platform::Color::white;
        bool SellingIconShown = false;
        float SellingIconAlpha = 0.0f;
        Platform::Color IconColor = Platform::Color::white;
        Platform::Color FrameColor = Platform::Color::white;
        bool FrameShown = true;
        // The alpha of rank badge, icon and element badge (a background cell greys its item).
        float ItemAlpha = 1.0f;
        bool SkinIconShown = false;
        bool InvalidShown = false;
    };

    Parts Has;
    Look Shows;
    Platform::Color ItemOutterFrameSelectedColor = Platform::Color::yellow;
    Platform::Color ItemOutterFrameSellingColor = Platform::Color::red;
    Platform::Color ItemSellingColor = Platform::Color::gray;
    Platform::Vector3 TooltipRelativePos{0.0f, 100.0f, 0.0f};
    // The cell's new-item badge (optional): the object whose badge icon the cell points at its position.
    Platform::ObjectRef<Platform::GameObject> Notification;

    Callback<ItemSlot*> OnItemClick{1, false};
    Callback<ItemSlot*> OnItemDoubleClick{1, false};
    Callback<ItemSlot*> OnShowTooltip{1, false};
    Callback<ItemSlot*> OnHideTooltip{1, false};
    // Raised at the start of every cell drag.
    static inline Callback<> OnItemDragStart{1, false};

    bool IsBackground = false;

    // IItemSlot
    const InventoryItem* Item() const override { return _item ? &*_item : nullptr; }
    int SlotPosition() const override { return _slotPosition; }
    bool IsInvalid() const override { return _isInvalid; }
    void ActivateTooltip(const std::string& title, const std::string& description) override;
    void MarkAsSelectedItem() override;

    bool Locked() const { return _locked; }
    int BossLevel() const { return _bossLevel; }
    ItemSlot* CloneItemSlot() const { return _cloneItemSlot.Get(); }
    // The tooltip shown now: its title and description; empty when none.
    const std::string& TooltipTitle() const { return _tooltipTitle; }
    const std::string& TooltipDescription() const { return _tooltipDescription; }
    bool TooltipShown() const { return _tooltipShown; }

    virtual void Set(int slotPosition, const InventoryItem* item, bool locked, int bossLevel);
    virtual void SetInfos(int slotPosition, const InventoryItem* item, bool locked);
    virtual void SetDefault();
    void UnlockSlot() { _locked = false; }
    void SetSkinIcon(bool active);
    void UnmarkAsSelectedItem();
    void MarkAsItemToBeSold();
    void UnmarkAsItemToBeSold();
    void FinishUnmarkingAsItemToBeSold();
    void SetAsBackground(bool isBackground);
    void SetAsInvalid(bool isInvalid);

    void OnButtonClicked();
    void OnButtonDoubleClicked();
    void ShowTooltip();
    void HideTooltip();

    // Drag steps, given to the cell's drag-and-drop component when it is created.
    virtual void DragStart(UI::UIDragDropItemEnhanced* clone);
    virtual void DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface);
    virtual bool DragValidate();

    void Awake() override;
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // Flies the drag clone to a cell (or back to this one); `landed` runs on landing unless the clone,
    // or a cell it names, is gone. Without a drag manager the clone lands at once.
    static void FlyTo(Platform::GameObject* clone, ItemSlot* target, std::function<void()> landed);
    // The same, the clone growing or shrinking on its way from `sizedFrom`'s size to the target's.
    static void FlyTo(Platform::GameObject* clone, ItemSlot* target, ItemSlot* sizedFrom, std::function<void()> landed);
    // A copy of `from` flies to `to`: at its start it shows `item` and `from` is emptied; on landing
    // `to` shows `item`.
    static void CloneTo(ItemSlot* from, ItemSlot* to, std::optional<InventoryItem> item);
    // The same, the copy taking `to`'s size on its way when `sized`; `landed` runs when the copy
    // lands, also when a cell is gone by then.
    static void CloneTo(ItemSlot* from, ItemSlot* to, std::optional<InventoryItem> item, bool sized,
                        std::function<void()> landed);
    // The cell's own widget (its size on screen), or none.
    Platform::UI::Widget* Widget() const;
    static void PlaySound(const char* group);

protected:
    void SetNoItem() { Set(_slotPosition, nullptr, false, -1); }

    Platform::Color _defaultOutterFrameColor = Platform::Color::white;
    Platform::ObjectRef<ItemSlot> _cloneItemSlot;

private:
    // One tween per look: a new one kills the running one of the same look, uncompleted. It lives
    // with the cell's object and reaches the cell only through a weak handle.
    Platform::Tweening::TweenHandle TweenLook(Platform::Color Look::* look, Platform::Color to);
    Platform::Tweening::TweenHandle TweenSaleMarkAlpha(float to);

    std::optional<InventoryItem> _item;
    int _slotPosition = 0;
    bool _locked = false;
    bool _isInvalid = false;
    int _bossLevel = -1;
    bool _tooltipShown = false;
    // The tooltip handler's follower this cell shows, gone once the handler released it.
    Platform::ObjectRef<Followers::Tooltip::TooltipFollower> _tooltip;
    std::string _tooltipTitle;
    std::string _tooltipDescription;
};

}  // namespace Corvane::Lair::Items
