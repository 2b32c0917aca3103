// The boss helpers the screens, the shop and the level share: the lucky-charm curve by its settings,
// the tiers of an experience level, a boss's equipment lists, and the equipment slots a screen fills
// from a boss's items.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/InventoryItem.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "player/helpers/BossUtil.h"

namespace {

using Corvane::Players::BossUtil;
using Corvane::Units::Items::BossInformation;
using Corvane::Units::Items::EquipmentConfig;
using Corvane::Units::Items::EquipmentElement;
using Corvane::Units::Items::EquipmentSlot;
using Corvane::Units::Items::EquipmentTier;
using Corvane::Units::Items::InventoryItem;

// Calls the static boss helpers directly with small hand-made data and compares the results with
// worked tables. The slot helpers accept the fake slot type below, which records what was set on
// it, so no real screen is needed. EquipmentScreen builds ten such slots in screen order and Worn
// builds the items; a helper gets the slot pointers and the items, and the test then reads the
// recorded state back. Slots refer to items by address, so the item vectors must stay in place
// while a screen is examined.
TEST(BossUtilLuckyCharmTest, TheCurveBySettingsGivesTheWorkedMaximaAndALevelOneBossTheBase) {
    POCO::VIP::VipTierConfig tier;
    tier.LuckyCharmCap = 5;
    // B = 20, r = 0.5, b = 2 and a cap of 5.
    const struct {
        int level;
        int maximum;
    } rows[] = {{1, 25}, {2, 45}, {4, 62}, {10, 120}};
    for (const auto& row : rows) {
        // The tier's cap is added to the curve's result and is not an upper limit. Without the 5
        // the rows are 20, 40, 57 and 115, so the maximum does not grow evenly: level 2 adds 20,
        // the next two levels together 17.
        EXPECT_EQ(BossUtil::InnerCalculateMaxLuckyCharm(2.0f, 20, 0.5f, row.level, &tier), row.maximum) << "level " << row.level;
    }
    // Whatever the ratio and the logarithm's base, level 1 is the base plus the cap.
    EXPECT_EQ(BossUtil::InnerCalculateMaxLuckyCharm(7.0f, 20, 3.25f, 1, &tier), 25);
    // The same input as the level 2 row without the cap: 45 - 5 = 40.
    EXPECT_EQ(BossUtil::InnerCalculateMaxLuckyCharm(2.0f, 20, 0.5f, 2, nullptr), 40) << "no tier adds nothing";
}

// The two scales break at different levels. Equipment tiers end on the tens, so level 20 is still
// tier Two and 21 begins Three. Difficulty tiers begin on the tens, with everything below 20 in
// tier 1, so level 20 is already difficulty 2.
TEST(BossUtilTiersTest, TheEquipmentTierAndTheDifficultyTierOfAnExperienceLevel) {
    const struct {
        int level;
        EquipmentTier tier;
    } equipment[] = {{0, EquipmentTier::AnyTier}, {1, EquipmentTier::One},    {10, EquipmentTier::One}, {11, EquipmentTier::Two},
                     {20, EquipmentTier::Two},    {21, EquipmentTier::Three}, {51, EquipmentTier::Six}, {60, EquipmentTier::Six}};
    for (const auto& row : equipment) {
        EXPECT_EQ(BossUtil::FindDesiredEquipmentTier(row.level), row.tier) << "level " << row.level;
    }
    // Level 61 is not held at Six; the numbers are compared because the result only has to lie
    // above the last tier checked here.
    EXPECT_GT(static_cast<int>(BossUtil::FindDesiredEquipmentTier(61)), static_cast<int>(EquipmentTier::Six));
    const struct {
        int level;
        int tier;
    } difficulty[] = {{0, 1}, {5, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}, {39, 3}};
    for (const auto& row : difficulty) EXPECT_EQ(BossUtil::FindDesiredTier(row.level), row.tier) << "level " << row.level;
}

TEST(BossUtilEquipmentsTest, TheItemsConfigurationsAndElementsKeepItemOrder) {
    EquipmentConfig helm;
    helm.Slot = EquipmentSlot::Head;
    EquipmentConfig blade;
    blade.Slot = EquipmentSlot::Weapon;
    std::vector<InventoryItem> items(3);
    items[0].Equipment = &blade;
    items[2].Equipment = &helm;
    // The item without equipment keeps its place as null, so index i in the result still belongs
    // to items[i].
    EXPECT_EQ(BossUtil::GetBossEquipments(items), (std::vector<const EquipmentConfig*>{&blade, nullptr, &helm}));
    // An element is returned for the item without equipment too, which keeps this list the same
    // length as the items.
    EXPECT_EQ(BossUtil::GetBossEquipmentElements(items),
              (std::vector<EquipmentElement>{EquipmentElement::Regular, EquipmentElement::Regular, EquipmentElement::Regular}))
        << "items without a rune";
}

// A screen's equipment slot: what it was last set to and whether its skin icon shows.
struct FakeEquipSlot {
    EquipmentSlot Kind = EquipmentSlot::None;
    const InventoryItem* Shown = nullptr;
    int Position = 0;
    // The defaults differ from what the helpers are expected to set: a slot that was never set
    // still reads as locked, at position 0 and with Sets at 0.
    bool Locked = true;
    int BossLevel = 0;
    int Sets = 0;
    // Empty until SetSkinIcon is called, so an icon switched off can be told from one never
    // touched.
    std::optional<bool> SkinIcon;

    // The slot helpers reach a slot through these members alone; the type has no base class, so
    // names and signatures must match what the helpers call.
    EquipmentSlot Slot() const { return Kind; }
    const InventoryItem* Item() const { return Shown; }
    void Set(int slotPosition, const InventoryItem* item, bool locked, int bossLevel) {
        Position = slotPosition;
        Shown = item;
        Locked = locked;
        BossLevel = bossLevel;
        ++Sets;
    }
    void SetSkinIcon(bool active) { SkinIcon = active; }
};

// The inspection screens' order: head, chest, weapon, shoulders, hands, legs, then the four fingers.
struct EquipmentScreen {
    // Owns the slots; the pointers in slots lead into this vector. Adding a cell later, or copying
    // the screen, would leave pointers that do not belong to the cells at hand.
    std::vector<FakeEquipSlot> cells;
    std::vector<FakeEquipSlot*> slots;
    EquipmentScreen() {
        for (EquipmentSlot kind : {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Weapon, EquipmentSlot::Shoulders,
                                   EquipmentSlot::Hands, EquipmentSlot::Legs, EquipmentSlot::Ring01, EquipmentSlot::Ring02,
                                   EquipmentSlot::Ring03, EquipmentSlot::Ring04}) {
            FakeEquipSlot cell;
            cell.Kind = kind;
            cells.push_back(cell);
        }
        // Done in a second loop because push_back may move the cells while the vector grows, which
        // would invalidate pointers taken earlier.
        for (FakeEquipSlot& cell : cells) slots.push_back(&cell);
    }
    // Searches the cells and not the pointer list, so a slot is still found after a test has set
    // its pointer to null.
    FakeEquipSlot& Of(EquipmentSlot kind) {
        for (FakeEquipSlot& cell : cells) {
            if (cell.Kind == kind) return cell;
        }
        throw std::logic_error("no slot of that kind");
    }
};

// Position is the place where the item is worn, counted from 1000 in slot order; for a ring it
// decides the finger, since its configuration only says AnyFinger.
InventoryItem Worn(const EquipmentConfig* config, int position) {
    InventoryItem item;
    item.Equipment = config;
    item.Object = config;
    item.Position = position;
    return item;
}

TEST(BossUtilSlotsTest, TheFirstSlotOfAKindWithItsIndexAndNoneAsNullAndMinusOne) {
    EquipmentScreen screen;
    screen.slots[1] = nullptr;  // a missing slot keeps the indices of the others
    FakeEquipSlot second;
    second.Kind = EquipmentSlot::Head;
    // A second head slot at index 10: the search must still answer with index 0.
    screen.slots.push_back(&second);
    const struct {
        EquipmentSlot kind;
        // Chest is missing because its pointer was cleared. AnyFinger is missing because it is
        // compared as a kind of its own and does not match Ring01 to Ring04.
        int index;
    } rows[] = {{EquipmentSlot::Head, 0}, {EquipmentSlot::Weapon, 2}, {EquipmentSlot::Ring03, 8}, {EquipmentSlot::Chest, -1},
                {EquipmentSlot::AnyFinger, -1}};
    for (const auto& row : rows) {
        // Starts at a value no row expects, so the helper has to write the index even when it
        // finds nothing.
        int index = 99;
        FakeEquipSlot* found = BossUtil::FindSlotAndIndexForEquipSlot(screen.slots, row.kind, index);
        EXPECT_EQ(index, row.index) << static_cast<int>(row.kind);
        EXPECT_EQ(found, row.index < 0 ? nullptr : screen.slots[static_cast<std::size_t>(row.index)]) << static_cast<int>(row.kind);
        EXPECT_EQ(BossUtil::FindSlotForEquipSlot(screen.slots, row.kind), found) << static_cast<int>(row.kind);
    }
}

TEST(BossUtilSlotsTest, ItemsGoToTheSlotOfTheirKindARingToTheFingerOfItsPlaceAndTheRestShowEmptyWithTheLevel) {
    EquipmentConfig helm;
    helm.Slot = EquipmentSlot::Head;
    EquipmentConfig blade;
    blade.Slot = EquipmentSlot::Weapon;
    EquipmentConfig band;
    band.Slot = EquipmentSlot::AnyFinger;
    // The items are deliberately not in slot order. Place 1008 is 1000 + 8, the index of Ring03;
    // the ten slots end at 1009, so 1012 fits none of them.
    const std::vector<InventoryItem> items{Worn(&blade, 1002), Worn(&band, 1008), Worn(&helm, 1000), Worn(&band, 1012)};

    EquipmentScreen screen;
    BossUtil::SetEquipmentSlotsWithExperienceLevel(screen.slots, items, 7);
    for (std::size_t i = 0; i < screen.cells.size(); ++i) {
        const FakeEquipSlot& cell = screen.cells[i];
        EXPECT_EQ(cell.Position, 1000 + static_cast<int>(i)) << i;
        EXPECT_FALSE(cell.Locked) << i;
        // Exactly one Set for each slot: a helper that first cleared all the slots and then filled
        // some would count 2.
        EXPECT_EQ(cell.Sets, 1) << i;
    }
    EXPECT_EQ(screen.Of(EquipmentSlot::Weapon).Shown, &items[0]);
    EXPECT_EQ(screen.Of(EquipmentSlot::Ring03).Shown, &items[1]) << "the ring at 1008";
    EXPECT_EQ(screen.Of(EquipmentSlot::Head).Shown, &items[2]);
    for (EquipmentSlot kind : {EquipmentSlot::Weapon, EquipmentSlot::Ring03, EquipmentSlot::Head}) {
        // A filled slot gets -1 and not the level 7, which is passed on only to the empty ones.
        EXPECT_EQ(screen.Of(kind).BossLevel, -1) << static_cast<int>(kind);
    }
    // The ring at a place that names no finger is shown nowhere; every other slot is empty at level 7.
    for (EquipmentSlot kind : {EquipmentSlot::Chest, EquipmentSlot::Shoulders, EquipmentSlot::Hands, EquipmentSlot::Legs,
                               EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring04}) {
        EXPECT_EQ(screen.Of(kind).Shown, nullptr) << static_cast<int>(kind);
        EXPECT_EQ(screen.Of(kind).BossLevel, 7) << static_cast<int>(kind);
    }

    // Without rings the four fingers are empty with the given level; the plain form's level is -1.
    EquipmentScreen plain;
    // A named vector, because the slot keeps the address of the item and the last check compares
    // against it.
    const std::vector<InventoryItem> head{Worn(&helm, 1000)};
    BossUtil::SetEquipmentSlots(plain.slots, head);
    for (EquipmentSlot finger : BossUtil::RingsSlotList) {
        EXPECT_EQ(plain.Of(finger).Shown, nullptr) << static_cast<int>(finger);
        EXPECT_EQ(plain.Of(finger).BossLevel, -1) << static_cast<int>(finger);
    }
    EXPECT_EQ(plain.Of(EquipmentSlot::Head).Shown, &head[0]);
}

// The order carries meaning: entry i is the finger for place 1006 + i, so place 1008 gives entry
// 2, Ring03.
TEST(BossUtilSlotsTest, TheRingsAreListedInFingerOrder) {
    EXPECT_EQ(BossUtil::RingsSlotList[0], EquipmentSlot::Ring01);
    EXPECT_EQ(BossUtil::RingsSlotList[1], EquipmentSlot::Ring02);
    EXPECT_EQ(BossUtil::RingsSlotList[2], EquipmentSlot::Ring03);
    EXPECT_EQ(BossUtil::RingsSlotList[3], EquipmentSlot::Ring04);
}

TEST(BossUtilSlotsTest, SkinIconsShowWhereTheBossWearsASkinOfTheKindAndNoneInTheSkinView) {
    EquipmentConfig hood;
    hood.Slot = EquipmentSlot::Head;
    BossInformation boss;
    boss.SkinEquipments.Equips.push_back(Worn(&hood, 1000));
    for (const bool isSkin : {false, true}) {
        EquipmentScreen screen;
        BossUtil::SetEquipmentSlotsSkin(boss, screen.slots, isSkin);
        for (const FakeEquipSlot& cell : screen.cells) {
            const bool shown = !isSkin && cell.Kind == EquipmentSlot::Head;
            // Comparing with a filled optional demands that each slot is told either way. In the
            // skin view even the head slot must be switched off explicitly.
            EXPECT_EQ(cell.SkinIcon, std::optional<bool>(shown)) << "skin view " << isSkin << ", kind " << static_cast<int>(cell.Kind);
        }
    }
}

TEST(BossUtilSlotsTest, ARingReplacesTheFirstEmptyFingerElseTheLowestItemLevelAndOtherKindsTheirOwnSlot) {
    // The rings point into this array, so it has to live as long as they do.
    EquipmentConfig levels[4];
    const int itemLevels[4] = {30, 20, 20, 40};
    std::vector<InventoryItem> rings;
    for (int i = 0; i < 4; ++i) {
        levels[i].Slot = EquipmentSlot::AnyFinger;
        levels[i].BaseItemLevel = itemLevels[i];
        rings.push_back(Worn(&levels[i], 1006 + i));
    }
    EquipmentScreen screen;
    for (int i = 0; i < 4; ++i) screen.Of(BossUtil::RingsSlotList[static_cast<std::size_t>(i)]).Shown = &rings[static_cast<std::size_t>(i)];
    EXPECT_EQ(BossUtil::GetWeakerOfItemSlot(screen.slots, EquipmentSlot::AnyFinger), &screen.Of(EquipmentSlot::Ring02))
        << "30, 20, 20 and 40: the earlier of the two lowest";
    // The empty finger now comes after two filled ones, Ring01 with 30 and Ring02 with 20, and
    // still wins over the lowest item level.
    screen.Of(EquipmentSlot::Ring03).Shown = nullptr;
    EXPECT_EQ(BossUtil::GetWeakerOfItemSlot(screen.slots, EquipmentSlot::AnyFinger), &screen.Of(EquipmentSlot::Ring03))
        << "an empty finger at once";
    // Not a ring, so nothing is compared: the slot of that kind is the answer, here an empty one.
    EXPECT_EQ(BossUtil::GetWeakerOfItemSlot(screen.slots, EquipmentSlot::Legs), &screen.Of(EquipmentSlot::Legs));
    // Index 2 is the weapon slot in the screen's order.
    screen.slots[2] = nullptr;
    EXPECT_EQ(BossUtil::GetWeakerOfItemSlot(screen.slots, EquipmentSlot::Weapon), nullptr) << "a kind without a slot";
}

}  // namespace
