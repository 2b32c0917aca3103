/*
 * Builds in code the object trees that the map's entry screens read their references from. Two
 * small helpers make child objects, and the builders hang components on them and store the
 * references in the panel or popup. Each root is switched off before its main component is added,
 * so that nothing wakes with empty fields. The detail panel is switched on as the last step and
 * returned awake, while the popup templates are returned still inactive.
 */
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/Widget.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/BuyPotionsButton.h"
#include "screens/map/entry/ConsumableEquip.h"
#include "screens/map/entry/ConsumableItem.h"
#include "screens/map/entry/PowerUpItem.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapTitleReferences.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace TestSupport {

// The scene data of the world map's level road as a scene or a popup template holds it: the level
// detail panel and the templates of the power-up and boss-for-hire popups.
class MapEntryScene {
public:
    // The parent is dereferenced straight away, so it must not be null. The child hangs in the
    // tree before a caller adds components, so under an inactive parent those components are added
    // while the branch is still switched off.
    static Platform::GameObject* Child(Platform::GameObject* parent, const std::string& name) {
        Platform::GameObject* child = Platform::GameObject::Create(name);
        child->GetTransform().SetParent(&parent->GetTransform());
        return child;
    }
    // The touch area is on the object before it is returned, so a button component that a caller
    // adds next finds it already there.
    static Platform::GameObject* Touchable(Platform::GameObject* parent, const std::string& name) {
        Platform::GameObject* child = Child(parent, name);
        child->AddComponent<Platform::UI::TouchArea>();
        return child;
    }

    // The panel with its scene data filled before it wakes: group g holds g+1 level buttons, each
    // beside its marker.
    static Corvane::GUI::WorldMap::MapNodeOpenPanel* LevelDetailPanel(int groups) {
        using Platform::GameObject;
        GameObject* root = GameObject::Create("LevelDetails");
        // Switched off before the panel component is added; on an active object the panel would
        // wake here, with none of the references below filled in.
        root->SetActive(false);
        auto* details = root->AddComponent<Corvane::GUI::WorldMap::MapNodeOpenPanel>();
        GameObject* templates = Child(root, "Templates");
        // Only the holder is switched off. The row templates below keep their own active flag as
        // it was created and are hidden through this parent alone.
        templates->SetActive(false);
        // Every row template carries a label, and the two objective templates also carry an
        // ObjectiveItemGui. The result is wrapped as an ObjectRef, ready to be stored in the
        // panel's prefab fields.
        auto rowTemplate = [&](const char* name, bool objective) {
            GameObject* row = Child(templates, name);
            row->AddComponent<Platform::UI::Label>();
            if (objective) row->AddComponent<Corvane::GUI::ObjectiveItemGui>();
            return Platform::ObjectRef<GameObject>(row);
        };
        details->LevelDescriptionPrefab = rowTemplate("Description", false);
        details->BonusDescriptionPrefab = rowTemplate("Bonus", false);
        details->LevelObjectivePrefab = rowTemplate("Objective", true);
        details->LevelObjectiveCompletedPrefab = rowTemplate("ObjectiveCompleted", true);
        details->LevelDescriptionTable = Child(root, "DescriptionTable")->AddComponent<Platform::UI::Table>();
        details->RewardsGrid = Child(root, "RewardsGrid")->AddComponent<Platform::UI::Grid>();
        details->RaidButton = Child(root, "Raid")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        // The item and boss requirement widgets share this one parent instead of hanging directly
        // on the root.
        GameObject* block = Child(root, "Requirements");
        details->ItemLevelTable = Child(block, "ItemLevelTable")->AddComponent<Platform::UI::Table>();
        details->ItemLevelRecommendedLabel = Child(block, "ItemRecommended")->AddComponent<Platform::UI::Label>();
        details->ItemLevelCurrentLabel = Child(block, "ItemCurrent")->AddComponent<Platform::UI::Label>();
        details->BossLevelRecommendedValueLabel = Child(block, "BossRecommended")->AddComponent<Platform::UI::Label>();
        details->BossLevelCurrentLabel = Child(block, "BossCurrent")->AddComponent<Platform::UI::Label>();
        details->BossRankCurrentIcon = Child(block, "Rank")->AddComponent<Platform::UI::Sprite>();
        details->CrawlingDragonDescriptionHolder = Child(root, "EventDescription");
        details->TicketQuantityLabelGroup = Child(root, "Tickets")->AddComponent<Platform::UI::Label>();
        // This holder has to be stored before the next line, which reads it back as the parent of
        // the price label.
        details->TicketPriceHolder = Child(root, "TicketPrice");
        details->TicketPriceLabelGroup = Child(details->TicketPriceHolder.Get(), "Price")->AddComponent<Platform::UI::Label>();
        // The campaign's title block and the event track's.
        for (const int playthrough : {0, 6}) {
            // The playthrough index is part of the name, giving Title0 and Title6, and it is also
            // stored in the references component below, so a test can find a block by either.
            GameObject* title = Child(root, "Title" + std::to_string(playthrough));
            auto* references = title->AddComponent<Corvane::GUI::WorldMap::MapTitleReferences>();
            // The holder is a separate child with its own widget, so it can be shown or hidden
            // while the title object that carries the references stays active.
            GameObject* holder = Child(title, "Holder");
            holder->AddComponent<Platform::UI::Widget>();
            references->Holder = holder;
            references->PlaythroughIndex = playthrough;
            details->MapTitlesReferences.emplace_back(references);
        }
        // With groups = 3 this makes groups of one, two and three buttons, six in all. With 0 the
        // loop does not run and the panel gets no level buttons.
        for (int g = 0; g < groups; ++g) {
            GameObject* group = Child(root, "Group" + std::to_string(g));
            for (int k = 0; k <= g; ++k) {
                // The name holds both indexes, as in Group2Level0, so it is unique across the
                // panel. The marker names hold only the button's index and repeat from group to
                // group.
                GameObject* button = Touchable(group, "Group" + std::to_string(g) + "Level" + std::to_string(k));
                button->AddComponent<Corvane::UI::UIButtonEnhanced>();
                button->AddComponent<Corvane::GUI::WorldMap::LevelButtonGui>();
                // The marker is a sibling of the button, not its child, so a group's children
                // alternate: button 0, marker 0, button 1, marker 1. Code that walks the children
                // by index depends on this order.
                Child(group, "Marker" + std::to_string(k))->AddComponent<Corvane::UI::UIPassiveButtonEnhanced>();
            }
            // Groups are added in rising order, so entry g of the list is the group with g+1
            // buttons.
            details->LocationQuestButtons.emplace_back(group);
        }
        // Last on purpose: the panel wakes here and finds its templates, labels, titles and groups
        // in place. A reference set after this line would come too late for anything the panel
        // does on waking.
        root->SetActive(true);
        return details;
    }

    // The power-up popup's template: a health and a loot item, Next, and with `potions` the potion
    // slot and chooser (items touched to choose, three per line of 100).
    static Platform::GameObject* PowerUpPopupTemplate(bool potions = false) {
        using Platform::GameObject;
        using Corvane::GUI::Panels::PowerUpItem;
        GameObject* root = GameObject::Create("PowerUpPopupTemplate");
        auto* popup = PopupRoot<Corvane::GUI::Panels::PowerUpPopup>(root);
        // The order fixes the list: entry 0 is Health and entry 1 is Loot. Both objects are named
        // "Item", so tell them apart by Type or position, not by name.
        for (auto type : {Corvane::PowerUps::PowerUpType::Health, Corvane::PowerUps::PowerUpType::Loot}) {
            GameObject* object = Child(root, "Item");
            auto* item = object->AddComponent<PowerUpItem>();
            item->Type = type;
            // The price label sits on the item object itself, while the buy button is a child with
            // its own touch area.
            item->LabelPrice = object->AddComponent<Platform::UI::Label>();
            item->ButtonBuy = Touchable(object, "Buy")->AddComponent<Corvane::UI::UIButtonEnhanced>();
            popup->PowerUpItems.emplace_back(item);
        }
        popup->ButtonNext = Touchable(root, "Next")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        // Without potions the popup's potion slot, holders, grid and prefabs are left at their
        // defaults, which gives a test the popup without a chooser.
        if (!potions) return root;
        AddPotionChooser(root, *popup);
        return root;
    }

    // The potion slot and chooser of a power-up popup: kinds touched to choose, three per line of 100,
    // and the potion shop button after them.
    static void AddPotionChooser(Platform::GameObject* root, Corvane::GUI::Panels::PowerUpPopup& target) {
        using Platform::GameObject;
        // The new objects hang under root but the references go into target, so root should be the
        // object that carries that popup. Call this while root is still inactive, as
        // PowerUpPopupTemplate does, so that the popup wakes with the chooser complete.
        auto* popup = &target;
        GameObject* slot = Touchable(root, "PotionSlot");
        auto* equip = slot->AddComponent<Corvane::GUI::Panels::ConsumableEquip>();
        // The slot's icon is on the touchable object itself, and the quantity label and its holder
        // are two separate children.
        equip->Sprite = slot->AddComponent<Platform::UI::Sprite>();
        equip->QuantityLabel = Child(slot, "Quantity")->AddComponent<Platform::UI::Label>();
        equip->LabelHolder = Child(slot, "LabelHolder");
        equip->EmptySpriteName = "NoPotions";
        equip->NotEquipedSpriteName = "NotEquipped";
        popup->PotionEquip = equip;
        // Stored first because the background and the grid below take this holder as their parent.
        popup->ConsumablesHolder = Child(root, "Consumables");
        popup->PotionsHolder = Child(popup->ConsumablesHolder.Get(), "Background")->AddComponent<Platform::UI::Sprite>();
        popup->PotionsGrid = Child(popup->ConsumablesHolder.Get(), "Grid")->AddComponent<Platform::UI::Grid>();
        // With three cells per line, four cells need two lines, which at a cell height of 100 is
        // 200 units. Tests that check the chooser's size rely on these two numbers.
        popup->PotionsGrid->MaxPerLine = 3;
        popup->PotionsGrid->CellHeight = 100.0f;
        GameObject* templates = Child(root, "Templates");
        // Keeps the item and button templates hidden and asleep even when the popup itself is
        // switched on.
        templates->SetActive(false);
        GameObject* itemTemplate = Touchable(templates, "Item");
        itemTemplate->AddComponent<Corvane::UI::UIButtonEnhanced>();
        auto* item = itemTemplate->AddComponent<Corvane::GUI::Panels::ConsumableItem>();
        item->QuantityLabel = Child(itemTemplate, "Quantity")->AddComponent<Platform::UI::Label>();
        popup->ConsumablePrefab = itemTemplate;
        GameObject* more = Child(templates, "More");
        more->AddComponent<Corvane::GUI::Panels::BuyPotionsButton>();
        popup->MoreButtonPrefab = more;
    }

    // The boss-for-hire popup's template: a row template, the grid and Next.
    static Platform::GameObject* BossForHirePopupTemplate() {
        using Platform::GameObject;
        GameObject* root = GameObject::Create("BossForHirePopupTemplate");
        auto* popup = PopupRoot<Corvane::GUI::Panels::BossForHirePopup>(root);
        GameObject* row = Touchable(root, "Row");
        // The row hangs directly under the root, not under an inactive holder, so its own flag
        // must be off; otherwise the bare template would show once the popup is switched on.
        row->SetActive(false);
        row->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->BossItemPrefab = row;
        popup->BossListGrid = Child(root, "Grid")->AddComponent<Platform::UI::Grid>();
        popup->NextButton = Touchable(root, "Next")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        return root;
    }

    // The popup parts every template carries: its panel, inactive until it is opened.
    template <class T>
    static T* PopupRoot(Platform::GameObject* root) {
        // This must come before AddComponent, or the popup would wake with no PopupPanel. The root
        // stays off on return, so callers can go on filling in references. T needs a PopupPanel
        // field that takes a Panel.
        root->SetActive(false);
        auto* popup = root->AddComponent<T>();
        popup->PopupPanel = root->AddComponent<Platform::UI::Panel>();
        return popup;
    }
};

}  // namespace TestSupport
