// The shipped inventory's worn slots as a player sees them: each worn piece on the slot of its kind (a
// ring on the finger its stored place names), the skin marks of the gear view, and the skin view the
// skins button switches to, where a kind without a skin shows its real piece greyed, a weapon skin
// that does not suit the worn weapon is marked, and the rings stay on their fingers.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/lair/items/InventoryPanel.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIPanelType.h"

namespace {

using Corvane::Lair::Items::EquipSlot;
using Corvane::Lair::Items::InventoryPanel;
using Corvane::Units::Items::EquipmentSlot;
using Corvane::Units::Items::InventoryItem;
using Corvane::Units::UnitSpec;
using Platform::UI::TouchDriver;

class InventoryWornSlotsInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    struct Piece {
        EquipmentSlot Kind;
        UnitSpec Spec;
        int InstanceId;
        int Position;
        bool Skin;
    };

    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* boss = handler->Player->CurrentBoss();
        ASSERT_NE(boss, nullptr);
        // Worn: a helm, a chest piece, a first-specialisation weapon and a ring on the third finger;
        // skins: a chest and a second-specialisation weapon.
        const std::array<Piece, 6> pieces{{{EquipmentSlot::Head, UnitSpec::None, 81, 1000, false},
                                           {EquipmentSlot::Chest, UnitSpec::None, 82, 1001, false},
                                           {EquipmentSlot::Weapon, UnitSpec::Spec1, 83, 1002, false},
                                           {EquipmentSlot::AnyFinger, UnitSpec::None, 84, 1008, false},
                                           {EquipmentSlot::Chest, UnitSpec::None, 91, 1001, true},
                                           {EquipmentSlot::Weapon, UnitSpec::Spec2, 92, 1002, true}}};
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            configs[i].Id = 300 + static_cast<int>(i);
            configs[i].Slot = pieces[i].Kind;
            configs[i].Type.Spec = pieces[i].Spec;
            InventoryItem item;
            item.Equipment = &configs[i];
            item.Object = &configs[i];
            item.InstanceId = pieces[i].InstanceId;
            item.Position = pieces[i].Position;
            (pieces[i].Skin ? boss->SkinEquipments : boss->Equipments).Equips.push_back(item);
        }
        handler->Player->FinishedInventoryTutorial = true;
        ASSERT_NO_FATAL_FAILURE(BuildShippedLair());
        ASSERT_TRUE(TouchDriver::Tap(Platform::GameObject::Find("BossButton")).Reached);
        Step(30);
        ASSERT_NO_FATAL_FAILURE(OpenScreen("InventoryButton", Corvane::UI::CVUIPanelType::LairBossInventory));
        ASSERT_NE(InventoryPanel::Instance(), nullptr);
    }

    static EquipSlot* Slot(const char* name) {
        Platform::GameObject* object = Platform::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<EquipSlot>() : nullptr;
    }
    // The instance id the slot shows, 0 for none.
    static int Shown(const EquipSlot& slot) { return slot.Item() != nullptr ? slot.Item()->InstanceId : 0; }

    struct Row {
        const char* Slot;
        int Position;
        int Shown;
        bool Background;
        bool Invalid;
        bool SkinMark;
    };
    void ExpectSlots(const std::vector<Row>& rows, const char* view) {
        for (const Row& row : rows) {
            EquipSlot* slot = Slot(row.Slot);
            ASSERT_NE(slot, nullptr) << row.Slot;
            EXPECT_EQ(slot->SlotPosition(), row.Position) << view << ": " << row.Slot;
            EXPECT_EQ(Shown(*slot), row.Shown) << view << ": " << row.Slot;
            EXPECT_EQ(slot->IsBackground, row.Background) << view << ": " << row.Slot;
            EXPECT_EQ(slot->IsInvalid(), row.Invalid) << view << ": " << row.Slot;
            EXPECT_EQ(slot->Shows.SkinIconShown, row.SkinMark) << view << ": " << row.Slot;
        }
    }

    std::array<Corvane::Units::Items::EquipmentConfig, 6> configs{};
};

TEST_F(InventoryWornSlotsInTheGameTest, TheWornSlotsShowTheGearWithSkinMarksAndTheSkinsButtonSwitchesToTheSkins) {
    // Gear view: the worn pieces, a mark on each kind the boss wears a skin of.
    const std::vector<Row> gear{{"SlotHead", 1000, 81, false, false, false},   {"SlotChest", 1001, 82, false, false, true},
                                {"SlotWeapon", 1002, 83, false, false, true},  {"SlotShoulders", 1003, 0, false, false, false},
                                {"SlotRing01", 1006, 0, false, false, false},  {"SlotRing02", 1007, 0, false, false, false},
                                {"SlotRing03", 1008, 84, false, false, false}, {"SlotRing04", 1009, 0, false, false, false}};
    ExpectSlots(gear, "gear");

    ASSERT_TRUE(TouchDriver::Tap(Platform::GameObject::Find("SkinsToggle")).Reached);
    Step(2);
    ASSERT_TRUE(InventoryPanel::Instance()->IsSkin());
    // Skin view: the skins where worn, the helm greyed behind its empty skin, the weapon skin of
    // another specialisation marked, the ring still on its finger, and no skin marks.
    const std::vector<Row> skins{{"SlotHead", 1000, 81, true, false, false},    {"SlotChest", 1001, 91, false, false, false},
                                 {"SlotWeapon", 1002, 92, false, true, false},  {"SlotShoulders", 1003, 0, false, false, false},
                                 {"SlotRing01", 1006, 0, false, false, false},  {"SlotRing03", 1008, 84, false, false, false},
                                 {"SlotRing04", 1009, 0, false, false, false}};
    ExpectSlots(skins, "skins");

    Step(30);
    ASSERT_TRUE(TouchDriver::Tap(Platform::GameObject::Find("SkinsToggle")).Reached);
    Step(2);
    ASSERT_FALSE(InventoryPanel::Instance()->IsSkin());
    ExpectSlots(gear, "gear again");
}

}  // namespace
