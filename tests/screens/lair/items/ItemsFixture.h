/*
 * Shared ground for tests of the item screens: it extends the lair fixture with a registered unit
 * configuration, a boss who is the player's current one, and a recorder for achievement checks.
 * Tests first make catalogue pieces, then put them into the inventory or onto the boss, and last
 * open the inventory panel, which is built in code. The optional placeholder and filter parent
 * must be set before that opening, as they are read only there. Lookups afterwards go to the
 * player and the boss, so they see the model rather than what the screen shows.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/config/UnitConfigurationAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "player/model/IPlayerAchievements.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/LairFixture.h"
#include "screens/lair/items/CraftMaterial.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/DroppedItem.h"
#include "ui/UIButtonEnhanced.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/ItemSlot.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace LairTests {

// The achievement types the screens ask to be tested again, in order.
class RecordingAchievementChecks final : public Players::IPlayerAchievements {
public:
    std::vector<int> Types;
    void CheckAchievementsOfType(int achievementType) override { Types.push_back(achievementType); }
};

using Lair::Items::EquipSlot;
using Lair::Items::InventoryPanel;
using Lair::Items::ItemSlot;
using Units::Items::EquipmentConfig;
using Units::Items::EquipmentSlot;
using Units::Items::InventoryItem;

// A player with a boss, a catalogue of pieces made on demand and the inventory screen with its
// eleven equipment slots (head, chest, hands, legs, shoulders, four rings, weapon).
class ItemsFixture : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        unitConfig = std::make_shared<Configuration::UnitConfigurationAsset>();
        unitConfig->InventoryBaseSlots = 20;
        unitConfig->InventorySlotsPerUpgrade = 5;
        unitConfig->InventoryMaxSlots = 40;
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(unitConfig);
        boss = Boss(8, "Rex");
        boss->Rank = 3;
        boss->SetExperienceLevel(30);
        player.Id = "player-1";
        player.Bosses = {boss};
        player.SetCurrentBoss(boss);
        // Makes the recorder the current achievement service. Holding the slot in an optional lets
        // TearDown end this at a chosen moment instead of at destruction.
        achievementChecksSlot.emplace(Players::IPlayerAchievements::Current, &achievementChecks);
    }
    void TearDown() override {
        // The recorder is taken out first, so it is no longer the current service while the base
        // tears down.
        achievementChecksSlot.reset();
        // The drag event is static and would carry handlers from one test into the next.
        ItemSlot::OnItemDragStart.Clear();
        LairFixture::TearDown();
        // Cleared after the base tear-down, so the configuration stays registered until the base
        // is done.
        Util::Alias::Set<Configuration::UnitConfigurationAsset>(nullptr);
    }

    // A catalogue piece; the fixture keeps it for the test.
    const EquipmentConfig* Piece(int id, EquipmentSlot slot, int rank = 1, int sellingValue = 10,
                                 Units::Items::ItemRarity rarity = Units::Items::ItemRarity::Common) {
        // A deque keeps references to its elements valid when it grows at the end, so pointers
        // from earlier calls still hold after more pieces are added. With a vector they could
        // dangle.
        auto& e = catalogue.emplace_back();
        e.Id = id;
        e.Slot = slot;
        e.Rank = rank;
        e.SellingValue = sellingValue;
        e.Rarity = rarity;
        e.IconSpriteName = "Icon" + std::to_string(id);
        // The level is the last two digits of the id: 101 gives 1 and 250 gives 50, so a test
        // picks the level through the id.
        e.BaseItemLevel = id % 100;
        // Any race, any class and level 1: a test that needs a restricted piece has to narrow
        // these fields in the catalogue entry.
        e.Type.Race = Units::UnitRace::AnyPlayableRace;
        e.Type.Class = Units::UnitClassNew::AnyClass;
        e.LevelRequirement = 1;
        return &e;
    }
    // The item is returned by value, but both of its pointers lead to the same piece, which must
    // outlive it. Catalogue pieces do so for the length of a test.
    InventoryItem Owned(const EquipmentConfig* piece, int instanceId, int position) {
        InventoryItem item;
        item.Object = piece;
        item.Equipment = piece;
        item.InstanceId = instanceId;
        item.Position = position;
        item.Name = "Piece" + std::to_string(instanceId);
        return item;
    }
    // The position is stored as given, with no check for a taken place or a repeated instance id.
    // InInventory returns the first match, so ids should be unique within a test.
    void Store(const EquipmentConfig* piece, int instanceId, int position) {
        player.Inventory.Items.push_back(Owned(piece, instanceId, position));
    }
    // Worn by the boss at the slot position of the screen.
    void Wear(const EquipmentConfig* piece, int instanceId, EquipmentSlot slot) {
        // Worn items sit at 1000 plus the slot's index: Head at 1000, Weapon at 1002, Ring04 at
        // 1009. A kind missing from the order would give 999.
        const int position = 1000 + SlotIndex(slot);
        boss->Equipments.Equips.push_back(Owned(piece, instanceId, position));
    }
    // Index in the order in which OpenPanel adds the slots, or -1 for a kind not listed. The two
    // lists must stay the same, or the positions Wear gives no longer match the panel's slots.
    static int SlotIndex(EquipmentSlot slot) {
        static constexpr EquipmentSlot Order[] = {EquipmentSlot::Head,   EquipmentSlot::Chest,  EquipmentSlot::Weapon,
                                                  EquipmentSlot::Shoulders, EquipmentSlot::Hands, EquipmentSlot::Legs,
                                                  EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03,
                                                  EquipmentSlot::Ring04};
        for (int i = 0; i < 10; ++i) {
            if (Order[i] == slot) return i;
        }
        return -1;
    }
    static Platform::GameObject* DraggableCell(const std::string& name) {
        auto* go = Platform::GameObject::Create(name);
        go->AddComponent<Platform::UI::TouchArea>();
        go->AddComponent<UI::UIDragDropItemEnhanced>()->CloneOnDrag = true;
        return go;
    }
    // The crafting screen's list entries as its content lays them out: a hidden cell the lists copy.
    static void GiveCraftEntryTemplates(Lair::Items::CraftPanel& craft) {
        // The loop runs over the addresses of the two fields, so each of them receives an object
        // of its own.
        for (auto* slot : {&craft.CraftMaterialTemplate, &craft.CraftRuneMaterialTemplate}) {
            Platform::GameObject* look = DraggableCell("CraftEntryTemplate");
            look->SetActive(false);
            look->GetTransform().SetParent(&craft.GetGameObject()->GetTransform(), false);
            look->AddComponent<Lair::Items::CraftMaterial>();
            *slot = look;
        }
    }
    // A schematics screen's drop entry as its content lays it out: a hidden button the lists copy.
    static Platform::GameObject* DropEntryTemplate(Platform::GameObject& screen) {
        Platform::GameObject* look = Platform::GameObject::Create("DropEntryTemplate");
        look->SetActive(false);
        look->GetTransform().SetParent(&screen.GetTransform(), false);
        look->AddComponent<Platform::UI::TouchArea>();
        look->AddComponent<UI::UIButtonEnhanced>();
        look->AddComponent<Lair::Items::DroppedItem>();
        return look;
    }
    // Builds and opens the screen.
    void OpenPanel() {
        auto* root = Platform::GameObject::Create("Inventory");
        // The root stays inactive while the slots and optional parts are attached, and goes active
        // only when these links are complete, just before the panel opens.
        root->SetActive(false);
        panel = root->AddComponent<InventoryPanel>();
        static constexpr EquipmentSlot Order[] = {EquipmentSlot::Head,   EquipmentSlot::Chest,  EquipmentSlot::Weapon,
                                                  EquipmentSlot::Shoulders, EquipmentSlot::Hands, EquipmentSlot::Legs,
                                                  EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03,
                                                  EquipmentSlot::Ring04};
        for (auto kind : Order) {
            auto* slot = DraggableCell("Slot" + Utils::EnumCache<EquipmentSlot>::String(kind))->AddComponent<EquipSlot>();
            slot->Kind = kind;
            panel->EquipmentSlotsArray.emplace_back(slot);
        }
        // An unset field leaves the panel's own value alone, so tests of the plain inventory need
        // not supply either part.
        if (placeholder != nullptr) panel->BossPlaceholder = placeholder;
        if (filterHolder != nullptr) panel->ItemFilterHolder = filterHolder;
        root->SetActive(true);
        panel->OpenPanel();
        Step(3);
    }
    EquipSlot* SlotOf(EquipmentSlot kind) const { return panel->EquipmentSlotOf(kind); }
    // The result points into the inventory list, so fetch it again after a change to that list.
    // Null means the item is not there.
    const InventoryItem* InInventory(int instanceId) const {
        for (const auto& i : player.Inventory.Items) {
            if (i.InstanceId == instanceId) return &i;
        }
        return nullptr;
    }
    const InventoryItem* Worn(int instanceId) const {
        for (const auto& i : boss->Equipments.Equips) {
            if (i.InstanceId == instanceId) return &i;
        }
        return nullptr;
    }

    std::deque<EquipmentConfig> catalogue;
    std::shared_ptr<Configuration::UnitConfigurationAsset> unitConfig;
    std::shared_ptr<BossInformation> boss;
    InventoryPanel* panel = nullptr;
    // The filter buttons' parent, given to the screen when set before it opens.
    Platform::GameObject* filterHolder = nullptr;
    // Given to the screen when set before it opens.
    Lair::Items::BossPreviewModel* placeholder = nullptr;
    // Declared before the slot that points at it, so the slot is destroyed first.
    RecordingAchievementChecks achievementChecks;
    std::optional<Corvane::Util::ScopedSlot<Players::IPlayerAchievements*>> achievementChecksSlot;
};

}  // namespace LairTests
