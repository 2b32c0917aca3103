/*
 * Checks which equipment sets a filter lets through and how a set's items are found by slot. The
 * first test builds one set and one filter for each table row and asks the static Passes, which
 * needs no opened filter. The second opens a SchematicsFilter on two sets and four items, reads
 * slots from it, changes an item in the catalogue and opens it again. Both describe race and class
 * through the same small helper, with the spec left at any.
 */
#include "screens/lair/items/SchematicsFilter.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvane;
using Lair::Items::EquipmentFilterSet;
using Lair::Items::SchematicsFilter;
using Units::UnitClassNew;
using Units::UnitRace;
using Units::Items::EquipmentSetAsset;
using Units::Items::EquipmentSource;
using Units::Items::EquipmentTier;

Units::UnitType Type(UnitRace race, UnitClassNew unitClass) {
    Units::UnitType t;
    t.Race = race;
    t.Class = unitClass;
    t.Spec = Units::UnitSpec::AnySpec;
    return t;
}

TEST(SchematicsFilterTest, SetsPassAsTheTableSays) {
    struct Row {
        const char* name;
        int setRank;
        EquipmentTier setTier;
        EquipmentSource setSource;
        UnitRace setRace;
        int filterRank;
        EquipmentTier filterTier;
        EquipmentSource filterSource;
        bool passes;
    };
    const auto Any = EquipmentTier::AnyTier;
    const auto One = EquipmentTier::One;
    const auto Two = EquipmentTier::Two;
    const auto Every = EquipmentSource::Everything;
    // Sources combine as bits, so one filter can hold several at once: with 2 | 4 the guild set
    // passes and the skin set does not.
    const auto CampaignAndGuild = static_cast<EquipmentSource>(2 | 4);
    const Row rows[] = {
        {"same rank and tier", 1, One, EquipmentSource::Campaign, UnitRace::Skeleton, 1, One, Every, true},
        {"other rank", 0, One, EquipmentSource::Campaign, UnitRace::Skeleton, 1, One, Every, false},
        {"any rank", -1, One, EquipmentSource::Campaign, UnitRace::Skeleton, 1, One, Every, true},
        {"other tier", 1, Two, EquipmentSource::Campaign, UnitRace::Skeleton, 1, One, Every, false},
        {"any tier filter", 1, Two, EquipmentSource::Campaign, UnitRace::Skeleton, 1, Any, Every, true},
        {"guild set, guild in filter", 1, One, EquipmentSource::Guild, UnitRace::Skeleton, 1, One, CampaignAndGuild, true},
        {"skin set, no skin in filter", 1, One, EquipmentSource::Skin, UnitRace::Skeleton, 1, One, CampaignAndGuild, false},
        {"set of any race", 1, One, EquipmentSource::Campaign, UnitRace::AnyPlayableRace, 1, One, Every, true},
        {"set of another race", 1, One, EquipmentSource::Campaign, UnitRace::Dragon, 1, One, Every, false},
    };
    for (const auto& row : rows) {
        EquipmentSetAsset set;
        set.Rank = row.setRank;
        set.Tier = row.setTier;
        set.Source = row.setSource;
        // The set accepts any class, so the filter's Warrior decides no row; of the unit type only
        // the race can make one fail.
        set.UnitType = Type(row.setRace, UnitClassNew::AnyClass);
        EquipmentFilterSet filter;
        filter.UnitType = Type(UnitRace::Skeleton, UnitClassNew::Warrior);
        filter.Rank = row.filterRank;
        filter.Tier = row.filterTier;
        filter.Source = row.filterSource;
        EXPECT_EQ(SchematicsFilter::Passes(set, filter), row.passes) << row.name;
    }
}

TEST(SchematicsFilterTest, ASetsItemsComeFromOneLookUpPerOpening) {
    std::vector<EquipmentSetAsset> sets(2);
    for (int i = 0; i < 2; ++i) {
        sets[static_cast<std::size_t>(i)].Id = i;
        sets[static_cast<std::size_t>(i)].Rank = 1;
        sets[static_cast<std::size_t>(i)].Tier = EquipmentTier::One;
        sets[static_cast<std::size_t>(i)].SetIndex = i;
        sets[static_cast<std::size_t>(i)].Source = EquipmentSource::Campaign;
        sets[static_cast<std::size_t>(i)].UnitType = Type(UnitRace::AnyPlayableRace, UnitClassNew::AnyClass);
    }
    Units::Items::ItemCollectionAsset items;
    for (int i = 0; i < 4; ++i) {
        auto& e = items.EquipmentList.emplace_back();
        e.Id = 10 + i;
        e.Rank = 1;
        e.Tier = EquipmentTier::One;
        // The remainder deals the items out to the two sets: ids 10 and 12 go to set index 0, ids
        // 11 and 13 to set index 1. With the first two on the head and the others on the chest,
        // set 1 has 11 as its helmet and 13 as its chest piece.
        e.SetIndex = i % 2;
        e.Source = EquipmentSource::Campaign;
        e.Slot = i < 2 ? Units::Items::EquipmentSlot::Head : Units::Items::EquipmentSlot::Chest;
        e.Type = Type(UnitRace::AnyPlayableRace, UnitClassNew::AnyClass);
    }
    SchematicsFilter filter;
    filter.Open(&sets, &items);
    const auto* head = filter.SlotItem(sets[1], Units::Items::EquipmentSlot::Head, Units::UnitSpec::AnySpec);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Id, 11);
    EXPECT_EQ(filter.SlotItem(sets[1], Units::Items::EquipmentSlot::Legs, Units::UnitSpec::AnySpec), nullptr);
    // A later catalogue change is seen only at the next opening.
    items.EquipmentList[1].Slot = Units::Items::EquipmentSlot::Legs;
    // Items 11 and 13 carry set index 1; moving 11 to another slot does not take it out of the
    // set's list.
    EXPECT_EQ(filter.ItemsOf(sets[1]).size(), 2u);
    filter.Open(&sets, &items);
    // Opening again finds item 11 under its new slot, and 13 is a chest piece, so the set has no
    // helmet left.
    EXPECT_EQ(filter.SlotItem(sets[1], Units::Items::EquipmentSlot::Head, Units::UnitSpec::AnySpec), nullptr);
}

}  // namespace
