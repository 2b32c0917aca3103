/*
 * Teaches the template registry how to fill the components of the item and crafting screens from
 * scene data. Register gives each component type a name and, through chained builder calls,
 * setters for its plain fields and for its links to other scene objects. A link setter is a
 * function that receives the component and the linked Transform, so Register itself looks up no
 * scene object. Two helpers make the common setters from a member pointer, and a third adds the
 * parts that both filter bars share. The click names registered last let buttons reach the
 * inventory-full popup's methods.
 */
#include "screens/lair/items/LairItemsTemplateTypes.h"

#include "app/localization/LocalizationTemplateTypes.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/lair/items/BossPreviewModel.h"
#include "screens/lair/items/CraftFilterButton.h"
#include "screens/lair/items/CraftedItem.h"
#include "screens/lair/items/CraftingItem.h"
#include "screens/lair/items/DroppedItem.h"
#include "screens/lair/items/EquipAfterCraftPopup.h"
#include "screens/lair/items/EquipForSale.h"
#include "screens/lair/items/InventoryFullPopup.h"
#include "screens/lair/items/LootSlot.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "screens/lair/items/RunePreviewFilter.h"
#include "screens/lair/items/SchematicSlot.h"
#include "screens/lair/items/SchematicsFilterItem.h"
#include "screens/lair/items/SchematicsFilterTierHandler.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Lair::Items {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::Transform;

// A link to the component of type C on the linked object, for a member of a popup class P.
template <class P, class C>
std::function<void(P&, Transform&)> ToComponent(Platform::ObjectRef<C> P::* member) {
    // The closure keeps its own copy of the member pointer, so the setter can run long after this
    // call. P and C are both deduced from the argument: &SchematicSlot::ItemIconSprite gives
    // SchematicSlot as P and the type inside that ObjectRef as C, which is why the calls below
    // name no component type. If the linked object has no C the reference ends up empty, so
    // readers test Get() before using it.
    return [member](P& popup, Transform& target) { popup.*member = target.GetGameObject()->GetComponent<C>(); };
}

// A list of links to the components of type C on the linked objects, in list order.
template <class P, class C>
std::function<void(P&, const std::vector<Transform*>&)> ToComponents(std::vector<Platform::ObjectRef<C>> P::* member) {
    // A linked object without a C still takes its place as an empty reference, so positions keep
    // matching the template's list. With three targets of which the second lacks a C, the list has
    // three entries and entry 1 is empty; loops over such a list have to skip nulls.
    return [member](P& popup, const std::vector<Transform*>& targets) {
        auto& list = popup.*member;
        // Without the clear, a second run of this setter would append to the entries of the first.
        list.clear();
        for (auto* t : targets) list.emplace_back(t->GetGameObject()->GetComponent<C>());
    };
}

// The parts of a filter bar, the tier bar's as any other's.
template <class Bar>
void BarLinks(Platform::TemplateComponentTypeBuilder<Bar> bar) {
    // The address of an inherited field has the base's type, int Base::*, even when it is written
    // &Bar::FilterClosedWidth. The cast makes it a member pointer of Bar itself, so the builder
    // sees one class whether the bar declares the field or inherits it. The lambdas need no cast,
    // because a Bar& reaches inherited members directly. FilterArrow and SelectedFeedback keep the
    // Transform itself; the sprites are looked up on its object.
    bar.Field("FilterClosedWidth", static_cast<int Bar::*>(&Bar::FilterClosedWidth))
        .Field("FilterOpenWidth", static_cast<int Bar::*>(&Bar::FilterOpenWidth))
        .Link("FilterContainer", [](Bar& b, Transform& t) { b.FilterContainer = t.GetGameObject()->GetComponent<Platform::UI::Sprite>(); })
        .Link("FilterArrow", [](Bar& b, Transform& t) { b.FilterArrow = &t; })
        .Link("SelectedIcon", [](Bar& b, Transform& t) { b.SelectedIcon = t.GetGameObject()->GetComponent<Platform::UI::Sprite>(); })
        .Link("SelectedShadow", [](Bar& b, Transform& t) { b.SelectedShadow = t.GetGameObject()->GetComponent<Platform::UI::Sprite>(); })
        .Link("SelectedFeedback", [](Bar& b, Transform& t) { b.SelectedFeedback = &t; })
        .LinkList("FilterPossibleItems", [](Bar& b, const std::vector<Transform*>& targets) {
            // Does the work of ToComponents by hand: for a member that Bar inherits, that helper
            // would deduce the base as P and yield a setter for the base instead of for Bar.
            b.FilterPossibleItems.clear();
            for (auto* t : targets) b.FilterPossibleItems.emplace_back(t->GetGameObject()->GetComponent<SchematicsFilterItem>());
        });
}

}  // namespace

// The quoted names are what templates refer to, and they are separate from the C++ names. A member
// can be renamed freely as long as its string stays; changing a string cuts off the templates that
// use it.
void LairItemsTemplateTypes::Register() {
    using Set = RequestSelectedSetPopup;
    using Offer = EquipAfterCraftPopup;
    // The set popup's description is a localized label.
    Localization::LocalizationTemplateTypes::Register();
    ComponentTypeRegistry::Register<SchematicSlot>("SchematicSlot")
        .Field("Slot", &SchematicSlot::Slot)
        .Field("Spec", &SchematicSlot::Spec)
        .Link("ItemIconSprite", ToComponent(&SchematicSlot::ItemIconSprite))
        .Link("ItemRankSprite", ToComponent(&SchematicSlot::ItemRankSprite))
        .Link("ItemFrameSprite", ToComponent(&SchematicSlot::ItemFrameSprite))
        .Link("ItemOutterFrameSprite", ToComponent(&SchematicSlot::ItemOutterFrameSprite))
        .Link("ItemCompletionLabel", ToComponent(&SchematicSlot::ItemCompletionLabel))
        .Link("ItemCompletionBackground", ToComponent(&SchematicSlot::ItemCompletionBackground))
        .Custom("ItemOutterFrameSelectedColor", [](SchematicSlot& slot, const nlohmann::json& v) {
            // Three or four channels are accepted; anything else, such as a string or a list of
            // five numbers, ends in a field error. The upper limit also keeps the loop below
            // within its four floats.
            if (!v.is_array() || v.size() < 3 || v.size() > 4) throw Platform::TemplateFieldError("expects a colour [r, g, b] or [r, g, b, a]");
            // Alpha starts at 1, so a colour given by three numbers is opaque: [1, 0.5, 0] becomes
            // Color(1, 0.5, 0, 1), while [1, 0.5, 0, 0.25] overwrites the alpha with 0.25.
            float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            for (std::size_t i = 0; i < v.size(); ++i) Platform::TemplateValues::Read(v[i], channels[i]);
            slot.ItemOutterFrameSelectedColor = Platform::Color(channels[0], channels[1], channels[2], channels[3]);
        });
    // Has nothing to set from a template, but must be registered so that the objects in a bar's
    // FilterPossibleItems can carry it.
    ComponentTypeRegistry::Register<SchematicsFilterItem>("SchematicsFilterItem");
    ComponentTypeRegistry::Register<CraftFilterButton>("CraftFilterButton")
        .Field("MineralType", &CraftFilterButton::MineralType)
        .Link("InnerButton", ToComponent(&CraftFilterButton::InnerButton))
        .Link("InnerArrow", [](CraftFilterButton& button, Transform& t) { button.InnerArrow = t.GetGameObject(); });
    BarLinks(ComponentTypeRegistry::Register<SchematicsFilterHandler>("SchematicsFilterHandler"));
    // The builder is kept in a variable because BarLinks takes it by value and returns nothing,
    // and this bar has one more list to add.
    auto tier = ComponentTypeRegistry::Register<SchematicsFilterTierHandler>("SchematicsFilterTierHandler");
    BarLinks(tier);
    tier.LinkList("Markers", [](SchematicsFilterTierHandler& b, const std::vector<Transform*>& targets) {
        // Markers holds the objects themselves, not a component on them, so ToComponents does not
        // fit here.
        b.Markers.clear();
        for (auto* t : targets) b.Markers.emplace_back(t->GetGameObject());
    });
    // The crafting screen's alloy slots and preview; the screen links them by slot order.
    ComponentTypeRegistry::Register<CraftingItem>("CraftingItem")
        .Field("SlotIndex", &CraftingItem::SlotIndex)
        .Link("Particles", [](CraftingItem& slot, Transform& t) { slot.Particles = t.GetGameObject(); });
    ComponentTypeRegistry::Register<CraftedItem>("CraftedItem")
        .Link("Particles", [](CraftedItem& preview, Transform& t) { preview.Particles = t.GetGameObject(); });
    // FilterIndex is the element the button stands for: the set popup compares it with the chosen
    // element to decide which button looks selected.
    ComponentTypeRegistry::Register<RunePreviewFilter>("RunePreviewFilter").Field("FilterIndex", &RunePreviewFilter::FilterIndex);
    // Takes no values from the template; the set popup gives it its layer and render queue just
    // before dressing it.
    ComponentTypeRegistry::Register<BossPreviewModel>("BossPreviewModel");
    // A place an item drops from, in the schematics' drop lists: its setup fills it when the list shows.
    ComponentTypeRegistry::Register<DroppedItem>("DroppedItem");
    auto set = ComponentTypeRegistry::Register<Set>("RequestSelectedSetPopup");
    // PopupLinks takes the popup's builder and returns one to chain on, so the links that follow
    // are those of this popup alone.
    UI::UITemplateTypes::PopupLinks(set)
        .LinkList("SchematicSlots", ToComponents(&Set::SchematicSlots))
        .LinkList("RuneFilters", ToComponents(&Set::RuneFilters))
        .Link("DroppedGrid", [](Set& popup, Transform& target) { popup.DroppedGrid = target.GetGameObject(); })
        .Link("DroppedItemTemplate", [](Set& popup, Transform& target) { popup.DroppedItemTemplate = target.GetGameObject(); })
        .Link("BossPlaceholder", ToComponent(&Set::BossPlaceholder))
        .Link("ItemDescriptionLabel", ToComponent(&Set::ItemDescriptionLabel))
        .Link("CreateItemButton", ToComponent(&Set::CreateItemButton))
        .Link("CloseButton", ToComponent(&Set::CloseButton));
    auto offer = ComponentTypeRegistry::Register<Offer>("EquipAfterCraftPopup");
    UI::UITemplateTypes::PopupLinks(offer)
        .Link("GearButton", ToComponent(&Offer::GearButton))
        .Link("SkinButton", ToComponent(&Offer::SkinButton))
        .Link("NoneButton", ToComponent(&Offer::NoneButton));
    // The items a reward brought that do not fit: the popup lays its cells out itself when it opens.
    UI::UITemplateTypes::RegisterPopup<InventoryFullPopup>("InventoryFullPopup")
        .Link("ItemTemplate", [](InventoryFullPopup& popup, Transform& target) { popup.ItemTemplate = target.GetGameObject(); })
        .Link("EquipForSaleTemplate", ToComponent(&InventoryFullPopup::EquipForSaleTemplate))
        .Link("SellingGrid", [](InventoryFullPopup& popup, Transform& target) { popup.SellingGrid = target.GetGameObject(); })
        .Link("PanelItemList", ToComponent(&InventoryFullPopup::PanelItemList))
        .Link("GridItemList", ToComponent(&InventoryFullPopup::GridItemList))
        .Link("ScrollItemList", ToComponent(&InventoryFullPopup::ScrollItemList))
        .Link("PanelPendingItemList", ToComponent(&InventoryFullPopup::PanelPendingItemList))
        .Link("GridPendingItemList", ToComponent(&InventoryFullPopup::GridPendingItemList))
        .Link("ScrollPendingItemList", ToComponent(&InventoryFullPopup::ScrollPendingItemList))
        .Link("SellButtonHolder", [](InventoryFullPopup& popup, Transform& target) { popup.SellButtonHolder = target.GetGameObject(); })
        .Link("SellButtonConfirmHolder", [](InventoryFullPopup& popup, Transform& target) { popup.SellButtonConfirmHolder = target.GetGameObject(); })
        .Link("DescriptionGrid", ToComponent(&InventoryFullPopup::DescriptionGrid))
        .Link("StatusLabel", ToComponent(&InventoryFullPopup::StatusLabel))
        .Link("SelectedItemTitleLabel", ToComponent(&InventoryFullPopup::SelectedItemTitleLabel))
        .Link("SelectedItemDescLabel", ToComponent(&InventoryFullPopup::SelectedItemDescLabel))
        .Link("SellValueLabel", ToComponent(&InventoryFullPopup::SellValueLabel));
    // A cell of the popup, the inventory's or a pending item's: its item's badge when it has one.
    ComponentTypeRegistry::Register<LootSlot>("LootSlot").Link("Notification", [](LootSlot& slot, Transform& target) {
        // The object itself is linked, into a member inherited from ItemSlot. The cell's Index is
        // not read from the template: it stays -1 until code sets it, and a cell with a negative
        // Index accepts no drop.
        slot.Notification = target.GetGameObject();
    });
    // The method is a template argument, so a renamed or removed method fails to compile, whereas
    // a wrong string in a template does not.
    UI::UIClickAction::RegisterMethod<InventoryFullPopup, &InventoryFullPopup::SellItem>("InventoryFullPopup.SellItem");
    UI::UIClickAction::RegisterMethod<InventoryFullPopup, &InventoryFullPopup::SellAllPendingItems>("InventoryFullPopup.SellAllPendingItems");
    UI::UIClickAction::RegisterMethod<InventoryFullPopup, &InventoryFullPopup::ConfirmSellingItems>("InventoryFullPopup.ConfirmSellingItems");
    UI::UIClickAction::RegisterMethod<InventoryFullPopup, &InventoryFullPopup::CancelSellingItems>("InventoryFullPopup.CancelSellingItems");
}

}  // namespace Corvane::Lair::Items
